// The display's placement arithmetic, checked against tables of worked
// numbers: rounding, block size, block origin, line and glyph placement and
// the percent-done values handed to the drawing hooks.

#include <QtTest>
#include <climits>
#include <cmath>
#include <limits>

#include "kinetextgeometry.h"
#include "kinetextmirror.h"

using namespace KinetextGeometry;

class TestKinetextGeometry : public QObject {
  Q_OBJECT

 private slots:
  void nearest_data();
  void nearest();
  void styleExtra_data();
  void styleExtra();
  void contentSize_data();
  void contentSize();
  void blockOrigin_data();
  void blockOrigin();
  void blockOriginAtAStepsFraction_data() { blockOrigin_data(); }
  void blockOriginAtAStepsFraction();
  void blockOriginAt_data();
  void blockOriginAt();
  void loopedPlacement_data();
  void loopedPlacement();
  void loopedPlacementOfExtremes();
  void overflows_data();
  void overflows();
  void leadingEdge_data();
  void leadingEdge();
  void lineLeft_data();
  void lineLeft();
  void lineTop_data();
  void lineTop();
  void glyphPosition_data();
  void glyphPosition();
  void linePercentDone_data();
  void linePercentDone();
  void glyphPercentDone_data();
  void glyphPercentDone();
  void mirrored_data();
  void mirrored();
  void onDevicePixels_data();
  void onDevicePixels();
};

void TestKinetextGeometry::nearest_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("expected");
  QTest::newRow("0.5 to even 0") << 0.5 << 0;
  QTest::newRow("1.5 to even 2") << 1.5 << 2;
  QTest::newRow("2.5 to even 2") << 2.5 << 2;
  QTest::newRow("-1.5 to even -2") << -1.5 << -2;
  QTest::newRow("-2.5 to even -2") << -2.5 << -2;
  QTest::newRow("2.4999 down") << 2.4999 << 2;
  QTest::newRow("201.5 to 202") << 201.5 << 202;
  QTest::newRow("200.5 to 200") << 200.5 << 200;
  QTest::newRow("NaN gives 0") << std::numeric_limits<double>::quiet_NaN() << 0;
  QTest::newRow("huge gives INT_MAX") << 1e300 << INT_MAX;
  QTest::newRow("minus infinity gives INT_MIN") << -std::numeric_limits<double>::infinity() << INT_MIN;
}

void TestKinetextGeometry::nearest() {
  QFETCH(double, value);
  QFETCH(int, expected);
  QCOMPARE(Nearest(value), expected);
}

void TestKinetextGeometry::styleExtra_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("depth");
  QTest::addColumn<int>("extra");
  QTest::newRow("normal depth 3") << int(tsNormal) << 3 << 0;
  QTest::newRow("raised depth 3") << int(tsRaised) << 3 << 6;
  QTest::newRow("lowered depth 3") << int(tsLowered) << 3 << 6;
  QTest::newRow("shadow depth 3") << int(tsShaddow) << 3 << 3;
  QTest::newRow("raised depth 0") << int(tsRaised) << 0 << 0;
}

void TestKinetextGeometry::styleExtra() {
  QFETCH(int, style);
  QFETCH(int, depth);
  QFETCH(int, extra);
  QCOMPARE(StyleExtra(TTextStyle(style), depth), extra);
}

void TestKinetextGeometry::contentSize_data() {
  QTest::addColumn<int>("layout");
  QTest::addColumn<int>("gw");
  QTest::addColumn<int>("gh");
  QTest::addColumn<int>("tw");
  QTest::addColumn<int>("th");
  QTest::addColumn<int>("spacing");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::newRow("left, spacing 4") << int(glGlyphLeft) << 100 << 60 << 80 << 64 << 4 << 184 << 64;
  QTest::newRow("left, overlapping -30") << int(glGlyphLeft) << 100 << 60 << 80 << 64 << -30 << 150 << 64;
  QTest::newRow("left, within -90") << int(glGlyphLeft) << 100 << 60 << 80 << 64 << -90 << 100 << 64;
  QTest::newRow("left, before the first -120") << int(glGlyphLeft) << 100 << 60 << 80 << 64 << -120 << 120 << 64;
  QTest::newRow("right, equal widths") << int(glGlyphRight) << 100 << 10 << 100 << 16 << 4 << 204 << 16;
  QTest::newRow("top, no lines") << int(glGlyphTop) << 20 << 12 << 0 << 0 << 4 << 20 << 16;
  QTest::newRow("top, no lines, -20") << int(glGlyphTop) << 20 << 12 << 0 << 0 << -20 << 20 << 20;
  QTest::newRow("left, no lines") << int(glGlyphLeft) << 20 << 12 << 0 << 0 << 4 << 24 << 12;
  QTest::newRow("bottom, overlapping -10") << int(glGlyphBottom) << 40 << 30 << 50 << 32 << -10 << 50 << 52;
  QTest::newRow("glyph of height 0 is absent") << int(glGlyphLeft) << 100 << 0 << 80 << 64 << 4 << 80 << 64;
  QTest::newRow("extreme spacing wraps") << int(glGlyphTop) << 20 << 12 << 10 << 10 << INT_MIN << 20 << INT_MIN;
}

