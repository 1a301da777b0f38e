// How closely a display moving by Speed follows the clock, as drawn.
//
// A display moving right to left is driven by a clock of its own at 60
// frames a second for 10 s, at device pixel ratios 1 and 2 (and 1.5
// besides), with texts of 10 and 1,000 characters. A solid glyph leads the
// block, and its left edge is found in each composed frame's pixels.
// Printed for each case:
//  - the largest distance, in device pixels, between that edge and where
//    Speed x the time elapsed puts it (goal: 1 at most);
//  - the largest deviation of the edge's move from one frame to the next
//    from Speed / the frame rate (goal: 1 at most).
// Exits 1 when a figure misses its goal. Run by hand:
//   build/default/bench/bench_motionaccuracy

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "densekinetext.h"

namespace {

constexpr int kWidth = 1200;  // logical pixels: the edge stays in view for 12 s
constexpr int kHeight = 40;
constexpr double kSpeed = 97.0;  // logical pixels a second: no whole pixels a frame
constexpr int kFramesPerSecond = 60;
constexpr int kSeconds = 10;
constexpr double kGoal = 1.0;  // device pixels
constexpr QRgb kGlyphColour = 0xFFFF0000;

struct Figures {
  double edgeError = 0;  // device pixels, largest
  double moveError = 0;  // device pixels, largest
  int framesWithoutEdge = 0;
};

// A solid red glyph: the block's left edge, since it stands first.
void SetGlyph(TKinetext& k) {
  TBitmap glyph;
  glyph.SetWidth(6);
  glyph.SetHeight(20);
  glyph.Canvas()->Brush()->SetColor(clRed);
  glyph.Canvas()->FillRect(Rect(0, 0, 6, 20));
  k.SetGlyph(&glyph);
  k.SetGlyphTransparent(false);
  k.SetGlyphLayout(glGlyphLeft);
}

// The leftmost device column holding the glyph's colour, from the frame's
// pixels; none when the glyph is out of view.
std::optional<int> GlyphLeft(const QImage& Frame) {
  for (int x = 0; x < Frame.width(); ++x)
    for (int y = 0; y < Frame.height(); ++y)
      if (Frame.pixel(x, y) == kGlyphColour) return x;
  return std::nullopt;
}

Figures Measure(qreal Ratio, int Characters) {
  std::int64_t clock = 0;  // nanoseconds
  DenseKinetext k(Ratio);
  k.resize(kWidth, kHeight);
  k.SetFramesWhole(true);  // wider than the test platform's screen
  k.SetColor(clWhite);
  k.Font()->SetName(QStringLiteral("DejaVu Sans"));
  k.Font()->SetHeight(-16);
  k.Font()->SetColor(clBlack);
  k.Items()->Clear();
  k.Items()->Add(QStringLiteral("Kinetext, ").repeated(Characters / 10));
  SetGlyph(k);
  k.SetScrollDirection(sdRightToLeft);
  k.Engine()->SetClock([&clock] { return clock; });
  k.SetSpeed(kSpeed);
  k.SetEnabled(true);
  Figures figures;
  std::optional<double> lastEdge;
  const int frames = kFramesPerSecond * kSeconds;
  for (int frame = 1; frame <= frames; ++frame) {
    clock = std::int64_t(frame) * 1'000'000'000 / kFramesPerSecond;
    k.TimerTick(nullptr);
    const std::optional<int> left = GlyphLeft(k.Buffer()->Image());
    if (!left) {
      ++figures.framesWithoutEdge;
      lastEdge.reset();
      continue;
    }
    // The block starts just outside the right edge and comes in at Speed.
    const double expected = (kWidth - kSpeed * double(clock) / 1e9) * Ratio;
    figures.edgeError = std::max(figures.edgeError, std::abs(*left - expected));
    if (lastEdge)
      figures.moveError = std::max(
          figures.moveError, std::abs((*lastEdge - *left) - kSpeed / kFramesPerSecond * Ratio));
    lastEdge = *left;
  }
  return figures;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  bool met = true;
  std::printf("%d x %d display, right to left at %.0f px/s, %d frames/s for %d s\n", kWidth,
              kHeight, kSpeed, kFramesPerSecond, kSeconds);
  std::printf("%-6s %-11s %-28s %-28s\n", "ratio", "characters", "edge from Speed x time (dp)",
              "move from Speed / rate (dp)");
  for (qreal ratio : {1.0, 1.5, 2.0})
    for (int characters : {10, 1000}) {
      const Figures f = Measure(ratio, characters);
      const bool ok = f.edgeError <= kGoal && f.moveError <= kGoal && f.framesWithoutEdge == 0;
      met = met && ok;
      std::printf("%-6.1f %-11d %-28.3f %-28.3f %s\n", ratio, characters, f.edgeError, f.moveError,
                  ok ? "within the goal" : "MISSES THE GOAL");
      if (f.framesWithoutEdge)
        std::printf("       the edge was out of view in %d frames\n", f.framesWithoutEdge);
    }
  return met ? 0 : 1;
}
