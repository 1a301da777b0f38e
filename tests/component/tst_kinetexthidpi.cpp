// Frames on a screen of device pixel ratio 2: the same logical picture with
// the text drawn at full resolution and the bitmaps scaled pixel for pixel;
// the geometry, the measurements and the hook calls as on a plain screen.

#include <QApplication>
#include <QPalette>
#include <QtTest>

#include "framepixels.h"
#include "kinetextgeometry.h"
#include "markedglyph.h"
#include "probekinetext.h"

namespace {

constexpr int kRatio = 2;  // the screen's, set before the application starts
constexpr TColor kBackground = clYellow;

// A display that composes as it would on a screen of ratio 1, for comparison.
class PlainKinetext : public ProbeKinetext {
 public:
  using ProbeKinetext::ProbeKinetext;

 protected:
  int metric(PaintDeviceMetric Metric) const override {
    if (Metric == PdmDevicePixelRatio) return 1;
    if (Metric == PdmDevicePixelRatioScaled) return static_cast<int>(devicePixelRatioFScale());
    return ProbeKinetext::metric(Metric);
  }
};

struct Scene {
  TScrollDirection direction = sdStatic;
  int step = 0;
  TGlyphLayout layout = glGlyphLeft;
  TTextStyle style = tsNormal;
  int depth = 1;
  bool glyph = true;
};

// One line in a large black font on a yellow ground, the glyph beside it,
// and a glyph hook that draws a shape on the frame's copy.
void Stage(TKinetext& k, const Scene& scene) {
  k.SetScrollDirection(scene.direction);
  k.SetColor(kBackground);
  k.Font()->SetSize(28);
  k.Font()->SetStyle(fsBold);
  k.Items()->SetStrings(0, QStringLiteral("Hi"));
  k.SetTextStyle(scene.style);
  k.SetDepth(scene.depth);
  k.SetGlyphLayout(scene.layout);
  if (scene.glyph) {
    TBitmap glyph;
    MakeMarkedGlyph(glyph, 24, 16);
    k.SetGlyph(&glyph);
  }
  k.SetOnDrawGlyph([](TObject*, TBitmap* copy, double) {
    copy->Canvas()->Brush()->SetColor(clLime);
    copy->Canvas()->Pen()->SetColor(clNavy);
    copy->Canvas()->Ellipse(2, 2, 11, 9);
  });
  k.SetCurrentStep(scene.step);
}

QImage Frame(TKinetext& k) {
  k.Paint();
  return k.Buffer()->Image();
}

// The glyph's rectangle in a frame: every pixel of it but the see-through
// corner is red, blue or part of the hook's shape.
QRect GlyphArea(const QImage& frame) {
  return Bounds(PixelsOf(frame, clRed) | PixelsOf(frame, clBlue));
}

QRect Scaled(const QRect& r, int ratio) {
  return QRect(r.topLeft() * ratio, r.size() * ratio);
}

QString Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// One scene on a display at the screen's ratio and on a plain one.
struct ScenePair {
  explicit ScenePair(const Scene& scene) {
    Stage(dense, scene);
    Stage(plain, scene);
    denseFrame = Frame(dense);
    plainFrame = Frame(plain);
  }

  // The black text of the dense frame within a few device pixels of twice
  // its place on the plain one; empty when it is, else what is wrong.
  QString InkMisplaced() const {
    const QRect plainInk = Bounds(PixelsOf(plainFrame, clBlack));
    if (plainInk.isEmpty()) return QStringLiteral("no text on the plain frame");
    const QRect denseInk = Bounds(PixelsOf(denseFrame, clBlack));
    const QRect expected = Scaled(plainInk, kRatio);
    constexpr int kSlack = 3;
    if (std::abs(denseInk.left() - expected.left()) <= kSlack &&
        std::abs(denseInk.top() - expected.top()) <= kSlack &&
        std::abs(denseInk.right() - expected.right()) <= kSlack &&
        std::abs(denseInk.bottom() - expected.bottom()) <= kSlack)
      return {};
    return QStringLiteral("ink at %1, twice the plain place is %2")
        .arg(Describe(denseInk), Describe(expected));
  }

  ProbeKinetext dense{nullptr};
  PlainKinetext plain{nullptr};
  QImage denseFrame;
  QImage plainFrame;
};

}  // namespace

class TestKinetextHiDpi : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void frameTakesTheScreensRatio();
  void textGainsDetail_data();
  void textGainsDetail();
  void blockAndGlyphLandAtTwice_data();
  void blockAndGlyphLandAtTwice();
  void hooksSeeWhatTheySeeOnAPlainScreen();
  void screenShowsTheDenseFrame();
  void keptLinePicturesMatchFreshFrames_data();
  void keptLinePicturesMatchFreshFrames();
};

