#include "kinetextengine.h"

#include <QPointer>
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

#include "desktopmotion.h"
#include "errorhandler.h"
#include "exceptions.h"
#include "kinetextgeometry.h"
#include "kinetextlimits.h"
#include "kinetextmirror.h"
#include "steadyclock_p.h"
#include "ttimer.h"

using KinetextGeometry::Wrap;

// A handler may destroy the host and so this engine: after every call that
// can raise one, a method checks its Alive guard and returns at once,
// touching nothing of the engine.
using Alive = QPointer<KinetextEngine>;

namespace {

// Whether a first step, of any display, is being taken on this thread and
// is the innermost step under way, or a drawing hook runs: a display started
// then would nest a first step in a first step, as deep as its handlers
// restart it, or a frame in a frame.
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

KinetextEngine::FirstStepsWait::FirstStepsWait() : FOuter(tInFirstStep) {
  tInFirstStep = true;
}

KinetextEngine::FirstStepsWait::~FirstStepsWait() {
  tInFirstStep = FOuter;
}

namespace {

std::unique_ptr<TStringList> DefaultItems() {
  auto items = std::make_unique<TStringList>();
  items->Add(KinetextDefaults::Line());
  return items;
}

std::unique_ptr<TFont> DefaultFont() {
  auto font = std::make_unique<TFont>();
  font->SetName(KinetextDefaults::FontName());
  font->SetSize(KinetextDefaults::FontSize);
  font->SetColor(KinetextDefaults::FontColor);
  return font;
}

}  // namespace

KinetextEngine::KinetextEngine(KinetextHost& Host, TTimer* Timer)
    : FHost(Host),
      FTimer(Timer),
      FItems(DefaultItems()),
      FFont(DefaultFont()),
      FGlyph(std::make_unique<TBitmap>()),
      FCurrentStep(KinetextDefaults::RestingStep(Host.DesignState(), FSteps)),
      FClock(SteadyNanoseconds) {
  FItems->SetOnChange([this](TObject*) {
    FHost.ContentOutOfDate();
    FHost.LinesChanged();
    ChangedInPlace(KinetextProperty::Items);
  });
  FFontReported.Assign(FFont.get());
  FFont->SetOnChange([this](TObject*) {
    FHost.ContentOutOfDate();
    FontChanged();
  });
  FTimer->SetEnabled(false);
  FTimer->SetOnTimer([this](TObject*) { TimerTick(); });
  ApplyTimerInterval();
  connect(&DesktopMotion::Instance(), &DesktopMotion::ReducedChanged, this, [this](bool Now) {
    if (!FRespectReducedMotion) return;
    // From the event loop: a handler's error goes to the error handler.
    CallGuarded([this, Now] {
      HoldChanged(StilledBy(!Now));
      Changed(KinetextProperty::ReducedMotion);
    });
  });
}

KinetextEngine::~KinetextEngine() {
  // The timer outlives the engine: no tick may reach it any more.
  FFrameTicks.Reset();
  FTimer->SetEnabled(false);
  FTimer->SetOnTimer(nullptr);
}

// --- Setters -------------------------------------------------------------

void KinetextEngine::SetScrollDirection(TScrollDirection Value) {
  if (Value == FScrollDirection) return;
  const bool was = Still();
  FScrollDirection = Value;
  HoldChanged(was);
  Changed(KinetextProperty::ScrollDirection);
}

void KinetextEngine::SetTextAlignment(TTextAlignment Value) {
  if (Value == FTextAlignment) return;
  FTextAlignment = Value;
  FHost.FrameOutOfDate();
  Changed(KinetextProperty::TextAlignment);
}

void KinetextEngine::SetGlyph(const TBitmap* Value) {
  const QImage was = FGlyph->Image();  // shared, not copied
  FHost.FrameOutOfDate();
  FGlyph->Assign(Value);
  if (FGlyph->Image() != was) Changed(KinetextProperty::Glyph);
}

void KinetextEngine::SetGlyphLayout(TGlyphLayout Value) {
  if (Value == FGlyphLayout) return;
  FGlyphLayout = Value;
  FHost.ContentOutOfDate();
  Changed(KinetextProperty::GlyphLayout);
}

void KinetextEngine::SetTextStyle(TTextStyle Value) {
  if (Value == FTextStyle) return;
  FTextStyle = Value;
  FHost.ContentOutOfDate();
  Changed(KinetextProperty::TextStyle);
}

void KinetextEngine::SetSpacing(int Value) {
  if (Value == FSpacing) return;
  FSpacing = Value;
  FHost.ContentOutOfDate();
  Changed(KinetextProperty::Spacing);
}

void KinetextEngine::SetGap(int Value) {
  Value = std::clamp(Value, -1, KinetextDefaults::MaxGap);
  if (Value == FGap) return;
  // The pass's length changes with the loop. Into or out of a loop, by
  // time the block goes on from the same fraction of it, the time so far
  // taken at the old length. From one loop to another the composer keeps
  // the copies on screen in place, and the time since the last frame moves
  // them at the new period.
  const bool wasLooped = Looped();
  if (MovesByTime() && FEnabled && !Still() && !(wasLooped && Value >= 0)) CatchUp();
  FGap = Value;
  FHost.FrameOutOfDate();
  Changed(KinetextProperty::Gap);
}

void KinetextEngine::SetFadeWidth(int Value) {
  Value = std::clamp(Value, 0, KinetextDefaults::MaxFadeWidth);
  if (Value == FFadeWidth) return;
  FFadeWidth = Value;
  FHost.FrameOutOfDate();
  Changed(KinetextProperty::FadeWidth);
}

void KinetextEngine::SetRespectReducedMotion(bool Value) {
  if (Value == FRespectReducedMotion) return;
  const bool reduced = ReducedMotion();
  const bool was = Still();
  FRespectReducedMotion = Value;
  HoldChanged(was);
  Mark(KinetextProperty::RespectReducedMotion);
  if (ReducedMotion() != reduced) Mark(KinetextProperty::ReducedMotion);
  (void)ReportChanges();
}

bool KinetextEngine::ReducedMotion() const {
  return FRespectReducedMotion && DesktopMotion::Instance().Reduced();
}

void KinetextEngine::SetSteps(int Value) {
  if (Value == FSteps) return;
  FSteps = Value;
  Mark(KinetextProperty::Steps);
  if (FHost.DesignState() && !FEnabled && FCurrentStep != FSteps / 2) {
    FCurrentStep = FSteps / 2;
    Mark(KinetextProperty::CurrentStep);
  }
  if (FPausePosition != FSteps / 2) {
    FPausePosition = FSteps / 2;
    Mark(KinetextProperty::PausePosition);
  }
  if (MovesByTime() && !(FHost.DesignState() && !FEnabled) &&
      FCurrentStep != FMotion.StepReached(FSteps)) {
    FCurrentStep = FMotion.StepReached(FSteps);
    Mark(KinetextProperty::CurrentStep);
  }
  Calm();
  (void)ReportChanges();
}

void KinetextEngine::SetTopObject(TTopObject Value) {
  if (Value == FTopObject) return;
  FTopObject = Value;
  FHost.ContentOutOfDate();
  Changed(KinetextProperty::TopObject);
}

void KinetextEngine::SetInterval(int Value) {
  if (Value == FInterval) return;
  const int was = FInterval;
  FInterval = std::clamp(Value, 1, 5000);
  ApplyTimerInterval();
  if (FInterval != was) Changed(KinetextProperty::Interval);
}

void KinetextEngine::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  FHost.FrameOutOfDate();
  Changed(KinetextProperty::Color);
}

