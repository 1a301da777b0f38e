// Frames of large text: a display of the general display's size showing two
// lines at character heights of 16, 200 and 800 pixels, moving from step to
// step, beside Qt's own drawing of the same lines in the same font into an
// image of the display's size (filled, then the two lines drawn). Prints,
// for each height, the ratio display / Qt.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <cstdio>
#include <memory>

#include "ratioreporter.h"
#include "tkinetext.h"

namespace {

const QSize kSize(393, 193);
const QStringList kLines = {QStringLiteral("Kinetext"), QStringLiteral("in large print")};

std::unique_ptr<TKinetext> Display(int Height) {
  auto k = std::make_unique<TKinetext>(nullptr);
  k->resize(kSize);
  k->SetColor(clSilver);
  k->SetTextStyle(tsNormal);
  k->SetScrollDirection(sdRightToLeft);
  k->SetSteps(200);
  k->Font()->SetName(QStringLiteral("Arial"));
  k->Font()->SetHeight(-Height);
  k->SetQtItems(kLines);
  k->show();
  return k;
}

void BM_Display(benchmark::State& state) {
  const auto k = Display(int(state.range(0)));
  int step = 0;
  for (auto _ : state) k->SetCurrentStep(step = step % 199 + 1);  // composes and shows
}
BENCHMARK(BM_Display)->Arg(16)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_QtDrawText(benchmark::State& state) {
  const auto k = Display(int(state.range(0)));
  const QFont font = k->Font()->ToQFont();
  const QColor background = k->QtColor(), ink = k->QtFontColor();
  QImage image(kSize, QImage::Format_RGB32);
  const QFontMetrics metrics(font);
  const int lineHeight = metrics.height(), ascent = metrics.ascent();
  int x = 0;
  for (auto _ : state) {
    image.fill(background);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(ink);
    x = x > -kSize.width() ? x - 5 : kSize.width();  // moving, as the display's lines do
    for (int i = 0; i < kLines.size(); ++i)
      p.drawText(QPoint(x, kSize.height() / 2 + (i - 1) * lineHeight + ascent), kLines[i]);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_QtDrawText)->Arg(16)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* height : {"16", "200", "800"}) {
    const std::string display = std::string("BM_Display/") + height;
    const std::string qt = std::string("BM_QtDrawText/") + height;
    if (reporter.cpuTimes.count(display) && reporter.cpuTimes.count(qt))
      std::printf("%s px: display / Qt's drawText = %.2f\n", height,
                  reporter.cpuTimes[display] / reporter.cpuTimes[qt]);
  }
  return 0;
}
