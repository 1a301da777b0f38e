#include "passrecorder.h"

#include <QCoreApplication>
#include <QtMath>

#include "modaldialogguard.h"
#include "rendererror.h"
#include "sound.h"
#include "tkinetext.h"
#include "ttimer.h"

namespace {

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
    if (FClockReplaced) FDisplay->Engine()->SetClock(nullptr);
    FDisplay->SetFramesWhole(false);
    FDisplay->SetOnStep(FOnStep);
    FDisplay->SetOnAfterLastStep(FOnAfterLastStep);
    SetSoundPlayer({});
  }

  PassRecorder(const PassRecorder&) = delete;
  PassRecorder& operator=(const PassRecorder&) = delete;

  void Run() {
    if (ByTime())
      CheckMotion();
    else
      CheckBounds();
    // Frames of the whole display at the scale asked for, whatever of it
    // the off-screen desktop would show.
    FDisplay->SetFramesWhole(true);
    RepaintWhatChanged();  // the window comes up
    if (ByTime()) StartClock();
    if (!FDisplay->Enabled()) FDisplay->SetEnabled(true);  // as a start button does
    FDialogs.ThrowIfOpened(QStringLiteral("as the display started"));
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
    if (ByTime()) return RunByTime();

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
      if (ticks == FRange.MostTicks)
        throw ERenderError(
            QStringLiteral("the display did not get to the end of pass %1 in %2 ticks, the most "
                           "that --max-frames allows")
                .arg(FRange.Pass)
                .arg(FRange.MostTicks));
      Hold(FDisplay->Interval());
      FStepTaken.reset();
      FClipMs = 0;
      FDisplay->TimerTick(FDisplay->Timer());
      RepaintWhatChanged();
      FDialogs.ThrowIfOpened(
          QStringLiteral("after step %1 of pass %2").arg(FDisplay->CurrentStep()).arg(FPass));
      if (FStepTaken) Composed(*FStepTaken);
      Hold(FClipMs);
      if (FPassEnded && !FDone) NextPass();
    }
    Hold(FDisplay->Interval());  // the last frame stays until the next tick
    FSink(*FPending);
  }

 private:
  bool InPass() const { return FPass == FRange.Pass; }
  bool ByTime() const { return FRange.Fps > 0; }

  void CheckMotion() const {
    if (!(FDisplay->Speed() > 0))
      throw EUsageError(QStringLiteral("--fps renders a display that moves by Speed; %1 steps by "
                                       "Steps and Interval (its Speed is 0): leave out --fps")
                            .arg(FDisplay->Name()));
  }

  // The display reads the recorder's clock from now on, and stands at the
  // start of its pass at time 0.
  void StartClock() {
    FDisplay->Engine()->SetClock([this] { return FNow; });
    FClockReplaced = true;
    if (FDisplay->CurrentStep() == 0 && FDisplay->Engine()->Progress() <= 0) return;
    // Stepping puts it at step 0 with no event; motion by time goes on
    // from the step it shows.
    const double speed = FDisplay->Speed();
    FDisplay->SetSpeed(0);
    FDisplay->SetCurrentStep(0);
    FDisplay->SetSpeed(speed);
  }

  // The time of frame K, k / Fps seconds, rounded to a whole number of
  // Unit per second (nanoseconds for the clock, milliseconds for delays).
  qint64 TimeOf(qint64 K, qint64 Unit) const {
    return (K * 2 * Unit + FRange.Fps) / (2 * qint64{FRange.Fps});
  }

  QString When(qint64 K) const { return QStringLiteral("at %1 s").arg(double(K) / FRange.Fps); }

  // One tick at each frame's time; the frame is what that tick composed.
  void RunByTime() {
    for (qint64 k = 0; !FRange.Frames || k < *FRange.Frames; ++k) {
      if (!FDisplay->Enabled() || FDisplay->Engine()->Still())
        throw ERenderError(
            k == 0 ? QStringLiteral("%1 stands still (paused, hidden, or its block fits): there "
                                    "is no motion to render")
                         .arg(FDisplay->Name())
                   : QStringLiteral("%1 stopped %2, before the frames asked for were made")
                         .arg(FDisplay->Name(), When(k)));
      if (!FRange.Frames && k == FRange.MostFrames)
        throw ERenderError(QStringLiteral("the first pass of %1 lasts longer than the %2 frames "
                                          "that --max-frames allows at --fps %3")
                               .arg(FDisplay->Name())
                               .arg(FRange.MostFrames)
                               .arg(FRange.Fps));
      FNow = TimeOf(k, 1'000'000'000);
      FDisplay->TimerTick(FDisplay->Timer());
      RepaintWhatChanged();
      FDialogs.ThrowIfOpened(When(k));
      if (FPassEnded && !FRange.Frames) break;  // this frame's time lies past the first pass
      Take(When(k));
      Hold(TimeOf(k + 1, 1000) - TimeOf(k, 1000));
    }
    if (!FPending)
      throw ERenderError(
          QStringLiteral("the first pass of %1 ends before its first frame").arg(FDisplay->Name()));
    FSink(*FPending);
  }

  // What can be told before the first step: a range of more frames than
  // allowed, or a pass that cannot come in the ticks allowed (each pass
  // takes one tick at least, whatever its handlers do to Steps).
  void CheckBounds() const {
    const qint64 last = FRange.To.value_or(FDisplay->Steps());
    const qint64 frames = last - FRange.From + 1;
    if (frames > FRange.MostFrames)
      throw ERenderError(
          QStringLiteral("steps %1 to %2 make %3 frames, more than the %4 that --max-frames allows")
              .arg(FRange.From)
              .arg(last)
              .arg(frames)
              .arg(FRange.MostFrames));
    const qint64 soonest = qint64{FRange.Pass} - 1 + FRange.To.value_or(FRange.From);
    if (soonest > FRange.MostTicks)
      throw ERenderError(QStringLiteral("pass %1 cannot come within the %2 ticks that "
                                        "--max-frames allows")
                             .arg(FRange.Pass)
                             .arg(FRange.MostTicks));
  }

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
    TakeStep();
    if (FRange.To && Step >= *FRange.To) FDone = true;
  }

  void TakeStep() { Take(QStringLiteral("at step %1 of pass %2").arg(FLastStep).arg(FPass)); }

  // Where names the frame's place in the render for messages.
  void Take(const QString& Where) {
    const QImage& image = FDisplay->Buffer()->Image();
    if (image.isNull())
      throw ERenderError(QStringLiteral("%1 has no visible area %2: there is no frame to write")
                             .arg(FDisplay->Name(), Where));
    // A frame too large for its device pixels falls back to one a pixel.
    const QSizeF expected = QSizeF(FDisplay->size()) * FDisplay->devicePixelRatioF();
    if (image.devicePixelRatio() != FDisplay->devicePixelRatioF())
      throw ERenderError(QStringLiteral("%1 is %2 x %3 device pixels at this scale, more than "
                                        "the %4 a side that a frame can have")
                             .arg(FDisplay->Name())
                             .arg(qCeil(expected.width()))
                             .arg(qCeil(expected.height()))
                             .arg(MaxBitmapSide));
    if (++FFrames > FRange.MostFrames)
      throw ERenderError(
          QStringLiteral("the range makes more than the %1 frames that --max-frames allows")
              .arg(FRange.MostFrames));
    if (FPending) FSink(*FPending);
    FPending = RenderedFrame{image, 0};
  }

  void Hold(qint64 Milliseconds) {
    if (FPending) FPending->DurationMs += Milliseconds;
  }

  // Step 0 is where a pass stands before its first step.
  void StepZero() {
    FLastStep = 0;
    if (!InPass() || FRange.From != 0) return;
    TakeStep();
    if (FRange.To == 0) FDone = true;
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
  ModalDialogGuard FDialogs;
  std::optional<RenderedFrame> FPending;
  std::optional<int> FStepTaken;  // in the tick under way
  qint64 FClipMs = 0;             // of clips played in the tick under way
  int FPass = 1;
  int FLastStep = 0;
  int FFrames = 0;  // taken so far
  bool FPassEnded = false;
  bool FDone = false;
  std::int64_t FNow = 0;  // nanoseconds, of the clock a render by time gives the display
  bool FClockReplaced = false;
};

}  // namespace

void RecordPass(TKinetext* Display, const PassRange& Range, const FrameSink& Sink,
                const ProgressReport& Progress) {
  PassRecorder(Display, Range, Sink, Progress).Run();
}