void TestKinetextGeometry::contentSize() {
  QFETCH(int, layout);
  QFETCH(int, gw);
  QFETCH(int, gh);
  QFETCH(int, tw);
  QFETCH(int, th);
  QFETCH(int, spacing);
  QFETCH(int, width);
  QFETCH(int, height);
  const Size size = ContentSize(tw, th, gh > 0, gw, gh, TGlyphLayout(layout), spacing);
  QCOMPARE(size.Width, width);
  QCOMPARE(size.Height, height);
}

void TestKinetextGeometry::blockOrigin_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("step");
  QTest::addColumn<int>("steps");
  QTest::addColumn<int>("w");
  QTest::addColumn<int>("h");
  QTest::addColumn<int>("cw");
  QTest::addColumn<int>("ch");
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::newRow("right to left, step 0") << int(sdRightToLeft) << 0 << 80 << 300 << 200 << 100 << 64 << 300 << 68;
  QTest::newRow("right to left, step 80") << int(sdRightToLeft) << 80 << 80 << 300 << 200 << 100 << 64 << -100 << 68;
  QTest::newRow("right to left, step 40") << int(sdRightToLeft) << 40 << 80 << 300 << 200 << 100 << 64 << 100 << 68;
  QTest::newRow("right to left, step 20") << int(sdRightToLeft) << 20 << 80 << 300 << 200 << 100 << 64 << 200 << 68;
  QTest::newRow("left to right, half rounds to even 202") << int(sdLeftToRight) << 40 << 80 << 303 << 200 << 100 << 64 << 102 << 68;
  QTest::newRow("left to right, half rounds to even 200") << int(sdLeftToRight) << 40 << 80 << 300 << 200 << 101 << 64 << 99 << 68;
  QTest::newRow("bottom to top, step 0") << int(sdBottomToTop) << 0 << 80 << 300 << 200 << 100 << 64 << 100 << 200;
  QTest::newRow("bottom to top, last step") << int(sdBottomToTop) << 80 << 80 << 300 << 200 << 100 << 64 << 100 << -64;
  QTest::newRow("top to bottom, step 0") << int(sdTopToBottom) << 0 << 80 << 300 << 200 << 100 << 64 << 100 << -64;
  QTest::newRow("static ignores the step") << int(sdStatic) << 7 << 80 << 300 << 200 << 100 << 64 << 100 << 68;
  QTest::newRow("block wider than the control") << int(sdStatic) << 0 << 80 << 100 << 200 << 105 << 64 << -2 << 68;
  QTest::newRow("Steps 0 stands centred") << int(sdRightToLeft) << 0 << 0 << 300 << 200 << 100 << 64 << 100 << 68;
  QTest::newRow("Steps negative stands centred") << int(sdTopToBottom) << 3 << -4 << 300 << 200 << 100 << 64 << 100 << 68;
  QTest::newRow("step beyond Steps goes past the end") << int(sdRightToLeft) << 160 << 80 << 300 << 200 << 100 << 64 << -500 << 68;
}

void TestKinetextGeometry::blockOrigin() {
  QFETCH(int, direction);
  QFETCH(int, step);
  QFETCH(int, steps);
  QFETCH(int, w);
  QFETCH(int, h);
  QFETCH(int, cw);
  QFETCH(int, ch);
  QFETCH(int, x);
  QFETCH(int, y);
  const Point origin = BlockOrigin(TScrollDirection(direction), step, steps, w, h, cw, ch);
  QCOMPARE(origin.X, x);
  QCOMPARE(origin.Y, y);
}

void TestKinetextGeometry::blockOriginAtAStepsFraction() {
  // Moving by time at ratio 1, a step's fraction of the pass puts the block
  // where stepping puts it.
  QFETCH(int, direction);
  QFETCH(int, step);
  QFETCH(int, steps);
  QFETCH(int, w);
  QFETCH(int, h);
  QFETCH(int, cw);
  QFETCH(int, ch);
  QFETCH(int, x);
  QFETCH(int, y);
  if (steps <= 0 || step < 0 || step > steps) QSKIP("no fraction of a pass");
  const PointF at = BlockOriginAt(TScrollDirection(direction), double(step) / steps, w, h, cw, ch, 1);
  QCOMPARE(at.X, double(x));
  QCOMPARE(at.Y, double(y));
}

