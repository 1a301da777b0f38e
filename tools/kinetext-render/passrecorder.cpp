#include "passrecorder.h"

#include <QCoreApplication>

#include "rendererror.h"
#include "sound.h"
#include "tkinetext.h"
#include "ttimer.h"

namespace {

// A display that never gets there (a pause of two thousand million ticks,
// say) is given up on rather than waited for.
constexpr qint64 kMostTicks = 1'000'000;

class PassRecorder {
 public:
  PassRecorder(TKinetext* Display, const PassRange& Range, const FrameSink& Sink,
               const ProgressReport& Progress)
      : FDisplay(Display),
        FRange(Range),
        FSink(Sink),
        FProgress(Progress),
        FOnStep(Display->OnStep()),
        FOnAfterLastStep(Display->OnAfterLastStep()) {}

  ~PassRecorder() {
    FDisplay->SetOnStep(FOnStep);
    FDisplay->SetOnAfterLastStep(FOnAfterLastStep);
    SetSoundPlayer({});
  }

  PassRecorder(const PassRecorder&) = delete;
  PassRecorder& operator=(const PassRecorder&) = delete;

  void Run() {
    RepaintWhatChanged();                                  // the window comes up
    if (!FDisplay->Enabled()) FDisplay->SetEnabled(true);  // as a start button does
    // The form's handlers run as they are; the recorder only looks on.
    FDisplay->SetOnStep([this](TObject* Sender) {
      FStepTaken = FDisplay->CurrentStep();
      if (FOnStep) FOnStep(Sender);
    });
    FDisplay->SetOnAfterLastStep([this](TObject* Sender) {
      if (FOnAfterLastStep) FOnAfterLastStep(Sender);
      FPassEnded = true;
    });
    // The step's frame stays on the screen while a clip plays.
    SetSoundPlayer([this](const TWaveFile& Clip) {
      const int rate = Clip.Format.SamplesPerSec;
      if (rate > 0) FClipMs += Clip.FrameCount() * 1000 / rate;
      return true;
    });

    if (FDisplay->CurrentStep() != 0)
      FDisplay->SetCurrentStep(0);
    else
      FDisplay->Paint();
    RepaintWhatChanged();
    StepZero();
    for (qint64 ticks = 0; !FDone; ++ticks) {
      if (!FDisplay->Timer()->Enabled())
        throw ERenderError(
            QStringLiteral("the display stopped at step %1 of pass %2").arg(FLastStep).arg(FPass));
      if (ticks == kMostTicks)
        throw ERenderError(
            QStringLiteral("the display did not get to the end of pass %1 in %2 ticks")
                .arg(FRange.Pass)
                .arg(kMostTicks));
      Hold(FDisplay->Interval());
      FStepTaken.reset();
      FClipMs = 0;
      FDisplay->TimerTick(FDisplay->Timer());
      RepaintWhatChanged();
      if (FStepTaken) Composed(*FStepTaken);
      Hold(FClipMs);
      if (FPassEnded && !FDone) NextPass();
    }
    Hold(FDisplay->Interval());  // the last frame stays until the next tick
    FSink(*FPending);
  }

 private:
  bool InPass() const { return FPass == FRange.Pass; }

  // What the handlers changed after the step's frame was composed shows at
  // the repaint that the program's event loop does next, before the next
  // tick. The window system's and the posted events are handled here, but
  // no timer may fire: the ticks are this recorder's.
  static void RepaintWhatChanged() {
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers |
                                    QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers);
  }

  // The buffer holds the frame of a step just taken, as the screen shows it
  // until the next tick.
  void Composed(int Step) {
    if (Step == FLastStep) return;  // a pass that ends without a step
    FLastStep = Step;
    if (FProgress) FProgress(FPass, Step, FRange.To.value_or(FDisplay->Steps()));
    if (!InPass() || Step < FRange.From) return;
    Take();
    if (FRange.To && Step >= *FRange.To) FDone = true;
  }

  void Take() {
    if (FPending) FSink(*FPending);
    FPending = RenderedFrame{FDisplay->Buffer()->Image(), 0};
  }

  void Hold(qint64 Milliseconds) {
    if (FPending) FPending->DurationMs += Milliseconds;
  }

  // Step 0 is where a pass stands before its first step.
  void StepZero() {
    FLastStep = 0;
    if (InPass() && FRange.From == 0) Take();
  }

  void NextPass() {
    FPassEnded = false;
    if (InPass()) {
      if (!FPending || (FRange.To && FLastStep < *FRange.To))
        throw ERenderError(QStringLiteral("pass %1 ended at step %2, before step %3")
                               .arg(FPass)
                               .arg(FLastStep)
                               .arg(FPending ? *FRange.To : FRange.From));
      FDone = true;
      return;
    }
    ++FPass;
    if (InPass() && FRange.From == 0) FDisplay->Paint();
    StepZero();
  }

  TKinetext* FDisplay;
  PassRange FRange;
  const FrameSink& FSink;
  const ProgressReport& FProgress;
  TNotifyEvent FOnStep;
  TNotifyEvent FOnAfterLastStep;
  std::optional<RenderedFrame> FPending;
  std::optional<int> FStepTaken;  // in the tick under way
  qint64 FClipMs = 0;             // of clips played in the tick under way
  int FPass = 1;
  int FLastStep = 0;
  bool FPassEnded = false;
  bool FDone = false;
};

}  // namespace

void RecordPass(TKinetext* Display, const PassRange& Range, const FrameSink& Sink,
                const ProgressReport& Progress) {
  PassRecorder(Display, Range, Sink, Progress).Run();
}
