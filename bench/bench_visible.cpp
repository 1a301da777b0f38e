// What a frame costs as a display grows beyond what it shows.
//  - Lines: a display of 10,000 lines against one of 4, both showing the
//    same area. Every line is still measured and handed to its hook each
//    frame; what is left once that bookkeeping is taken off is the drawing,
//    which should cost no more than the small display's.
//  - Width: a display 30,000 pixels wide against one 300 wide; the cost per
//    pixel of area should stay the same.
// Prints both ratios.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "ratioreporter.h"
#include "kinetextgeometry.h"
#include "tkinetext.h"

namespace {

constexpr int kManyLines = 10000;

void AddNumberedLines(TStringList& lines, int count) {
  for (int i = 0; i < count; ++i) lines.Add(QStringLiteral("Line number %1 of the display").arg(i));
}

std::unique_ptr<TKinetext> MakeDisplay(int lineCount, int width) {
  auto k = std::make_unique<TKinetext>(nullptr);
  k->resize(width, 193);
  TStringList lines;
  AddNumberedLines(lines, lineCount);
  k->SetItems(&lines);
  k->Font()->SetName(QStringLiteral("Arial"));
  k->Font()->SetHeight(-16);
  k->Font()->SetStyle(fsBold);
  k->SetTextStyle(tsRaised);
  k->SetDepth(1);
  k->SetScrollDirection(sdStatic);
  k->SetSteps(100);
  k->SetOnDrawTextLine([](TObject*, QString&, TFont*, TTextStyle, int, double) {});
  k->show();
  return k;
}

void Frames(benchmark::State& state, TKinetext& k) {
  int step = 0;
  for (auto _ : state) k.SetCurrentStep(step = (step % 99) + 1);
}

void BM_Lines(benchmark::State& state) {
  auto k = MakeDisplay(static_cast<int>(state.range(0)), 393);
  Frames(state, *k);
}
// 520 and 200,000 lines show that cost grows with the list alone, past any
// cache's size.
BENCHMARK(BM_Lines)->Arg(4)->Arg(520)->Arg(kManyLines)->Arg(200000);

// What every frame does for each line whatever it shows: measure it (its
// width in the display's font, kept from the last frame while text and font
// stay), find its place and progress for the hook, copy the font, call the
// hook, and take up the font the hook leaves to see where the line reaches.
void BM_Bookkeeping(benchmark::State& state) {
  auto k = MakeDisplay(1, 393);
  TStringList lines;
  AddNumberedLines(lines, static_cast<int>(state.range(0)));
  TCanvas* canvas = k->Canvas();
  const auto hook = k->OnDrawTextLine();
  KinetextGeometry::TextPlacement placement;
  placement.TextHeight = lines.Count() * k->LineHeight();
  canvas->SetFont(k->Font());
  std::vector<std::pair<QString, int>> kept;
  for (int i = 0; i < lines.Count(); ++i)
    kept.emplace_back(lines.Strings(i), canvas->TextWidth(lines.Strings(i)));
  for (auto _ : state) {
    canvas->SetFont(k->Font());
    int widest = 0;
    for (int i = 0; i < lines.Count(); ++i) {
      const QString& text = lines.Strings(i);
      const bool same =
          kept[i].first.constData() == text.constData() && kept[i].first.size() == text.size();
      widest = std::max(widest, same ? kept[i].second : canvas->TextWidth(text));
    }
    benchmark::DoNotOptimize(widest);
    int top = 0;
    for (int i = 0; i < lines.Count(); ++i) {
      QString text = lines.Strings(i);
      const int width = kept[i].first.constData() == text.constData() ? kept[i].second
                                                                       : canvas->TextWidth(text);
      const int lineTop = KinetextGeometry::LineTop(placement, top);
      const int left = KinetextGeometry::LineLeft(placement, width, 0);
      const double done = KinetextGeometry::LinePercentDone(sdStatic, width, left, lineTop,
                                                            k->LineHeight(), 393, 193);
      TFont lineFont;
      lineFont.Assign(k->Font());
      hook(k.get(), text, &lineFont, tsRaised, i, done);
      canvas->SetFont(&lineFont);
      benchmark::DoNotOptimize(canvas->TextHeight());
      top += k->LineHeight();
    }
  }
}
BENCHMARK(BM_Bookkeeping)->Arg(4)->Arg(kManyLines);

void BM_Wide(benchmark::State& state) {
  auto k = MakeDisplay(4, static_cast<int>(state.range(0)));
  Frames(state, *k);
  state.counters["width"] = k->Width();  // as the window system granted it
}
BENCHMARK(BM_Wide)->Arg(300)->Arg(30000);

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.cpuTimes;  // the machine may be shared: CPU time is steadier
  const std::string many = std::to_string(kManyLines);
  if (t.count("BM_Lines/4") && t.count("BM_Lines/" + many) && t.count("BM_Bookkeeping/" + many) &&
      t.count("BM_Bookkeeping/4")) {
    const double drawMany = t["BM_Lines/" + many] - t["BM_Bookkeeping/" + many];
    const double drawFew = t["BM_Lines/4"] - t["BM_Bookkeeping/4"];
    std::printf("lines: %d-line frame %.3f ms (bookkeeping %.3f ms), 4-line frame %.3f ms\n",
                kManyLines, t["BM_Lines/" + many] / 1e6, t["BM_Bookkeeping/" + many] / 1e6,
                t["BM_Lines/4"] / 1e6);
    std::printf("drawing ratio %d lines / 4 lines (beyond bookkeeping): %.2f\n", kManyLines,
                drawMany / drawFew);
  }
  if (t.count("BM_Wide/300") && t.count("BM_Wide/30000"))
    std::printf("cost per area ratio 30000 px / 300 px wide: %.2f\n",
                (t["BM_Wide/30000"] / 30000.0) / (t["BM_Wide/300"] / 300.0));
  return 0;
}