void TestKinetextGeometry::blockOriginAt_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<double>("progress");
  QTest::addColumn<double>("ratio");
  QTest::addColumn<double>("x");
  QTest::addColumn<double>("y");
  // A display of 300 x 200 with a block of 100 x 64: a pass of 400 across,
  // 264 down; the block rests at (100, 68).
  const double nan = std::numeric_limits<double>::quiet_NaN();
  QTest::newRow("right to left, a quarter") << int(sdRightToLeft) << 0.25 << 1.0 << 200.0 << 68.0;
  QTest::newRow("right to left at ratio 2 keeps the half pixel")
      << int(sdRightToLeft) << 0.25 + 0.5 / 400 << 2.0 << 199.5 << 68.0;
  QTest::newRow("right to left at ratio 1 rounds the half pixel to even")
      << int(sdRightToLeft) << 0.25 + 0.5 / 400 << 1.0 << 200.0 << 68.0;
  QTest::newRow("left to right at ratio 2, a third of a device pixel rounds down")
      << int(sdLeftToRight) << (100 + 1.0 / 6) / 400 << 2.0 << 0.0 << 68.0;
  QTest::newRow("left to right at ratio 1.5, to the nearest device pixel")
      << int(sdLeftToRight) << (100 + 0.5) / 400 << 1.5 << 2.0 / 3 << 68.0;
  QTest::newRow("top to bottom, half way") << int(sdTopToBottom) << 0.5 << 1.0 << 100.0 << 68.0;
  QTest::newRow("bottom to top at ratio 2, a quarter")
      << int(sdBottomToTop) << 0.25 + 0.5 / 264 << 2.0 << 100.0 << 133.5;
  QTest::newRow("static stays home") << int(sdStatic) << 0.3 << 2.0 << 100.0 << 68.0;
  QTest::newRow("beyond the end is the end") << int(sdRightToLeft) << 1.5 << 1.0 << -100.0 << 68.0;
  QTest::newRow("before the start is the start") << int(sdLeftToRight) << -1.0 << 1.0 << -100.0 << 68.0;
  QTest::newRow("NaN is the start") << int(sdRightToLeft) << nan << 1.0 << 300.0 << 68.0;
  QTest::newRow("a ratio of 0 is taken as 1") << int(sdRightToLeft) << 0.25 + 0.5 / 400 << 0.0 << 200.0 << 68.0;
}

void TestKinetextGeometry::blockOriginAt() {
  QFETCH(int, direction);
  QFETCH(double, progress);
  QFETCH(double, ratio);
  QFETCH(double, x);
  QFETCH(double, y);
  const PointF at = BlockOriginAt(TScrollDirection(direction), progress, 300, 200, 100, 64, ratio);
  QCOMPARE(at.X, x);
  QCOMPARE(at.Y, y);
}

void TestKinetextGeometry::loopedPlacement_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<double>("progress");
  QTest::addColumn<QSize>("display");
  QTest::addColumn<QSize>("block");
  QTest::addColumn<int>("gap");
  QTest::addColumn<double>("ratio");
  QTest::addColumn<qint64>("first");
  QTest::addColumn<qint64>("period");
  QTest::addColumn<qint64>("count");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Across a display of 200 x 50, a block 80 wide and a gap of 20: a period
  // of 100; half way a copy stands centred at 60.
  const QSize across(200, 50), wide(80, 20);
  const auto row = [](const char* name, TScrollDirection d, double progress, QSize display,
                      QSize block, int gap, double ratio, qint64 first, qint64 period,
                      qint64 count) {
    QTest::newRow(name) << int(d) << progress << display << block << gap << ratio << first << period
                        << count;
  };
  row("right to left at the start", sdRightToLeft, 0, across, wide, 20, 1, 10, 100, 2);
  row("right to left, a quarter", sdRightToLeft, 0.25, across, wide, 20, 1, -15, 100, 3);
  row("right to left, half way, a copy centred", sdRightToLeft, 0.5, across, wide, 20, 1, -40, 100,
      3);
  row("right to left at the end is the start", sdRightToLeft, 1, across, wide, 20, 1, 10, 100, 2);
  row("left to right, a quarter", sdLeftToRight, 0.25, across, wide, 20, 1, -65, 100, 3);
  row("left to right, half way, a copy centred", sdLeftToRight, 0.5, across, wide, 20, 1, -40, 100,
      3);
  // A period of 101 logical pixels is 151.5 device pixels at ratio 1.5: 152
  // whole ones, so that every copy lands on the same device pixels.
  row("right to left at ratio 1.5, an odd period to the device pixel", sdRightToLeft, 0, across,
      QSize(81, 20), 20, 1.5, 13, 152, 2);
  row("left to right at ratio 1.5, half way, centred on device pixels", sdLeftToRight, 0.5, across,
      QSize(81, 20), 20, 1.5, -63, 152, 3);
  // Down a display 60 high, a block 30 high: the width plays no part.
  row("bottom to top, half way, a copy centred", sdBottomToTop, 0.5, QSize(20, 60), QSize(500, 30),
      10, 1, -25, 40, 3);
  row("bottom to top at ratio 2, copies touching", sdBottomToTop, 0.1, QSize(20, 60),
      QSize(500, 30), 0, 2, -6, 60, 3);
  row("top to bottom at ratio 2, copies touching", sdTopToBottom, 0.1, QSize(20, 60),
      QSize(500, 30), 0, 2, -54, 60, 3);
  row("NaN is the start", sdRightToLeft, nan, across, wide, 20, 1, 10, 100, 2);
  row("a ratio of 0 is taken as 1", sdRightToLeft, 0.25, across, wide, 20, 0, -15, 100, 3);
  row("static has no copies", sdStatic, 0.3, across, wide, 20, 1, 0, 1, 0);
  row("a block of no length and no gap: a period of a pixel, no copies", sdRightToLeft, 0.3,
      QSize(10, 10), QSize(0, 0), 0, 1, 0, 1, 0);
  // Beyond 32 bits: the display lies in the gap between two copies.
  row("the widest block and the most gap at ratio 2", sdRightToLeft, 0, QSize(100, 50),
      QSize(INT_MAX, 20), 1 << 20, 2, 1048677, 4297064446, 0);
}

