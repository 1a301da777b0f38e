// Content fades into the background over FadeWidth pixels at each edge that
// cuts it, along the direction of motion, and nowhere else.

#include <QtTest>

#include "framepixels.h"
#include "kinetextfade.h"
#include "tkinetext.h"

using namespace KinetextGeometry;

Q_DECLARE_METATYPE(std::vector<FadeBand>)

namespace {

// One wide solid black line on white: wider than the display, so that both side
// edges cut it while it is in the middle of its pass.
void Stage(TKinetext& k, TScrollDirection Direction, int FadeWidth, int Step) {
  k.resize(200, 80);
  k.SetColor(clWhite);
  k.Font()->SetName(QStringLiteral("DejaVu Sans"));
  k.Font()->SetHeight(-60);
  k.Font()->SetColor(clBlack);
  k.Items()->Clear();
  k.Items()->Add(QString(12, QChar(0x2588)));  // full blocks, solid black
  k.SetScrollDirection(Direction);
  k.SetSteps(20);
  k.SetCurrentStep(Step);
  k.SetFadeWidth(FadeWidth);
}

QImage FrameOf(TKinetext& k) {
  k.Paint();
  return DevicePixels(k.Buffer()->Image().convertToFormat(QImage::Format_RGB32));
}

QImage Columns(const QImage& Image, int From, int To) {
  return Image.copy(From, 0, To - From, Image.height());
}

}  // namespace

class TestFadingEdges : public QObject {
  Q_OBJECT

 private slots:
  void bands_data();
  void bands();
  void fadesWhereCut();
  void frameUnchangedWithoutFade_data();
  void frameUnchangedWithoutFade();
  void widthIsKeptInRange_data();
  void widthIsKeptInRange();
};

void TestFadingEdges::bands_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("fade");
  QTest::addColumn<QRect>("block");  // where the block stands, in a 200 x 80 display
  QTest::addColumn<std::vector<FadeBand>>("expected");
  const std::vector<FadeBand> none;
  const FadeBand left{Rect(0, 0, 30, 80), Qt::LeftEdge},
      right{Rect(170, 0, 200, 80), Qt::RightEdge};
  const FadeBand top{Rect(0, 0, 200, 30), Qt::TopEdge},
      bottom{Rect(0, 50, 200, 80), Qt::BottomEdge};
  QTest::newRow("leftward, cut on both sides")
      << int(sdRightToLeft) << 30 << QRect(-50, 10, 400, 40) << std::vector{left, right};
  QTest::newRow("leftward, entering at the right")
      << int(sdRightToLeft) << 30 << QRect(150, 10, 100, 40) << std::vector{right};
  QTest::newRow("rightward, leaving at the right")
      << int(sdLeftToRight) << 30 << QRect(120, 10, 100, 40) << std::vector{right};
  QTest::newRow("leftward, wholly inside")
      << int(sdRightToLeft) << 30 << QRect(40, 10, 100, 40) << none;
  QTest::newRow("leftward, wholly outside")
      << int(sdRightToLeft) << 30 << QRect(-150, 10, 100, 40) << none;
  QTest::newRow("leftward, cut above and below only")
      << int(sdRightToLeft) << 30 << QRect(40, -10, 100, 120) << none;
  QTest::newRow("upward, cut at the top")
      << int(sdBottomToTop) << 30 << QRect(40, -10, 100, 40) << std::vector{top};
  QTest::newRow("downward, cut on both")
      << int(sdTopToBottom) << 30 << QRect(40, -10, 100, 120) << std::vector{top, bottom};
  QTest::newRow("still, cut") << int(sdStatic) << 30 << QRect(-50, 10, 400, 40) << none;
  QTest::newRow("no fade") << int(sdRightToLeft) << 0 << QRect(-50, 10, 400, 40) << none;
  QTest::newRow("fade wider than the display")
      << int(sdRightToLeft) << 500 << QRect(-50, 10, 400, 40)
      << std::vector{FadeBand{Rect(0, 0, 200, 80), Qt::LeftEdge},
                     FadeBand{Rect(0, 0, 200, 80), Qt::RightEdge}};
  QTest::newRow("block at the far ends of int")
      << int(sdRightToLeft) << 30 << QRect(INT_MIN, 0, INT_MAX, 40) << none;
}