void KinetextEngine::SetContinuous(bool Value) {
  if (Value == FContinuous) return;
  FContinuous = Value;
  Changed(KinetextProperty::Continuous);
}

void KinetextEngine::SetGlyphTransparent(bool Value) {
  if (Value == FGlyphTransparent) return;
  FGlyphTransparent = Value;
  FHost.FrameOutOfDate();
  Changed(KinetextProperty::GlyphTransparent);
}

void KinetextEngine::SetFont(const TFont* Value) {
  if (Value == FFont.get()) return;
  if (!Value) throw EConvertError(QStringLiteral("Cannot assign nil to Font"));
  FFont->Assign(Value);
  FHost.ContentOutOfDate();
  (void)ReportChanges();
}

void KinetextEngine::SetDepth(int Value) {
  if (Value == FDepth || Value < 0 || Value > 10) return;
  FDepth = Value;
  FHost.ContentOutOfDate();
  Changed(KinetextProperty::Depth);
}

void KinetextEngine::SetItems(const TStringList* Value) {
  if (Value == FItems.get()) return;
  if (!Value) throw EConvertError(QStringLiteral("Cannot assign nil to Items"));
  const QStringList lines = Value->ToStringList();
  KinetextLimits::CheckItems(lines);
  // Assigning marks the lines changed; equal lines are no change, unless a
  // change made in place before is still to be reported.
  const bool same = lines == FItems->ToStringList();
  const bool pending = FUnreported & Bit(KinetextProperty::Items);
  FItems->Assign(Value);
  if (same && !pending) FUnreported &= ~Bit(KinetextProperty::Items);
  FHost.ContentOutOfDate();
  (void)ReportChanges();
}