void TestKinetextGeometry::loopedPlacement() {
  QFETCH(int, direction);
  QFETCH(double, progress);
  QFETCH(QSize, display);
  QFETCH(QSize, block);
  QFETCH(int, gap);
  QFETCH(double, ratio);
  QFETCH(qint64, first);
  QFETCH(qint64, period);
  QFETCH(qint64, count);
  const auto place = [&](double p) {
    return LoopedPlacement(TScrollDirection(direction), p, display.width(), display.height(),
                           block.width(), block.height(), gap, ratio);
  };
  const LoopCopies copies = place(progress);
  QCOMPARE(copies.First, first);
  QCOMPARE(copies.Period, period);
  QCOMPARE(copies.Count, count);
  // The end of a period places the copies as its start: no snap at the seam.
  QCOMPARE(place(1), place(0));
}

void TestKinetextGeometry::loopedPlacementOfExtremes() {
  // Whatever the values, a period of at least a device pixel: the
  // sanitizer build sees no overflow.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int d : {int(sdRightToLeft), int(sdLeftToRight), int(sdTopToBottom), int(sdBottomToTop)})
    for (double progress : {-inf, 0.0, 0.7, inf, nan})
      for (int size : {INT_MIN, -1, 0, 1, INT_MAX})
        for (int gap : {-1, 0, 1 << 20, INT_MAX, INT_MIN})
          for (double ratio : {nan, -1.0, 1e-300, 1.25, 1e300, inf}) {
            const LoopCopies c =
                LoopedPlacement(TScrollDirection(d), progress, size, size, size, size, gap, ratio);
            QVERIFY(c.Period >= 1);
            QVERIFY(c.Count >= 0);
          }
}

void TestKinetextGeometry::overflows_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("cw");
  QTest::addColumn<int>("ch");
  QTest::addColumn<bool>("expected");
  // A display of 300 x 200.
  QTest::newRow("across, wider than the display") << int(sdRightToLeft) << 301 << 10 << true;
  QTest::newRow("across, exactly as wide") << int(sdLeftToRight) << 300 << 10 << false;
  QTest::newRow("across, taller but narrow") << int(sdRightToLeft) << 50 << 900 << false;
  QTest::newRow("down, taller than the display") << int(sdTopToBottom) << 10 << 201 << true;
  QTest::newRow("up, wider but short") << int(sdBottomToTop) << 900 << 50 << false;
  QTest::newRow("static never") << int(sdStatic) << 900 << 900 << false;
}

void TestKinetextGeometry::overflows() {
  QFETCH(int, direction);
  QFETCH(int, cw);
  QFETCH(int, ch);
  QFETCH(bool, expected);
  QCOMPARE(Overflows(TScrollDirection(direction), 300, 200, cw, ch), expected);
}

void TestKinetextGeometry::leadingEdge_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<double>("progress");
  QTest::addColumn<double>("edge");
  // The same display and block: the edge the block moves toward.
  QTest::newRow("right to left leads with its left edge") << int(sdRightToLeft) << 0.25 << 200.0;
  QTest::newRow("left to right leads with its right edge") << int(sdLeftToRight) << 0.25 << 100.0;
  QTest::newRow("top to bottom leads with its bottom edge") << int(sdTopToBottom) << 0.5 << 132.0;
  QTest::newRow("bottom to top leads with its top edge") << int(sdBottomToTop) << 0.5 << 68.0;
  QTest::newRow("right to left at the start stands at the right edge") << int(sdRightToLeft) << 0.0 << 300.0;
}

