// A display moving by Speed on a screen of more than one device pixel per
// logical pixel stands on device pixels, not on whole logical ones: frame
// after frame its block moves by the device pixels its place says, every
// line, style copy and glyph drawn exactly that far over, and the fade at
// an edge begins as soon as the block is one device pixel past it.

#include <QtTest>

#include "densekinetext.h"
#include "framepixels.h"
#include "kinetextcomposer.h"
#include "kinetextgeometry.h"
#include "markedglyph.h"

using namespace KinetextGeometry;

namespace {

constexpr TColor kBackground = clYellow;
constexpr std::int64_t kFrameNs = 16'666'667;  // 60 frames a second

struct Scene {
  qreal ratio = 1;
  TScrollDirection direction = sdRightToLeft;
  TTextStyle style = tsRaised;
  QStringList lines{QStringLiteral("Kinetext gyp")};
  TGlyphLayout layout = glGlyphLeft;
  int fadeWidth = 0;
};

// A display of 240 x 60 (whole device pixels at every ratio here), moving
// by the test's clock at one device pixel a frame.
void Stage(TKinetext& k, const Scene& s, const std::int64_t& Clock) {
  k.resize(240, 60);
  k.SetColor(kBackground);
  k.SetScrollDirection(s.direction);
  k.SetTextStyle(s.style);
  k.SetDepth(2);
  k.SetGlyphLayout(s.layout);
  k.SetFadeWidth(s.fadeWidth);
  k.Font()->SetName(QStringLiteral("DejaVu Sans"));
  k.Font()->SetHeight(-17);
  k.Font()->SetStyle(fsBold);
  k.Font()->SetColor(clNavy);
  TStringList lines;
  for (const QString& line : s.lines) lines.Add(line);
  k.SetItems(&lines);
  TBitmap glyph;
  MakeMarkedGlyph(glyph, 24, 16);
  k.SetGlyph(&glyph);
  k.Engine()->SetClock([&Clock] { return Clock; });
  k.SetSpeed(60 / s.ratio);
  k.SetEnabled(true);
}

QImage FrameOf(TKinetext& k) {
  return DevicePixels(k.Buffer()->Image().convertToFormat(QImage::Format_RGB32));
}

// The block's top-left corner as the placement arithmetic puts it, in
// device pixels.
QPoint DevicePlaceOf(TKinetext& k, qreal Ratio) {
  const PointF at = BlockOriginAt(k.ScrollDirection(), k.Engine()->Progress(), k.Width(),
                                  k.Height(), k.ContentWidth(), k.ContentHeight(), Ratio);
  return QPoint(Nearest(at.X * Ratio), Nearest(at.Y * Ratio));
}

// A device pixel of Frame off the background outside what the composer
// says the frame drew on (its edges taken out to whole device pixels),
// which a host that shows only that part would lose; empty if none.
QString OutsideInk(const QImage& Frame, const TRect& Ink, qreal Ratio) {
  const QRect drawn =
      QRectF(QPointF(Ink.Left, Ink.Top) * Ratio, QPointF(Ink.Right, Ink.Bottom) * Ratio)
          .toAlignedRect();
  for (int y = 0; y < Frame.height(); ++y)
    for (int x = 0; x < Frame.width(); ++x)
      if (!drawn.contains(x, y) && Frame.pixel(x, y) != ToQRgb(kBackground))
        return QStringLiteral("%1 at %2,%3, drawn within %4,%5 %6x%7")
            .arg(Frame.pixel(x, y), 8, 16)
            .arg(x)
            .arg(y)
            .arg(drawn.x())
            .arg(drawn.y())
            .arg(drawn.width())
            .arg(drawn.height());
  return {};
}

// Where Now differs from Before moved by Shift device pixels, over the
// device pixels that both show; empty where it does not.
QString MovedFault(const QImage& Now, const QImage& Before, QPoint Shift) {
  const QRect frame(QPoint(0, 0), Now.size());
  const QRect both = frame & frame.translated(Shift);
  const QImage now = Now.copy(both), before = Before.copy(both.translated(-Shift));
  for (int y = 0; y < now.height(); ++y)
    for (int x = 0; x < now.width(); ++x)
      if (now.pixel(x, y) != before.pixel(x, y))
        return QStringLiteral("at %1,%2 %3, moved from %4")
            .arg(x + both.x())
            .arg(y + both.y())
            .arg(now.pixel(x, y), 8, 16)
            .arg(before.pixel(x, y), 8, 16);
  return {};
}

}  // namespace

Q_DECLARE_METATYPE(Scene)

class TestDevicePixelMotion : public QObject {
  Q_OBJECT

 private slots:
  void framesMoveByTheirDevicePixels_data();
  void framesMoveByTheirDevicePixels();
  void fadeBeginsOneDevicePixelPastTheEdge_data();
  void fadeBeginsOneDevicePixelPastTheEdge();
};