void TestFadingEdges::bands() {
  QFETCH(int, direction);
  QFETCH(int, fade);
  QFETCH(QRect, block);
  QFETCH(std::vector<FadeBand>, expected);
  const std::vector<FadeBand> bands =
      FadeBands(TScrollDirection(direction), fade, PointF{qreal(block.x()), qreal(block.y())},
                block.width(), block.height(), 200, 80);
  QCOMPARE(bands.size(), expected.size());
  for (std::size_t i = 0; i < bands.size(); ++i) {
    QCOMPARE(bands[i].Area.ToQRect(), expected[i].Area.ToQRect());
    QCOMPARE(bands[i].Edge, expected[i].Edge);
  }
}

// Cut on both sides: the edge columns show only the background, the text
// grows out of it over the width, and past the width the frame is the one
// without a fade.
void TestFadingEdges::fadesWhereCut() {
  TKinetext faded(nullptr), plain(nullptr);
  Stage(faded, sdRightToLeft, 40, 10);
  Stage(plain, sdRightToLeft, 0, 10);
  const QImage f = FrameOf(faded), p = FrameOf(plain);
  // Within two pixels of either edge the text has all but gone; the row
  // is about text that reaches there.
  int blackAtEdges = 0;
  for (int x : {0, 1, 198, 199})
    for (int y = 0; y < f.height(); ++y) {
      if (QColor(p.pixel(x, y)) == Qt::black) ++blackAtEdges;
      QVERIFY2(qGray(f.pixel(x, y)) >= 240, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
  QVERIFY(blackAtEdges > 0);
  QCOMPARE(Columns(f, 40, 160), Columns(p, 40, 160));
  // Halfway into the width, black comes out grey: lighter than the text,
  // darker than the ground.
  bool grey = false;
  for (int y = 0; y < f.height(); ++y) {
    if (QColor(p.pixel(20, y)) != Qt::black) continue;
    const int v = qGray(f.pixel(20, y));
    QVERIFY2(v > 60 && v < 200, qPrintable(QString::number(v)));
    grey = true;
  }
  QVERIFY(grey);
}

void TestFadingEdges::frameUnchangedWithoutFade_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("step");
  QTest::newRow("still") << int(sdStatic) << 0;
  QTest::newRow("upward, cut at the sides only") << int(sdBottomToTop) << 10;
  QTest::newRow("leftward, before it enters") << int(sdRightToLeft) << 0;
}

// Where no edge along the motion cuts the block, a fade changes nothing.
void TestFadingEdges::frameUnchangedWithoutFade() {
  QFETCH(int, direction);
  QFETCH(int, step);
  TKinetext faded(nullptr), plain(nullptr);
  Stage(faded, TScrollDirection(direction), 40, step);
  Stage(plain, TScrollDirection(direction), 0, step);
  QCOMPARE(FrameOf(faded), FrameOf(plain));
}

void TestFadingEdges::widthIsKeptInRange_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("kept");
  QTest::newRow("negative") << -5 << 0;
  QTest::newRow("least int") << INT_MIN << 0;
  QTest::newRow("within") << 24 << 24;
  QTest::newRow("the most") << 4096 << 4096;
  QTest::newRow("past the most") << INT_MAX << 4096;
}

// Every path lands in the one setter: C++ and the Qt property, each
// reporting a change once.
void TestFadingEdges::widthIsKeptInRange() {
  QFETCH(int, value);
  QFETCH(int, kept);
  TKinetext k(nullptr);
  k.SetFadeWidth(12);
  QSignalSpy changed(&k, &TKinetext::fadeWidthChanged);
  k.SetFadeWidth(value);
  QCOMPARE(k.FadeWidth(), kept);
  QTRY_COMPARE(changed.size(), 1);
  TKinetext q(nullptr);
  QVERIFY(q.setProperty("FadeWidth", value));
  QCOMPARE(q.property("FadeWidth").toInt(), kept);
}

QTEST_MAIN(TestFadingEdges)
#include "tst_fadingedges.moc"