void TestKinetextGeometry::leadingEdge() {
  QFETCH(int, direction);
  QFETCH(double, progress);
  QFETCH(double, edge);
  const auto d = TScrollDirection(direction);
  QCOMPARE(LeadingEdge(d, progress, 300, 200, 100, 64), edge);
  QCOMPARE(ProgressAtLeadingEdge(d, edge, 300, 200, 100, 64), progress);
  // On a wider display and a longer block the same edge is a different
  // fraction of a longer pass, and still the same place.
  const double other = ProgressAtLeadingEdge(d, edge, 500, 300, 180, 90);
  QCOMPARE(LeadingEdge(d, other, 500, 300, 180, 90), edge);
}

void TestKinetextGeometry::lineLeft_data() {
  QTest::addColumn<int>("alignment");
  QTest::addColumn<int>("layout");
  QTest::addColumn<int>("gw");
  QTest::addColumn<int>("spacing");
  QTest::addColumn<int>("ftw");
  QTest::addColumn<int>("w");
  QTest::addColumn<int>("left");
  QTest::newRow("centre, 1 spare gives 0") << int(taCenter) << -1 << 0 << 0 << 101 << 100 << 0;
  QTest::newRow("centre, 3 spare gives 2") << int(taCenter) << -1 << 0 << 0 << 103 << 100 << 2;
  QTest::newRow("centre, 5 spare gives 2") << int(taCenter) << -1 << 0 << 0 << 105 << 100 << 2;
  QTest::newRow("centre, 7 spare gives 4") << int(taCenter) << -1 << 0 << 0 << 107 << 100 << 4;
  QTest::newRow("centre, -3 spare gives -2") << int(taCenter) << -1 << 0 << 0 << 97 << 100 << -2;
  QTest::newRow("raised depth 1 starts 1 in") << int(taCenter) << -1 << 0 << 0 << 102 << 100 << 1;
  QTest::newRow("right justified") << int(taRightJustify) << -1 << 0 << 0 << 120 << 100 << 20;
  QTest::newRow("glyph left, spacing -100") << int(taLeftJustify) << int(glGlyphLeft) << 100 << -100 << 80 << 80 << 0;
  QTest::newRow("glyph left, spacing -120") << int(taLeftJustify) << int(glGlyphLeft) << 100 << -120 << 80 << 80 << 0;
  QTest::newRow("glyph left, spacing 4") << int(taLeftJustify) << int(glGlyphLeft) << 100 << 4 << 80 << 80 << 104;
  QTest::newRow("glyph right, spacing -100") << int(taLeftJustify) << int(glGlyphRight) << 100 << -100 << 80 << 80 << 20;
  QTest::newRow("glyph right, spacing -80") << int(taLeftJustify) << int(glGlyphRight) << 100 << -80 << 80 << 80 << 0;
  QTest::newRow("glyph top wider than text") << int(taLeftJustify) << int(glGlyphTop) << 100 << 4 << 81 << 81 << 9;
  QTest::newRow("glyph top narrower than text") << int(taLeftJustify) << int(glGlyphTop) << 20 << 4 << 100 << 100 << 0;
}

void TestKinetextGeometry::lineLeft() {
  QFETCH(int, alignment);
  QFETCH(int, layout);
  QFETCH(int, gw);
  QFETCH(int, spacing);
  QFETCH(int, ftw);
  QFETCH(int, w);
  QFETCH(int, left);
  TextPlacement p;
  p.GlyphPresent = layout >= 0;
  p.Layout = TGlyphLayout(std::max(layout, 0));
  p.GlyphWidth = gw;
  p.GlyphHeight = layout >= 0 ? 12 : 0;
  p.Spacing = spacing;
  p.TextWidth = ftw;
  p.TextHeight = 16;
  p.Alignment = TTextAlignment(alignment);
  QCOMPARE(LineLeft(p, w, 0), left);
  QCOMPARE(LineLeft(p, w, 10), left + 10);
}

