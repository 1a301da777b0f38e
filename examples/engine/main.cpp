// A display without any widget: the engine steps it on its own timer and the
// composer draws each frame into an image, as an off-screen renderer or a
// front end of another toolkit would. It links Kinetext::Engine alone, so
// the program needs Qt Gui, not Qt Widgets.
//   kinetext_engine [--check] [FILE.png]

#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <cstdio>

#include <Kinetext/Platform/tbitmap.h>
#include <Kinetext/Platform/ttimer.h>
#include <Kinetext/kinetextcomposer.h>
#include <Kinetext/kinetextengine.h>

// What the engine asks of whoever shows it: here, frames composed into the
// composer's buffer, and the events counted.
class ImageHost : public KinetextHost {
 public:
  ImageHost() {
    engine.Items()->Clear();
    engine.Items()->Add(QStringLiteral("Frames"));
    engine.Items()->Add(QStringLiteral("without a widget"));
    engine.Font()->SetHeight(-18);
    engine.SetColor(clWhite);
    engine.SetSteps(40);
    engine.SetInterval(10);
  }

  bool DesignState() const override { return false; }
  void ShowStepNow() override {
    if (!composer.Compose(kSize, QRect(QPoint(0, 0), kSize), 1)) return;
    ++frames;
    if (Ink() > 0) ++inkedFrames;
  }
  void FrameOutOfDate() override {}
  void ContentOutOfDate() override { composer.Measure(); }
  void RaiseBeforeFirstStep() override {}
  void RaiseStep() override { ++steps; }
  void RaiseAfterLastStep() override { QCoreApplication::exit(0); }
  void RaiseDrawGlyph(TBitmap*, double) override {}
  void RaiseDrawTextLine(QString&, TFont* LineFont, TTextStyle, int LineIndex, double) override {
    LineFont->SetColor(LineIndex == 0 ? clNavy : clMaroon);
  }

  /// Pixels of the last frame that are not the background.
  int Ink() {
    const QImage& frame = composer.Buffer()->Image();
    int ink = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) ink += frame.pixel(x, y) != 0xFFFFFFFFu;
    return ink;
  }

  static constexpr QSize kSize{240, 80};
  TTimer timer{nullptr};
  KinetextEngine engine{*this, &timer};
  KinetextComposer composer{engine, *this};
  int steps = 0, frames = 0, inkedFrames = 0;
};

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  ImageHost host;
  host.engine.SetContinuous(false);
  host.engine.SetEnabled(true);
  QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
  if (app.exec() != 0) {
    std::fprintf(stderr, "the pass did not end within 10 s\n");
    return 1;
  }
  const QStringList args = app.arguments().mid(1);
  for (const QString& arg : args)
    if (arg.endsWith(QStringLiteral(".png")) && !host.composer.Buffer()->Image().save(arg)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(arg));
      return 1;
    }
  if (args.contains(QStringLiteral("--check")) && (host.steps < 3 || host.inkedFrames == 0)) {
    std::fprintf(stderr, "no steps or no text (%d steps)\n", host.steps);
    return 1;
  }
  std::printf("stepped %d times, painted %d frames\n", host.steps, host.frames);
  return 0;
}
