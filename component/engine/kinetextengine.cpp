#include "kinetextengine.h"

#include <QPointer>
#include <algorithm>

#include "exceptions.h"
#include "kinetextgeometry.h"
#include "kinetextlimits.h"
#include "ttimer.h"

using KinetextGeometry::Wrap;

// A handler may destroy the host and so this engine: after every call that
// can raise one, a method checks its Alive guard and returns at once,
// touching nothing of the engine.
using Alive = QPointer<KinetextEngine>;

namespace {

// Whether a first step, of any display, is being taken on this thread and
// is the innermost step under way: a display started then would nest a
// first step in a first step, as deep as its handlers restart it.
thread_local bool tInFirstStep = false;

// Names the step under way on this thread for a scope, and puts back the
// outer one when the scope ends, however it ends.
class StepUnderWay {
 public:
  explicit StepUnderWay(bool FirstStep) : FOuter(tInFirstStep) { tInFirstStep = FirstStep; }
  ~StepUnderWay() { tInFirstStep = FOuter; }
  StepUnderWay(const StepUnderWay&) = delete;
  StepUnderWay& operator=(const StepUnderWay&) = delete;

 private:
  bool FOuter;
};

}  // namespace

KinetextEngine::KinetextEngine(KinetextHost& Host, TTimer* Timer) : FHost(Host), FTimer(Timer) {
  FItems = std::make_unique<TStringList>();
  FItems->Add(QStringLiteral("Kinetext"));
  FItems->SetOnChange([this](TObject*) {
    FHost.ContentOutOfDate();
    FHost.LinesChanged();
  });
  FTopObject = tsText;
  FGlyphTransparent = true;
  FColor = clBtnFace;
  FSteps = 80;
  FCurrentStep = FHost.DesignState() ? FSteps / 2 : 0;
  FPausePosition = FSteps / 2;
  FDepth = 1;
  FContinuous = true;
  FTextStyle = tsNormal;
  FTextAlignment = taCenter;
  FGlyphLayout = glGlyphLeft;
  FSpacing = 4;
  FFont = std::make_unique<TFont>();
  FFont->SetName(QStringLiteral("Arial"));
  FFont->SetSize(10);
  FFont->SetColor(clBlack);
  FFont->SetOnChange([this](TObject*) { FHost.ContentOutOfDate(); });
  FInterval = 100;
  FTimer->SetEnabled(false);
  FTimer->SetOnTimer([this](TObject*) { TimerTick(); });
  FTimer->SetInterval(FInterval);
  FGlyph = std::make_unique<TBitmap>();
  FScrollDirection = sdRightToLeft;
  FEnabled = false;
}

KinetextEngine::~KinetextEngine() {
  // The timer outlives the engine: no tick may reach it any more.
  FTimer->SetEnabled(false);
  FTimer->SetOnTimer(nullptr);
}

// --- Setters -------------------------------------------------------------

void KinetextEngine::SetScrollDirection(TScrollDirection Value) { FScrollDirection = Value; }

void KinetextEngine::SetTextAlignment(TTextAlignment Value) {
  if (Value == FTextAlignment) return;
  FTextAlignment = Value;
  FHost.FrameOutOfDate();
}

void KinetextEngine::SetGlyph(const TBitmap* Value) {
  FHost.FrameOutOfDate();
  FGlyph->Assign(Value);
}

void KinetextEngine::SetGlyphLayout(TGlyphLayout Value) {
  if (Value == FGlyphLayout) return;
  FGlyphLayout = Value;
  FHost.ContentOutOfDate();
}

void KinetextEngine::SetTextStyle(TTextStyle Value) {
  if (Value == FTextStyle) return;
  FTextStyle = Value;
  FHost.ContentOutOfDate();
}

void KinetextEngine::SetSpacing(int Value) {
  if (Value == FSpacing) return;
  FSpacing = Value;
  FHost.ContentOutOfDate();
}

void KinetextEngine::SetSteps(int Value) {
  if (Value == FSteps) return;
  FSteps = Value;
  if (FHost.DesignState() && !FEnabled) FCurrentStep = FSteps / 2;
  FPausePosition = FSteps / 2;
}

void KinetextEngine::SetTopObject(TTopObject Value) {
  if (Value == FTopObject) return;
  FTopObject = Value;
  FHost.ContentOutOfDate();
}

void KinetextEngine::SetInterval(int Value) {
  if (Value == FInterval) return;
  FInterval = std::clamp(Value, 1, 5000);
  FTimer->SetInterval(FInterval);
}