void TestKinetextGeometry::lineTop_data() {
  QTest::addColumn<int>("layout");
  QTest::addColumn<int>("gh");
  QTest::addColumn<int>("th");
  QTest::addColumn<int>("spacing");
  QTest::addColumn<int>("shift");
  QTest::newRow("top, -60 no shift") << int(glGlyphTop) << 60 << 32 << -60 << 0;
  QTest::newRow("top, -59 shifts 1") << int(glGlyphTop) << 60 << 32 << -59 << 1;
  QTest::newRow("top, 4 shifts 64") << int(glGlyphTop) << 60 << 32 << 4 << 64;
  QTest::newRow("bottom, -40 shifts 8") << int(glGlyphBottom) << 60 << 32 << -40 << 8;
  QTest::newRow("bottom, -32 no shift") << int(glGlyphBottom) << 60 << 32 << -32 << 0;
  QTest::newRow("left, text taller no shift") << int(glGlyphLeft) << 12 << 32 << 4 << 0;
  QTest::newRow("left, glyph taller centres text") << int(glGlyphLeft) << 60 << 32 << 4 << 14;
}

void TestKinetextGeometry::lineTop() {
  QFETCH(int, layout);
  QFETCH(int, gh);
  QFETCH(int, th);
  QFETCH(int, spacing);
  QFETCH(int, shift);
  TextPlacement p;
  p.GlyphPresent = true;
  p.Layout = TGlyphLayout(layout);
  p.GlyphWidth = 40;
  p.GlyphHeight = gh;
  p.Spacing = spacing;
  p.TextWidth = 80;
  p.TextHeight = th;
  QCOMPARE(LineTop(p, 100), 100 + shift);
  p.GlyphPresent = false;
  QCOMPARE(LineTop(p, 100), 100);
}

void TestKinetextGeometry::glyphPosition_data() {
  QTest::addColumn<int>("layout");
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("top");
  QTest::addColumn<int>("gw");
  QTest::addColumn<int>("gh");
  QTest::addColumn<int>("cw");
  QTest::addColumn<int>("ch");
  QTest::addColumn<int>("spacing");
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::newRow("left, spacing 4") << int(glGlyphLeft) << 10 << 20 << 100 << 60 << 184 << 64 << 4 << 10 << 22;
  QTest::newRow("left, spacing -120") << int(glGlyphLeft) << 10 << 20 << 100 << 60 << 120 << 64 << -120 << 30 << 22;
  QTest::newRow("right, spacing 14") << int(glGlyphRight) << 0 << 0 << 20 << 12 << 114 << 16 << 14 << 94 << 2;
  QTest::newRow("right, spacing -30") << int(glGlyphRight) << 0 << 0 << 20 << 12 << 80 << 16 << -30 << 50 << 2;
  QTest::newRow("top, spacing -20") << int(glGlyphTop) << 0 << 0 << 20 << 12 << 100 << 20 << -20 << 40 << 8;
  QTest::newRow("bottom, spacing -10") << int(glGlyphBottom) << 0 << 0 << 40 << 30 << 50 << 52 << -10 << 5 << 22;
}

void TestKinetextGeometry::glyphPosition() {
  QFETCH(int, layout);
  QFETCH(int, left);
  QFETCH(int, top);
  QFETCH(int, gw);
  QFETCH(int, gh);
  QFETCH(int, cw);
  QFETCH(int, ch);
  QFETCH(int, spacing);
  QFETCH(int, x);
  QFETCH(int, y);
  const Point at = GlyphPosition(TGlyphLayout(layout), left, top, gw, gh, cw, ch, spacing);
  QCOMPARE(at.X, x);
  QCOMPARE(at.Y, y);
}

void TestKinetextGeometry::linePercentDone_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("w");
  QTest::addColumn<int>("l");
  QTest::addColumn<int>("t");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("percent");
  QTest::newRow("right to left, L 300") << int(sdRightToLeft) << 100 << 300 << 0 << 300 << 200 << 25;
  QTest::newRow("right to left, L 100") << int(sdRightToLeft) << 100 << 100 << 0 << 300 << 200 << 75;
  QTest::newRow("right to left, L -100") << int(sdRightToLeft) << 100 << -100 << 0 << 300 << 200 << 125;
  QTest::newRow("left to right, L -100") << int(sdLeftToRight) << 100 << -100 << 0 << 300 << 200 << 0;
  QTest::newRow("left to right, L 300") << int(sdLeftToRight) << 100 << 300 << 0 << 300 << 200 << 100;
  QTest::newRow("bottom to top, t 200") << int(sdBottomToTop) << 100 << 0 << 200 << 300 << 200 << 0;
  QTest::newRow("bottom to top, t 150") << int(sdBottomToTop) << 100 << 0 << 150 << 300 << 200 << 25;
  QTest::newRow("bottom to top, t 199") << int(sdBottomToTop) << 100 << 0 << 199 << 300 << 200 << 1;
  QTest::newRow("bottom to top, t 0") << int(sdBottomToTop) << 100 << 0 << 0 << 300 << 200 << 100;
  QTest::newRow("bottom to top, t -1") << int(sdBottomToTop) << 100 << 0 << -1 << 300 << 200 << 100;
  QTest::newRow("bottom to top, t -16") << int(sdBottomToTop) << 100 << 0 << -16 << 300 << 200 << 108;
  QTest::newRow("top to bottom, t -16") << int(sdTopToBottom) << 100 << 0 << -16 << 300 << 200 << 0;
  QTest::newRow("top to bottom, t 92") << int(sdTopToBottom) << 100 << 0 << 92 << 300 << 200 << 50;
  QTest::newRow("static, t 200") << int(sdStatic) << 100 << 0 << 200 << 300 << 200 << 100;
  QTest::newRow("zero width and empty line") << int(sdRightToLeft) << 0 << 0 << 0 << 0 << 200 << 0;
  QTest::newRow("zero height, bottom to top") << int(sdBottomToTop) << 100 << 0 << 10 << 300 << 0 << 100;
}