void TestDevicePixelMotion::framesMoveByTheirDevicePixels_data() {
  QTest::addColumn<Scene>("scene");
  auto row = [](const char* name, auto edit) {
    Scene s;
    edit(s);
    QTest::newRow(name) << s;
  };
  row("ratio 1, moving left", [](Scene&) {});
  row("ratio 1.5, moving left", [](Scene& s) { s.ratio = 1.5; });
  row("ratio 2, moving left", [](Scene& s) { s.ratio = 2; });
  // Two lines at a whole ratio: copied from kept pictures of them.
  row("ratio 2, two lines from kept pictures, moving right", [](Scene& s) {
    s.ratio = 2;
    s.direction = sdLeftToRight;
    s.lines = {QStringLiteral("Kinetext"), QStringLiteral("gyp \xC5ngstr\xF6m")};
    s.layout = glGlyphRight;
  });
  row("ratio 1.5, glyph above, moving down", [](Scene& s) {
    s.ratio = 1.5;
    s.direction = sdTopToBottom;
    s.layout = glGlyphTop;
    s.style = tsShaddow;
  });
  row("ratio 1.75, shadow, glyph right, moving left", [](Scene& s) {
    s.ratio = 1.75;
    s.style = tsShaddow;
    s.layout = glGlyphRight;
  });
  row("ratio 2, lowered, moving up", [](Scene& s) {
    s.ratio = 2;
    s.direction = sdBottomToTop;
    s.style = tsLowered;
  });
}

// Frame after frame over a pass, the block moves by the device pixels the
// arithmetic says, a device pixel a frame at most times: each frame is the
// last one moved by that much, wherever both show the display, and it
// draws nothing outside what the composer says it drew on.
void TestDevicePixelMotion::framesMoveByTheirDevicePixels() {
  QFETCH(Scene, scene);
  std::int64_t clock = 0;
  DenseKinetext k(scene.ratio);
  Stage(k, scene, clock);
  QCOMPARE(k.devicePixelRatioF(), scene.ratio);
  const double pass =
      PassLength(scene.direction, k.Width(), k.Height(), k.ContentWidth(), k.ContentHeight());
  // The pass's frames but the last few, before the next pass begins.
  const int frames = int(pass * scene.ratio) - 3;
  k.TimerTick(nullptr);
  QImage before = FrameOf(k);
  QPoint placed = DevicePlaceOf(k, scene.ratio);
  int singles = 0;
  for (int frame = 1; frame < frames; ++frame) {
    clock += kFrameNs;
    k.TimerTick(nullptr);
    const QImage now = FrameOf(k);
    const QPoint place = DevicePlaceOf(k, scene.ratio);
    const QPoint shift = place - placed;
    QVERIFY2(shift.manhattanLength() <= 2, qPrintable(QStringLiteral("frame %1").arg(frame)));
    if (shift.manhattanLength() == 1) ++singles;
    const QString fault = MovedFault(now, before, shift);
    QVERIFY2(fault.isEmpty(),
             qPrintable(QStringLiteral("frame %1, block at %2,%3 moved by %4,%5: %6")
                            .arg(frame)
                            .arg(place.x())
                            .arg(place.y())
                            .arg(shift.x())
                            .arg(shift.y())
                            .arg(fault)));
    const QString outside = OutsideInk(now, k.Composer()->Ink(), scene.ratio);
    QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("frame %1: %2").arg(frame).arg(outside)));
    before = now;
    placed = place;
  }
  // The row is about moves of one device pixel: most frames make one.
  QVERIFY2(singles > frames / 2, qPrintable(QString::number(singles)));
}

void TestDevicePixelMotion::fadeBeginsOneDevicePixelPastTheEdge_data() {
  QTest::addColumn<qreal>("ratio");
  QTest::newRow("ratio 1") << qreal(1);
  QTest::newRow("ratio 1.5") << qreal(1.5);
  QTest::newRow("ratio 2") << qreal(2);
}

// The block moves left, its glyph on its left side, out past the left
// edge. While it stands wholly inside, the frame is the frame without a
// fade; one device pixel out, the edge's device pixels fade into the
// background.
void TestDevicePixelMotion::fadeBeginsOneDevicePixelPastTheEdge() {
  QFETCH(qreal, ratio);
  Scene scene;
  scene.ratio = ratio;
  scene.fadeWidth = 20;
  Scene unfaded = scene;
  unfaded.fadeWidth = 0;
  std::int64_t clock = 0;
  DenseKinetext faded(ratio), plain(ratio);
  Stage(faded, scene, clock);
  Stage(plain, unfaded, clock);
  bool inside = false, out = false;
  for (int frame = 0; !out && frame < 2000; ++frame) {
    clock += kFrameNs;
    faded.TimerTick(nullptr);
    plain.TimerTick(nullptr);
    const QPoint place = DevicePlaceOf(faded, ratio);
    const QImage f = FrameOf(faded), p = FrameOf(plain);
    // At 1.5 the block's far edge may lie between device pixels.
    const double right = place.x() + faded.ContentWidth() * ratio;
    if (place.x() >= 0 && right <= f.width()) {
      inside = true;
      QCOMPARE(f, p);
    } else if (place.x() == -1) {
      out = true;
      int glyphPixels = 0;
      for (int y = 0; y < p.height(); ++y) {
        if (p.pixel(0, y) != ToQRgb(clRed)) continue;
        ++glyphPixels;
        // All but the background's colour, a fraction of a device pixel
        // into the fade.
        const QColor c(f.pixel(0, y));
        QVERIFY2(c.green() > 230, qPrintable(QStringLiteral("%1 at 0,%2").arg(c.name()).arg(y)));
      }
      QVERIFY(glyphPixels > 0);
    }
  }
  QVERIFY(inside);
  QVERIFY(out);
}

QTEST_MAIN(TestDevicePixelMotion)

#include "tst_devicepixelmotion.moc"
