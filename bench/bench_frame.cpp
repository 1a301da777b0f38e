// One frame of a display like the general page's, composed through the
// control itself, against the floor every frame must pay: filling an image
// of the display's size and copying it whole into another. Prints the
// ratio frame / floor, and what a thousand frames do to the heap.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QPainter>
#include <cstdio>
#include <map>
#include <memory>

#include "ratioreporter.h"
#include "tkinetext.h"

namespace {

std::unique_ptr<TKinetext> MakeGeneralDisplay() {
  auto k = std::make_unique<TKinetext>(nullptr);
  k->resize(393, 193);
  TStringList lines;
  for (const char* line : {"TKinetext component", "by", "Tobin Marsh", "(tobin.marsh@example.com)"})
    lines.Add(QString::fromLatin1(line));
  k->SetItems(&lines);
  k->Font()->SetName(QStringLiteral("Arial"));
  k->Font()->SetHeight(-16);
  k->Font()->SetStyle(fsBold);
  k->Font()->SetColor(clNavy);
  k->SetTextStyle(tsRaised);
  k->SetDepth(1);
  // A 100 x 60 picture with a see-through background and some shapes.
  TBitmap glyph;
  glyph.SetWidth(100);
  glyph.SetHeight(60);
  TCanvas* c = glyph.Canvas();
  c->Brush()->SetColor(clGray);
  c->FillRect(Rect(0, 0, 100, 60));
  c->Brush()->SetColor(clBlue);
  c->Pen()->SetColor(clBlack);
  c->Ellipse(5, 2, 95, 50);
  c->Brush()->SetColor(clNavy);
  c->Ellipse(37, 24, 67, 53);
  k->SetGlyph(&glyph);
  k->SetGlyphTransparent(true);
  k->SetGlyphLayout(glGlyphTop);
  k->SetTopObject(taGlyph);
  k->SetSteps(100);
  k->SetOnDrawGlyph([](TObject*, TBitmap*, double) {});
  k->SetOnDrawTextLine([](TObject*, QString&, TFont*, TTextStyle, int, double) {});
  k->show();
  return k;
}

void BM_Frame(benchmark::State& state) {
  auto k = MakeGeneralDisplay();
  int step = 0;
  for (auto _ : state) {
    k->SetCurrentStep(step = (step % 99) + 1);  // composes and puts it on screen
  }
}
BENCHMARK(BM_Frame);

void BM_Floor(benchmark::State& state) {
  QImage frame(393, 193, QImage::Format_RGB32);
  QImage screen(393, 193, QImage::Format_RGB32);
  for (auto _ : state) {
    frame.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&screen);
    p.drawImage(0, 0, frame);
    benchmark::DoNotOptimize(screen.constBits());
  }
}
BENCHMARK(BM_Floor);

long HeapInUse() { return static_cast<long>(mallinfo2().uordblks); }

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.times.count("BM_Frame") && reporter.times.count("BM_Floor"))
    std::printf("frame/floor ratio: %.2f\n", reporter.times["BM_Frame"] / reporter.times["BM_Floor"]);

  auto k = MakeGeneralDisplay();
  for (int i = 1; i <= 100; ++i) k->SetCurrentStep(i);  // warm-up
  const long before = HeapInUse();
  for (int i = 0; i < 1000; ++i) k->SetCurrentStep(i % 100 + 1);
  std::printf("heap after 1000 frames: %+ld bytes\n", HeapInUse() - before);
  return 0;
}