void TestKinetextGeometry::linePercentDone() {
  QFETCH(int, direction);
  QFETCH(int, w);
  QFETCH(int, l);
  QFETCH(int, t);
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(int, percent);
  QCOMPARE(LinePercentDone(TScrollDirection(direction), w, l, t, 16, width, height), percent);
}

void TestKinetextGeometry::glyphPercentDone_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("gx");
  QTest::addColumn<int>("gy");
  QTest::addColumn<int>("gw");
  QTest::addColumn<int>("gh");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("percent");
  QTest::newRow("right to left, gx 300") << int(sdRightToLeft) << 300 << 0 << 100 << 60 << 200 << 0;
  QTest::newRow("right to left, gx 100") << int(sdRightToLeft) << 100 << 0 << 100 << 60 << 200 << 50;
  QTest::newRow("right to left, gx -100") << int(sdRightToLeft) << -100 << 0 << 100 << 60 << 200 << 100;
  QTest::newRow("bottom to top, gy 200") << int(sdBottomToTop) << 0 << 200 << 100 << 60 << 200 << 0;
  QTest::newRow("bottom to top, gy 70") << int(sdBottomToTop) << 0 << 70 << 100 << 60 << 200 << 50;
  QTest::newRow("bottom to top, gy -60") << int(sdBottomToTop) << 0 << -60 << 100 << 60 << 200 << 100;
  QTest::newRow("static, height 57") << int(sdStatic) << 0 << 3 << 20 << 12 << 57 << 21;
  QTest::newRow("left to right, gx -100") << int(sdLeftToRight) << -100 << 0 << 100 << 60 << 200 << 0;
}

void TestKinetextGeometry::glyphPercentDone() {
  QFETCH(int, direction);
  QFETCH(int, gx);
  QFETCH(int, gy);
  QFETCH(int, gw);
  QFETCH(int, gh);
  QFETCH(int, height);
  QFETCH(int, percent);
  QCOMPARE(GlyphPercentDone(TScrollDirection(direction), gx, gy, gw, gh, 300, height), percent);
}

QTEST_APPLESS_MAIN(TestKinetextGeometry)
// What a display laid out right to left shows for each stored value, and
// that a display laid out left to right shows every value as stored.
void TestKinetextGeometry::mirrored_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("layout");
  QTest::addColumn<int>("alignment");
  QTest::addColumn<int>("shownDirection");
  QTest::addColumn<int>("shownLayout");
  QTest::addColumn<int>("shownAlignment");
  QTest::newRow("leftward, glyph left, left-justified")
      << int(sdRightToLeft) << int(glGlyphLeft) << int(taLeftJustify) << int(sdLeftToRight)
      << int(glGlyphRight) << int(taRightJustify);
  QTest::newRow("rightward, glyph right, right-justified")
      << int(sdLeftToRight) << int(glGlyphRight) << int(taRightJustify) << int(sdRightToLeft)
      << int(glGlyphLeft) << int(taLeftJustify);
  QTest::newRow("downward, glyph on top, centred")
      << int(sdTopToBottom) << int(glGlyphTop) << int(taCenter) << int(sdTopToBottom)
      << int(glGlyphTop) << int(taCenter);
  QTest::newRow("upward, glyph below") << int(sdBottomToTop) << int(glGlyphBottom) << int(taCenter)
                                       << int(sdBottomToTop) << int(glGlyphBottom) << int(taCenter);
  QTest::newRow("still") << int(sdStatic) << int(glGlyphLeft) << int(taCenter) << int(sdStatic)
                         << int(glGlyphRight) << int(taCenter);
}

