// What a frame costs as a display grows beyond what it shows.
//  - Lines: a display of as many lines as a display takes (5,000) against
//    one of 4, both showing the same area. Every line is still measured and
//    handed to its hook each frame; what is left once that bookkeeping is
//    taken off is the drawing, which should cost no more than the small
//    display's.
//  - Window: a display 16,000 pixels wide in a window 393 wide against one
//    as wide as its window. Only what the window can show is composed, so
//    the ratio should stay near 1.
//  - Whole: the same two displays composed whole, as the render tool
//    composes them. A frame redraws only where the block was and is, so
//    this ratio too should stay near 1, far below the ratio of the areas.
// Prints the three ratios.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "kinetextgeometry.h"
#include "kinetextlimits.h"
#include "ratioreporter.h"
#include "tkinetext.h"

namespace {

constexpr int kManyLines = KinetextLimits::kLines;
constexpr int kWindowWidth = 393;
constexpr int kWideDisplay = 16000;  // within the widest bitmap

void AddNumberedLines(TStringList& lines, int count) {
  for (int i = 0; i < count; ++i) lines.Add(QStringLiteral("Line number %1 of the display").arg(i));
}

// A display of Width x 193 pixels and its lines, alone in a window
// kWindowWidth wide that shows its middle, moving in Direction so that each
// step is a new frame.
struct Display {
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  TKinetext* k = nullptr;
};

Display MakeDisplay(int lineCount, int width, TScrollDirection Direction) {
  Display d;
  d.window->resize(kWindowWidth, 193);
  d.k = new TKinetext(nullptr);
  d.k->setParent(d.window.get());
  d.k->setGeometry((kWindowWidth - width) / 2, 0, width, 193);
  TStringList lines;
  AddNumberedLines(lines, lineCount);
  d.k->SetItems(&lines);
  d.k->Font()->SetName(QStringLiteral("Arial"));
  d.k->Font()->SetHeight(-16);
  d.k->Font()->SetStyle(fsBold);
  d.k->SetTextStyle(tsRaised);
  d.k->SetDepth(1);
  d.k->SetScrollDirection(Direction);
  d.k->SetSteps(100);
  d.k->SetOnDrawTextLine([](TObject*, QString&, TFont*, TTextStyle, int, double) {});
  d.window->show();
  return d;
}

void Frames(benchmark::State& state, TKinetext& k) {
  int step = 0;
  for (auto _ : state) k.SetCurrentStep(step = (step % 99) + 1);
}

// Across: the window shows the middle lines of the block at each step,
// however long the list.
void BM_Lines(benchmark::State& state) {
  auto d = MakeDisplay(static_cast<int>(state.range(0)), kWindowWidth, sdRightToLeft);
  Frames(state, *d.k);
}
// 520 lines show that cost grows with the list alone, past any cache's size.
BENCHMARK(BM_Lines)->Arg(4)->Arg(520)->Arg(kManyLines);

// What every frame does for each line whatever it shows: measure it (its
// width in the display's font, kept from the last frame while text and font
// stay), find its place and progress for the hook, copy the font, call the
// hook, and take up the font the hook leaves to see where the line reaches.
void BM_Bookkeeping(benchmark::State& state) {
  auto d = MakeDisplay(1, kWindowWidth, sdRightToLeft);
  TKinetext* k = d.k;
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
      const double done = KinetextGeometry::LinePercentDone(sdRightToLeft, width, left, lineTop,
                                                            k->LineHeight(), kWindowWidth, 193);
      TFont lineFont;
      lineFont.Assign(k->Font());
      hook(k, text, &lineFont, tsRaised, i, done);
      canvas->SetFont(&lineFont);
      benchmark::DoNotOptimize(canvas->TextHeight());
      top += k->LineHeight();
    }
  }
}
BENCHMARK(BM_Bookkeeping)->Arg(4)->Arg(kManyLines);

// Down: the block stays in the middle of the display's width, where the
// window shows the same of it whatever that width.
void WideFrames(benchmark::State& state, bool Whole) {
  auto d = MakeDisplay(4, static_cast<int>(state.range(0)), sdTopToBottom);
  d.k->SetFramesWhole(Whole);
  Frames(state, *d.k);
  state.counters["width"] = d.k->Width();
}

void BM_Window(benchmark::State& state) {
  WideFrames(state, false);
}
BENCHMARK(BM_Window)->Arg(kWindowWidth)->Arg(kWideDisplay);

void BM_Whole(benchmark::State& state) {
  WideFrames(state, true);
}
BENCHMARK(BM_Whole)->Arg(kWindowWidth)->Arg(kWideDisplay);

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
  const auto ratio = [&](const std::string& name) {
    const std::string small = name + "/" + std::to_string(kWindowWidth);
    const std::string wide = name + "/" + std::to_string(kWideDisplay);
    return t.count(small) && t.count(wide) ? t[wide] / t[small] : -1.0;
  };
  if (const double r = ratio("BM_Window"); r >= 0)
    std::printf("frame ratio in a %d px window, %d px / %d px wide display: %.2f\n", kWindowWidth,
                kWideDisplay, kWindowWidth, r);
  if (const double r = ratio("BM_Whole"); r >= 0)
    std::printf("composed whole, frame ratio %d px / %d px wide display: %.2f (areas %.1f)\n",
                kWideDisplay, kWindowWidth, r, double(kWideDisplay) / kWindowWidth);
  return 0;
}
