// kinetext-render: renders a display's pass off screen into an animated GIF
// or a directory of PNG frames. See RenderUsage() for the command line.

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <optional>

#include "desktopmotion.h"
#include "gifwriter.h"
#include "modaldialogguard.h"
#include "passrecorder.h"
#include "pngframes.h"
#include "programstartup.h"
#include "rendererror.h"
#include "renderform.h"
#include "renderoptions.h"
#include "signalcleanup.h"

namespace {

constexpr int kFailure = 1;
constexpr int kUsage = 2;

void Say(const QString& Text) {
  std::fprintf(stderr, "kinetext-render: %s\n", qPrintable(Text));
}

// The request's fault, and the usage text after it.
int UsageFailure(const EUsageError& Error) {
  Say(Error.Message());
  std::fprintf(stderr, "\n%s", qPrintable(RenderUsage()));
  return kUsage;
}

// Progress for a long render: a line at most once a second.
class ProgressLine {
 public:
  ProgressLine() { FClock.start(); }
  void operator()(int Pass, int Step, int LastStep) {
    if (FClock.elapsed() - FLastReport < 1000) return;
    FLastReport = FClock.elapsed();
    Say(QStringLiteral("pass %1, step %2 of %3").arg(Pass).arg(Step).arg(LastStep));
  }

 private:
  QElapsedTimer FClock;
  qint64 FLastReport = 0;
};

int Render(const RenderOptions& Options) {
  // The form's own handlers run as the form is made and its pages chosen.
  std::optional<ModalDialogGuard> dialogs(std::in_place);
  RenderForm form(Options.FormFile);
  TKinetext* display = form.Display(Options.Display);
  dialogs->ThrowIfOpened(QStringLiteral("as the form was made"));
  dialogs.reset();
  std::unique_ptr<GifWriter> gif;
  std::unique_ptr<PngFrames> pngs;
  if (Options.GifOutput())
    gif = std::make_unique<GifWriter>(Options.Output);
  else
    pngs = std::make_unique<PngFrames>(Options.Output);

  int frames = 0;
  ProgressLine progress;
  RecordPass(
      display,
      PassRange{Options.Pass, Options.From, Options.To, Options.MaxFrames, Options.MostTicks(),
                Options.Fps, Options.TimedFrames()},
      [&](const RenderedFrame& Frame) {
        ++frames;
        if (gif)
          gif->Add(Frame.Image, Frame.DurationMs);
        else
          pngs->Add(Frame.Image);
      },
      std::ref(progress));
  if (gif)
    gif->Finish();
  else
    pngs->Finish();
  Say(QStringLiteral("%1 frames of %2 written to %3")
          .arg(frames)
          .arg(Options.Display, Options.Output));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  RenderOptions options;
  try {
    options = ParseRenderOptions(arguments);
  } catch (const EUsageError& e) {
    return UsageFailure(e);
  }
  if (options.Help) {
    std::fputs(qPrintable(RenderUsage()), stdout);
    return 0;
  }

  // Off screen at the density asked for, whatever the environment says.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", QByteArray::number(options.Scale));
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
  // Qt reads options of its own from the command line ("-display", for
  // one): it gets the program's name only.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  InitializeProgram();  // the look, classes and resources the forms need
  // Frames are the display's as it moves, whatever the desktop running the
  // tool asks of programs on screen: a render is the same everywhere.
  FixedDesktopMotion desktop;
  DesktopMotion::Replace(&desktop);
  SignalCleanup::Install();
  try {
    return Render(options);
  } catch (const EUsageError& e) {  // what the display is makes the request wrong
    return UsageFailure(e);
  } catch (const std::exception& e) {
    Say(QString::fromUtf8(e.what()));
    return kFailure;
  }
}