void TestKinetextHiDpi::initTestCase() {
  QCOMPARE(qApp->devicePixelRatio(), qreal(kRatio));
  TFont::SetAntialiasing(false);  // text in one exact colour
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
  QApplication::setPalette(palette);
}

void TestKinetextHiDpi::frameTakesTheScreensRatio() {
  ProbeKinetext dense(nullptr);
  PlainKinetext plain(nullptr);
  for (TKinetext* k : {static_cast<TKinetext*>(&dense), static_cast<TKinetext*>(&plain)}) {
    k->resize(310, 190);
    Stage(*k, {});
  }
  const QImage denseFrame = Frame(dense);
  QCOMPARE(denseFrame.devicePixelRatio(), qreal(kRatio));
  QCOMPARE(denseFrame.size(), QSize(620, 380));
  QCOMPARE(dense.Buffer()->Width(), 310);
  const QImage plainFrame = Frame(plain);
  QCOMPARE(plainFrame.devicePixelRatio(), qreal(1));
  QCOMPARE(plainFrame.size(), QSize(310, 190));
}

void TestKinetextHiDpi::textGainsDetail_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("depth");
  QTest::newRow("normal") << int(tsNormal) << 1;
  QTest::newRow("raised depth 2") << int(tsRaised) << 2;
  QTest::newRow("shadow depth 3") << int(tsShaddow) << 3;
}

// Pixel doubling leaves every 2 x 2 block one colour; text drawn at full
// resolution has edges that cut through blocks. The text still stands where
// twice its logical place is.
void TestKinetextHiDpi::textGainsDetail() {
  QFETCH(int, style);
  QFETCH(int, depth);
  Scene scene;
  scene.style = TTextStyle(style);
  scene.depth = depth;
  scene.glyph = false;
  const ScenePair frames(scene);

  QVERIFY(PixelsOf(frames.plainFrame, clBlack).size() > 100);
  QCOMPARE(MixedBlocks(BlownUp(frames.plainFrame, frames.plainFrame.rect(), kRatio), kRatio), 0);
  const int mixed = MixedBlocks(frames.denseFrame, kRatio);  // a pixel-doubled frame has none
  QVERIFY2(mixed > 40, qPrintable(QStringLiteral("%1 mixed blocks").arg(mixed)));
  const QString misplaced = frames.InkMisplaced();
  QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
}

void TestKinetextHiDpi::blockAndGlyphLandAtTwice_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("step");
  QTest::addColumn<int>("layout");
  QTest::newRow("still, glyph left") << int(sdStatic) << 0 << int(glGlyphLeft);
  QTest::newRow("right to left at step 45, glyph right")
      << int(sdRightToLeft) << 45 << int(glGlyphRight);
  QTest::newRow("left to right at step 35, glyph top")
      << int(sdLeftToRight) << 35 << int(glGlyphTop);
  QTest::newRow("bottom to top at step 40, glyph bottom")
      << int(sdBottomToTop) << 40 << int(glGlyphBottom);
  QTest::newRow("top to bottom at step 44, glyph left")
      << int(sdTopToBottom) << 44 << int(glGlyphLeft);
}

void TestKinetextHiDpi::blockAndGlyphLandAtTwice() {
  QFETCH(int, direction);
  QFETCH(int, step);
  QFETCH(int, layout);
  Scene scene;
  scene.direction = TScrollDirection(direction);
  scene.step = step;
  scene.layout = TGlyphLayout(layout);
  const ScenePair frames(scene);
  const PlainKinetext& plain = frames.plain;
  const ProbeKinetext& dense = frames.dense;

  // Measured in logical pixels alike.
  QCOMPARE(dense.LineHeight(), plain.LineHeight());
  QCOMPARE(dense.TextWidth(), plain.TextWidth());
  QCOMPARE(dense.ContentWidth(), plain.ContentWidth());
  QCOMPARE(dense.ContentHeight(), plain.ContentHeight());
  QCOMPARE(dense.HomeLeft(), plain.HomeLeft());
  QCOMPARE(dense.HomeTop(), plain.HomeTop());

  // The glyph where the arithmetic puts it, wholly in view...
  const KinetextGeometry::Point origin = KinetextGeometry::BlockOrigin(
      plain.ScrollDirection(), plain.CurrentStep(), plain.Steps(), plain.Width(), plain.Height(),
      plain.ContentWidth(), plain.ContentHeight());
  const KinetextGeometry::Point at =
      KinetextGeometry::GlyphPosition(plain.GlyphLayout(), origin.X, origin.Y, 24, 16,
                                      plain.ContentWidth(), plain.ContentHeight(), plain.Spacing());
  const QRect glyph(at.X, at.Y, 24, 16);
  QCOMPARE(GlyphArea(frames.plainFrame), glyph);
  // ...and at twice that place on the dense frame, blown up pixel for pixel,
  // the hook's shape included.
  QCOMPARE(GlyphArea(frames.denseFrame), Scaled(glyph, kRatio));
  QCOMPARE(DenseArea(frames.denseFrame, glyph, kRatio), BlownUp(frames.plainFrame, glyph, kRatio));
  QCOMPARE(FromQRgb(frames.denseFrame.pixel(Scaled(glyph, kRatio).bottomLeft())), kBackground);

  // The text beside it lands at twice its place too.
  const QString misplaced = frames.InkMisplaced();
  QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
}