void KinetextEngine::SetPausePosition(int Value) {
  if (Value == FPausePosition || Value <= 0 || Value >= FSteps) return;
  FPausePosition = Value;
  Calm();
  Changed(KinetextProperty::PausePosition);
}

void KinetextEngine::SetPauseTime(int Value) {
  if (Value == FPauseTime) return;
  FPauseTime = Value;
  Changed(KinetextProperty::PauseTime);
}

// --- Stepping --------------------------------------------------------------

void KinetextEngine::SetCurrentStep(int Value) {
  if (Value == FCurrentStep || Value < 0 || Value > FSteps) return;
  FCurrentStep = Value;
  Mark(KinetextProperty::CurrentStep);
  if (MovesByTime()) {
    PlaceAt(FSteps > 0 ? double(Value) / FSteps : 0);
    FLastReading = FClock();
  }
  const Alive alive(this);
  FHost.ShowStepNow();
  if (alive) (void)ReportChanges();
}

void KinetextEngine::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  const Alive alive(this);
  FEnabled = Value;
  Mark(KinetextProperty::Enabled);
  RunTimer(Value && !Still());
  FFirstStepWaits = false;
  if (Calmed()) {
    // Started while the desktop asks for less motion: shown still at the
    // pause position, from where it moves once the desktop lets it.
    Calm();
  } else if (FEnabled && Still() && !MovesByTime()) {
    // Started while still: the first tick after that takes the first step.
    FFirstStepWaits = true;
  } else if (FEnabled && MovesByTime()) {
    // Motion by time goes on from where the block stands, at the next frame.
    FLastReading = FClock();
    FPlaceSet = true;
  } else if (FEnabled) {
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
  if (alive) (void)ReportChanges();
}

void KinetextEngine::FirstStep() {
  // The immediate first step: the next frame shows at once.
  const StepUnderWay first(true);
  const Alive alive(this);
  if (FCurrentStep == FSteps) {
    FCurrentStep = 0;
    Mark(KinetextProperty::CurrentStep);
  } else if (FCurrentStep < FSteps)  // a step past Steps is refused anyway
    SetCurrentStep(FCurrentStep + 1);
  if (!alive) return;
  RaiseStep();
}

void KinetextEngine::RaiseStep() {
  if (!ReportChanges()) return;
  FHost.RaiseStep();
}

void KinetextEngine::TimerTick() {
  if (!FTimer->Enabled()) return;  // a tick queued before the timer stopped
  if (MovesByTime()) return MotionTick();
  if (FFirstStepWaits) {
    FFirstStepWaits = false;
    FirstStep();
    return;
  }
  // Whatever a handler of this tick starts takes its first step at once.
  const StepUnderWay tick(false);
  const Alive alive(this);
  if (FCurrentStep == 0 && ReportChanges()) FHost.RaiseBeforeFirstStep();
  if (!alive) return;
  if (FCurrentStep > 0 && FPauseCount < FPauseTime && FCurrentStep == FPausePosition) {
    ++FPauseCount;
    return;
  }
  if (FCurrentStep < FSteps) SetCurrentStep(FCurrentStep + 1);
  if (!alive) return;
  FPauseCount = 0;
  RaiseStep();
  if (!alive || FCurrentStep < FSteps) return;
  EndPass(std::nullopt);
}