void TestKinetextGeometry::mirrored() {
  QFETCH(int, direction);
  QFETCH(int, layout);
  QFETCH(int, alignment);
  QFETCH(int, shownDirection);
  QFETCH(int, shownLayout);
  QFETCH(int, shownAlignment);
  QCOMPARE(int(Mirrored(TScrollDirection(direction), true)), shownDirection);
  QCOMPARE(int(Mirrored(TGlyphLayout(layout), true)), shownLayout);
  QCOMPARE(int(Mirrored(TTextAlignment(alignment), true)), shownAlignment);
  QCOMPARE(int(Mirrored(TScrollDirection(direction), false)), direction);
  QCOMPARE(int(Mirrored(TGlyphLayout(layout), false)), layout);
  QCOMPARE(int(Mirrored(TTextAlignment(alignment), false)), alignment);
}

void TestKinetextGeometry::onDevicePixels_data() {
  QTest::addColumn<double>("x");
  QTest::addColumn<double>("y");
  QTest::addColumn<double>("ratio");
  QTest::addColumn<QPoint>("whole");
  QTest::addColumn<QPointF>("offset");  // device pixels
  const double nan = std::numeric_limits<double>::quiet_NaN();
  QTest::newRow("whole pixels at ratio 1") << 7.0 << -3.0 << 1.0 << QPoint(7, -3) << QPointF(0, 0);
  QTest::newRow("whole pixels at ratio 2") << 7.0 << -3.0 << 2.0 << QPoint(7, -3) << QPointF(0, 0);
  QTest::newRow("whole pixels at ratio 1.5") << 2.0 << 4.0 << 1.5 << QPoint(2, 4) << QPointF(0, 0);
  // As a step places the block: between device pixels, where it was.
  QTest::newRow("odd whole pixels at ratio 1.5 stay between device pixels")
      << 1.0 << -3.0 << 1.5 << QPoint(1, -3) << QPointF(0, 0);
  // Halves go to the even whole pixel, as the block's place rounds them.
  QTest::newRow("a half at ratio 2, even below")
      << 10.5 << 0.0 << 2.0 << QPoint(10, 0) << QPointF(1, 0);
  QTest::newRow("a half at ratio 2, even above")
      << 11.5 << 0.0 << 2.0 << QPoint(12, 0) << QPointF(-1, 0);
  QTest::newRow("a device pixel past the left edge at ratio 2")
      << -0.5 << 68.0 << 2.0 << QPoint(0, 68) << QPointF(-1, 0);
  QTest::newRow("a half down at ratio 2")
      << 3.0 << 133.5 << 2.0 << QPoint(3, 134) << QPointF(0, -1);
  // At 1.5 a whole logical pixel is a device pixel and a half: a place
  // lands half a device pixel off the nearest.
  QTest::newRow("one device pixel at ratio 1.5")
      << 2.0 / 3 << 0.0 << 1.5 << QPoint(1, 0) << QPointF(-0.5, 0);
  QTest::newRow("two device pixels at ratio 1.5")
      << 4.0 / 3 << 0.0 << 1.5 << QPoint(1, 0) << QPointF(0.5, 0);
  QTest::newRow("between device pixels at ratio 1.5, to the nearest")
      << 0.7 << 0.0 << 1.5 << QPoint(1, 0) << QPointF(-0.5, 0);
  QTest::newRow("a quarter device pixel at ratio 4 rounds away")
      << 5.0 + 1.0 / 16 << 0.0 << 4.0 << QPoint(5, 0) << QPointF(0, 0);
  QTest::newRow("three device pixels at ratio 4")
      << 5.0 - 3.0 / 4 << 0.0 << 4.0 << QPoint(4, 0) << QPointF(1, 0);
  QTest::newRow("a whole pixel at ratio 1.1, missed by a rounding error")
      << 10.0 << 0.0 << 1.1 << QPoint(10, 0) << QPointF(0, 0);
  QTest::newRow("NaN is 0") << nan << nan << 2.0 << QPoint(0, 0) << QPointF(0, 0);
  QTest::newRow("a ratio of 0 is taken as 1")
      << 10.4 << 0.0 << 0.0 << QPoint(10, 0) << QPointF(0, 0);
  // Taken to the int range's ends, device pixels INT_MAX and INT_MIN.
  QTest::newRow("beyond the int range")
      << 1e12 << -1e12 << 2.0 << QPoint(INT_MAX / 2 + 1, INT_MIN / 2) << QPointF(-1, 0);
}

void TestKinetextGeometry::onDevicePixels() {
  QFETCH(double, x);
  QFETCH(double, y);
  QFETCH(double, ratio);
  QFETCH(QPoint, whole);
  QFETCH(QPointF, offset);
  const DevicePlace place = OnDevicePixels({x, y}, ratio);
  QCOMPARE(QPoint(place.Whole.X, place.Whole.Y), whole);
  QCOMPARE(place.Offset.X, offset.x());
  QCOMPARE(place.Offset.Y, offset.y());
}

#include "tst_kinetextgeometry.moc"