// The hooks get the same calls with the same values, and the glyph's copy
// at its logical size: what a handler computes from it does not depend on
// the screen.
void TestKinetextHiDpi::hooksSeeWhatTheySeeOnAPlainScreen() {
  auto run = [](TKinetext& k) {
    QStringList calls;
    Scene scene;
    scene.direction = sdRightToLeft;
    Stage(k, scene);
    k.Items()->Add(QStringLiteral("second line"));
    k.SetOnDrawTextLine(
        [&](TObject*, QString& text, TFont* font, TTextStyle style, int index, double percent) {
          calls << QStringLiteral("line %1 '%2' %3 px, style %4, %5%")
                       .arg(index)
                       .arg(text)
                       .arg(font->Height())
                       .arg(int(style))
                       .arg(percent);
        });
    k.SetOnDrawGlyph([&](TObject*, TBitmap* copy, double percent) {
      calls << QStringLiteral("glyph %1x%2, image %3x%4 at ratio %5, %6%")
                   .arg(copy->Width())
                   .arg(copy->Height())
                   .arg(copy->Image().width())
                   .arg(copy->Image().height())
                   .arg(copy->Image().devicePixelRatio())
                   .arg(percent);
    });
    for (int step : {10, 40, 70}) k.SetCurrentStep(step);
    return calls;
  };
  ProbeKinetext dense(nullptr);
  PlainKinetext plain(nullptr);
  const QStringList denseCalls = run(dense);
  QCOMPARE(denseCalls.size(), 9);
  QVERIFY(denseCalls.contains(QStringLiteral("glyph 24x16, image 24x16 at ratio 1, 82%")));
  QCOMPARE(denseCalls, run(plain));
  QCOMPARE(dense.Glyph()->Image().size(), QSize(24, 16));  // the stored glyph stays plain
}

// What reaches the screen is the dense frame, device pixel for device pixel.
void TestKinetextHiDpi::screenShowsTheDenseFrame() {
  ProbeKinetext k(nullptr);
  Stage(k, {});
  k.show();
  QVERIFY(QTest::qWaitForWindowExposed(&k));
  QCoreApplication::processEvents();
  const QImage onScreen = k.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(onScreen.devicePixelRatio(), qreal(kRatio));
  QCOMPARE(DevicePixels(onScreen), DevicePixels(k.Buffer()->Image()));
}

int main(int argc, char* argv[]) {
  // A screen of twice the density, as on most laptops.
  qputenv("QT_SCALE_FACTOR", QByteArray::number(kRatio));
  QApplication app(argc, argv);
  TestKinetextHiDpi test;
  return QTest::qExec(&test, argc, argv);
}

// A display copies the pictures of lines it has drawn before; at this ratio
// too they must land on the device pixels a fresh drawing covers.
void TestKinetextHiDpi::keptLinePicturesMatchFreshFrames_data() {
  QTest::addColumn<bool>("smoothed");
  QTest::newRow("sharp text") << false;
  QTest::newRow("smoothed text") << true;
}

void TestKinetextHiDpi::keptLinePicturesMatchFreshFrames() {
  QFETCH(bool, smoothed);
  TFont::SetAntialiasing(smoothed);
  const auto restore = qScopeGuard([] { TFont::SetAntialiasing(false); });
  Scene scene;
  scene.direction = sdRightToLeft;
  scene.style = tsRaised;
  scene.depth = 2;
  scene.step = 30;
  ProbeKinetext kept(nullptr);
  Stage(kept, scene);
  kept.Paint();  // the second drawing of each line keeps its picture
  kept.SetCurrentStep(37);
  ProbeKinetext fresh(nullptr);
  scene.step = 37;
  Stage(fresh, scene);
  QCOMPARE(kept.Buffer()->Image().devicePixelRatio(), qreal(kRatio));
  QVERIFY(kept.Buffer()->Image() == fresh.Buffer()->Image());
}

#include "tst_kinetexthidpi.moc"