void KinetextEngine::EndPass(std::optional<double> LeftOverMs) {
  // The timer is off while OnAfterLastStep runs, and whatever the handler
  // changed is read afresh afterwards.
  const Alive alive(this);
  RunTimer(false);
  if (ReportChanges()) FHost.RaiseAfterLastStep();
  if (!alive) return;
  RunTimer(FContinuous && !Still());
  SetEnabled(FContinuous);
  if (!alive) return;
  const int was = FCurrentStep;
  FCurrentStep = KinetextDefaults::RestingStep(FHost.DesignState() && !FEnabled, FSteps);
  if (LeftOverMs) {
    // By time the next pass begins where the time of this one ended, or
    // rests on the step the design state gives.
    FMotion.Restart();
    FPlaceSet = true;
    FLastReading -= static_cast<std::int64_t>(*LeftOverMs * 1e6);
    if (FCurrentStep != 0) PlaceAt(FSteps > 0 ? double(FCurrentStep) / FSteps : 0);
    FHost.FrameOutOfDate();
  }
  if (FCurrentStep != was) Mark(KinetextProperty::CurrentStep);
  (void)ReportChanges();
}

void KinetextEngine::Reverse() {
  if (FScrollDirection == sdStatic) return;
  const int was = FCurrentStep;
  FCurrentStep = Wrap(static_cast<std::int64_t>(FSteps) - FCurrentStep);
  if (FCurrentStep != was) Mark(KinetextProperty::CurrentStep);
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
  Mark(KinetextProperty::ScrollDirection);
  if (MovesByTime()) {
    PlaceAt(1 - FMotion.Progress());
    if (FCurrentStep != FMotion.StepReached(FSteps)) {
      FCurrentStep = FMotion.StepReached(FSteps);
      Mark(KinetextProperty::CurrentStep);
    }
  }
  Calm();
  // The block now stands elsewhere: shown as after any other change.
  FHost.FrameOutOfDate();
  (void)ReportChanges();
}

// --- Reporting changes -------------------------------------------------------

void KinetextEngine::Changed(KinetextProperty Property) {
  Mark(Property);
  (void)ReportChanges();
}

bool KinetextEngine::ReportChanges() {
  const Alive alive(this);
  // Taken one at a time: a handler that changes the display again marks
  // and reports its own change, and is told of each change once.
  while (FUnreported != 0) {
    const int next = std::countr_zero(FUnreported);
    FUnreported &= ~(KinetextProperties(1) << next);
    FHost.PropertyChanged(static_cast<KinetextProperty>(next));
    if (!alive) return false;
  }
  return true;
}

void KinetextEngine::ChangedInPlace(KinetextProperty Property) {
  Mark(Property);
  if (FReportQueued) return;
  FReportQueued = true;
  // Queued on the engine: Qt drops the call if the engine goes first.
  QMetaObject::invokeMethod(
      this,
      [this] {
        FReportQueued = false;
        CallGuarded([this] { (void)ReportChanges(); });
      },
      Qt::QueuedConnection);
}

void KinetextEngine::FontChanged() {
  const TFont& now = *FFont;
  TFont face;  // the reported font with the new colour: what else differs
  face.Assign(&FFontReported);
  face.SetColor(now.Color());
  if (!face.SameAs(now)) ChangedInPlace(KinetextProperty::Font);
  if (FFontReported.Color() != now.Color()) ChangedInPlace(KinetextProperty::FontColor);
  FFontReported.Assign(&now);
}

// --- Motion by time ------------------------------------------------------------

void KinetextEngine::SetSpeed(double Value) {
  if (std::isnan(Value) || Value < 0) return;
  // + 0.0 takes -0.0 as 0, which is stored and written as 0.
  Value = std::min(Value, KinetextDefaults::MaxSpeed) + 0.0;
  if (Value == FSpeed) return;
  const bool was = MovesByTime();
  const bool wasStill = Still();
  if (was && FEnabled && !Still()) CatchUp();  // the time so far at the old speed
  FSpeed = Value;
  if (!was && MovesByTime()) {
    // From stepping: the block goes on from the step it shows.
    PlaceAt(FSteps > 0 ? double(FCurrentStep) / FSteps : 0);
    FLastReading = FClock();
  }
  FPauseCount = 0;
  FFirstStepWaits = false;
  ApplyTimerInterval();
  HoldChanged(wasStill);
  FHost.FrameOutOfDate();
  Changed(KinetextProperty::Speed);
}