void KinetextEngine::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  FHost.FrameOutOfDate();
}

void KinetextEngine::SetContinuous(bool Value) { FContinuous = Value; }

void KinetextEngine::SetGlyphTransparent(bool Value) {
  if (Value == FGlyphTransparent) return;
  FGlyphTransparent = Value;
  FHost.FrameOutOfDate();
}

void KinetextEngine::SetFont(const TFont* Value) {
  if (Value == FFont.get()) return;
  if (!Value) throw EConvertError(QStringLiteral("Cannot assign nil to Font"));
  FFont->Assign(Value);
  FHost.ContentOutOfDate();
}

void KinetextEngine::SetDepth(int Value) {
  if (Value == FDepth || Value < 0 || Value > 10) return;
  FDepth = Value;
  FHost.ContentOutOfDate();
}

void KinetextEngine::SetItems(const TStringList* Value) {
  if (Value == FItems.get()) return;
  if (!Value) throw EConvertError(QStringLiteral("Cannot assign nil to Items"));
  KinetextLimits::CheckItems(Value->ToStringList());
  FItems->Assign(Value);
  FHost.ContentOutOfDate();
}

void KinetextEngine::SetPausePosition(int Value) {
  if (Value == FPausePosition || Value <= 0 || Value >= FSteps) return;
  FPausePosition = Value;
}

// --- Stepping --------------------------------------------------------------

void KinetextEngine::SetCurrentStep(int Value) {
  if (Value == FCurrentStep || Value < 0 || Value > FSteps) return;
  FCurrentStep = Value;
  FHost.ShowStepNow();
}

void KinetextEngine::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  const Alive alive(this);
  FEnabled = Value;
  FTimer->SetEnabled(Value);
  FFirstStepWaits = false;
  if (FEnabled) {
    if (tInFirstStep) {
      // Started again from inside a first step: its next tick, one
      // Interval from now, takes the first step instead of nesting it.
      FFirstStepWaits = true;
    } else {
      FirstStep();
      if (!alive) return;
    }
  }
  if (!FEnabled) FHost.FrameOutOfDate();
  if (FHost.DesignState() && !FEnabled) SetCurrentStep(FSteps / 2);
}

void KinetextEngine::FirstStep() {
  // The immediate first step: the next frame shows at once.
  const StepUnderWay first(true);
  const Alive alive(this);
  if (FCurrentStep == FSteps)
    FCurrentStep = 0;
  else if (FCurrentStep < FSteps)  // a step past Steps is refused anyway
    SetCurrentStep(FCurrentStep + 1);
  if (!alive) return;
  FHost.RaiseStep();
}

void KinetextEngine::TimerTick() {
  if (!FTimer->Enabled()) return;  // a tick queued before the timer stopped
  if (FFirstStepWaits) {
    FFirstStepWaits = false;
    FirstStep();
    return;
  }
  // Whatever a handler of this tick starts takes its first step at once.
  const StepUnderWay tick(false);
  const Alive alive(this);
  if (FCurrentStep == 0) FHost.RaiseBeforeFirstStep();
  if (!alive) return;
  if (FCurrentStep > 0 && FPauseCount < FPauseTime && FCurrentStep == FPausePosition) {
    ++FPauseCount;
    return;
  }
  if (FCurrentStep < FSteps) SetCurrentStep(FCurrentStep + 1);
  if (!alive) return;
  FPauseCount = 0;
  FHost.RaiseStep();
  if (!alive || FCurrentStep < FSteps) return;
  // End of the pass: the timer is off while OnAfterLastStep runs, and
  // whatever the handler changed is read afresh afterwards.
  FTimer->SetEnabled(false);
  FHost.RaiseAfterLastStep();
  if (!alive) return;
  FTimer->SetEnabled(FContinuous);
  SetEnabled(FContinuous);
  if (!alive) return;
  FCurrentStep = 0;
  if (FHost.DesignState() && !FEnabled) FCurrentStep = FSteps / 2;
}

void KinetextEngine::Reverse() {
  if (FScrollDirection == sdStatic) return;
  FCurrentStep = Wrap(static_cast<std::int64_t>(FSteps) - FCurrentStep);
  switch (FScrollDirection) {
    case sdRightToLeft:
      FScrollDirection = sdLeftToRight;
      break;
    case sdLeftToRight:
      FScrollDirection = sdRightToLeft;
      break;
    case sdTopToBottom:
      FScrollDirection = sdBottomToTop;
      break;
    case sdBottomToTop:
      FScrollDirection = sdTopToBottom;
      break;
    case sdStatic:
      break;
  }
}