void KinetextEngine::SetPaused(bool Value) {
  if (SetStillFlag(FPaused, Value)) Changed(KinetextProperty::Paused);
}

void KinetextEngine::SetPauseOnHover(bool Value) {
  if (SetStillFlag(FPauseOnHover, Value)) Changed(KinetextProperty::PauseOnHover);
}

void KinetextEngine::SetHovered(bool Value) {
  if (SetStillFlag(FHovered, Value)) (void)ReportChanges();
}

void KinetextEngine::SetShown(bool Value) {
  if (SetStillFlag(FShown, Value)) (void)ReportChanges();
}

void KinetextEngine::SetOverflowOnly(bool Value) {
  if (!SetStillFlag(FOverflowOnly, Value)) return;
  FHost.FrameOutOfDate();
  Changed(KinetextProperty::OverflowOnly);
}

bool KinetextEngine::SetStillFlag(bool& Flag, bool Value) {
  if (Value == Flag) return false;
  const bool was = Still();
  Flag = Value;
  HoldChanged(was);
  return true;
}

void KinetextEngine::HoldChanged(bool Was) {
  Calm();
  if (Still() == Was || !FEnabled) return;
  // Still, the timer is off and the block stands as last shown; moving
  // again, it goes on from there, the next tick a whole period away.
  if (!Still() && MovesByTime()) FLastReading = FClock();
  RunTimer(!Still());
}

bool KinetextEngine::Calmed() const {
  return ReducedMotion() && FEnabled && FScrollDirection != sdStatic && !Held() && !Fits();
}

void KinetextEngine::Calm() {
  if (!Calmed()) return;
  const int step = std::clamp(FPausePosition, 0, std::max(FSteps, 0));
  // The pass goes on from the pause with its hold still to come.
  FFirstStepWaits = false;
  FPauseCount = 0;
  bool moved = FCurrentStep != step;
  if (MovesByTime()) {
    const double at = FSteps > 0 ? double(step) / FSteps : 0;
    moved = moved || FMotion.Progress() != at;
    PlaceAt(at);
  }
  if (!moved) return;
  if (FCurrentStep != step) {
    FCurrentStep = step;
    Mark(KinetextProperty::CurrentStep);
  }
  FHost.FrameOutOfDate();
}

void KinetextEngine::SetClock(Clock Value) {
  FClock = Value ? std::move(Value) : Clock(SteadyNanoseconds);
  FLastReading = FClock();
}

void KinetextEngine::ApplyTimerInterval() {
  FTimer->SetInterval(MovesByTime() ? std::max(1, FHost.FrameInterval()) : FInterval);
  FollowTickSource();
}

void KinetextEngine::RunTimer(bool Value) {
  FTimer->SetEnabled(Value);
  FollowTickSource();
}

void KinetextEngine::FollowTickSource() {
  const bool byFrames = MovesByTime();
  FTimer->SetSuspended(byFrames);
  if (!byFrames || !FTimer->Enabled()) return FFrameTicks.Reset();
  KinetextFrameClock& clock = FHost.FrameClock();
  const int ms = FTimer->Interval();
  if (FFrameTicks.Clock() == &clock && FFrameTicks.IntervalMs() == ms) return;
  // The clock ticks the same entry as the timer would, so that a tick
  // handed in by hand and one of the clock are alike.
  FFrameTicks = clock.Subscribe([this] { TimerTick(); }, ms);
}

KinetextMotionPlan KinetextEngine::Plan() const {
  using namespace KinetextGeometry;
  const KinetextTrack& t = FTrack;
  KinetextMotionPlan plan;
  plan.Speed = FSpeed;
  // Looped, a pass is one period, whatever the display's size.
  plan.PassLength =
      Looped() ? LoopPeriod(FScrollDirection, t.ContentWidth, t.ContentHeight, FGap)
               : PassLength(FScrollDirection, t.Width, t.Height, t.ContentWidth, t.ContentHeight);
  if (FSteps > 0 && FPausePosition > 0 && FPausePosition < FSteps && FPauseTime > 0) {
    plan.PauseAt = double(FPausePosition) / FSteps;
    plan.HoldMs = double(FPauseTime) * FInterval;
  }
  return plan;
}

void KinetextEngine::PlaceAt(double Value) {
  FMotion.SetProgress(Value, Plan());
  FPlaceSet = true;
}

void KinetextEngine::FollowTrack() {
  TakeTrack();
  // The block is shown on this track now: its leading edge is kept from it.
  FPlaceSet = false;
}

void KinetextEngine::TakeTrack() {
  using KinetextGeometry::Overflows;
  const KinetextTrack now = FHost.Track();
  const bool over =
      Overflows(FScrollDirection, now.Width, now.Height, now.ContentWidth, now.ContentHeight);
  if (SetStillFlag(FOverflowing, over)) {
    FHost.FrameOutOfDate();  // the block now stands or moves
    // Found while a frame is about to be composed: told from the event loop.
    ChangedInPlace(KinetextProperty::Overflowing);
  }
  if (now == FTrack) return;
  const KinetextTrack was = FTrack;
  FTrack = now;
  // A place set since the last frame was never seen on the old track: it
  // stands as a fraction of the pass on this one. A loop has no one leading
  // edge: its copies go on at the same fraction of the period. Stilled by
  // the desktop, the block stands at its pause position, and stopped in a
  // form designer on its middle step, whatever the size.
  if (FPlaceSet || Calmed() || !MovesByTime() || Looped() || FMotion.Progress() <= 0 ||
      FMotion.Progress() >= 1 || (FHost.DesignState() && !FEnabled))
    return;
  using namespace KinetextGeometry;
  // The edge that leads on screen: a mirrored display moves the other way.
  const TScrollDirection shown = Mirrored(FScrollDirection, FHost.Mirrored());
  const double edge = LeadingEdge(shown, FMotion.Progress(), was.Width, was.Height,
                                  was.ContentWidth, was.ContentHeight);
  FMotion.Follow(ProgressAtLeadingEdge(shown, edge, now.Width, now.Height, now.ContentWidth,
                                       now.ContentHeight));
  // The step shown is the one the block stands at: told, with no OnStep,
  // from the event loop (a frame is about to be composed).
  const int step = FMotion.StepReached(FSteps);
  if (step == FCurrentStep) return;
  FCurrentStep = step;
  ChangedInPlace(KinetextProperty::CurrentStep);
}

double KinetextEngine::TakeElapsedMs() {
  const std::int64_t now = FClock();
  // A clock that steps back (a test's, say) moves nothing.
  const double ms = now > FLastReading ? double(now - FLastReading) / 1e6 : 0;
  FLastReading = now;
  return ms;
}

void KinetextEngine::CatchUp() {
  TakeTrack();
  (void)FMotion.Advance(TakeElapsedMs(), Plan());
}

void KinetextEngine::MotionTick() {
  const StepUnderWay tick(false);
  const Alive alive(this);
  TakeTrack();
  // A loop's period that ends part way through a frame goes on into the
  // next period at once, so that the frame shows the copies where the time
  // left over puts them rather than stalled at the seam; once a frame.
  for (bool intoNext = true;; intoNext = false) {
    if (FMotion.Progress() <= 0 && FCurrentStep == 0 && !FPassBegun) {
      // Once a pass, also when the block cannot move (a pass of no length).
      FPassBegun = true;
      if (ReportChanges()) FHost.RaiseBeforeFirstStep();
    }
    if (!alive || !FEnabled || !MovesByTime()) return;
    const std::optional<double> left = FMotion.Advance(TakeElapsedMs(), Plan());
    if (FMotion.Progress() > 0) FPassBegun = false;  // back at the start, a pass begins again
    // One OnStep per step reached, each with CurrentStep at that step.
    while (FCurrentStep < FMotion.StepReached(FSteps)) {
      ++FCurrentStep;
      Mark(KinetextProperty::CurrentStep);
      RaiseStep();
      if (!alive) return;
      if (!FEnabled || !MovesByTime()) return;
      // Held by a handler: the steps still to come are raised after the hold.
      if (Still()) break;
    }
    const bool goesOn = intoNext && left && *left > 0 && Looped() && !Still();
    if (!goesOn) FHost.ShowFrameSoon();
    if (!alive || !left || !FEnabled || !MovesByTime() || Still()) return;
    EndPass(*left);
    // Stopped or held by OnAfterLastStep, the display shows the start of
    // the next pass, which EndPass put out of date.
    if (!goesOn || !alive || !FEnabled || !MovesByTime() || Still()) return;
  }
}
