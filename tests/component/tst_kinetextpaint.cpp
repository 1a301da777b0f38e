// Composed frames checked pixel by pixel where the display fixes the pixels:
// stacking order, glyph transparency, the style passes, what the drawing
// hooks may change, and what happens when a hook throws.

#include <QApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <QtTest>

#include "framepixels.h"
#include "probekinetext.h"
#include "errorhandler.h"

namespace {

constexpr TColor kBackground = clYellow;

QSet<QPoint> Shifted(const QSet<QPoint>& points, QPoint by) {
  QSet<QPoint> moved;
  for (const QPoint& p : points) moved.insert(p + by);
  return moved;
}

// A still display with one line in a large black font on a yellow ground.
void MakeStill(TKinetext& k, const QString& line = QStringLiteral("Hi")) {
  k.SetScrollDirection(sdStatic);
  k.SetColor(kBackground);
  k.Font()->SetSize(28);
  k.Font()->SetStyle(fsBold);
  k.Items()->SetStrings(0, line);
}

// A picture of one colour with another in its bottom-left pixel.
void FillGlyph(TBitmap& glyph, int w, int h, TColor fill, TColor corner) {
  glyph.SetWidth(w);
  glyph.SetHeight(h);
  glyph.Canvas()->Brush()->SetColor(fill);
  glyph.Canvas()->FillRect(Rect(0, 0, w, h));
  glyph.SetPixel(0, h - 1, corner);
}

QImage Frame(TKinetext& k) {
  k.Paint();
  return k.Buffer()->Image();
}

// Runs a function on each event of one type that a widget receives.
class ProbeEvents : public QObject {
 public:
  ProbeEvents(QWidget* w, QEvent::Type type, std::function<void()> seen)
      : FType(type), FSeen(std::move(seen)) {
    w->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == FType) FSeen();
    return false;
  }

 private:
  QEvent::Type FType;
  std::function<void()> FSeen;
};

// Counts the paint events a widget receives.
struct PaintCounter {
  explicit PaintCounter(QWidget* w) : probe(w, QEvent::Paint, [this] { ++count; }) {}
  int count = 0;
  ProbeEvents probe;
};

}  // namespace

class TestKinetextPaint : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void topObjectOrder_data();
  void topObjectOrder();
  void glyphTransparency_data();
  void glyphTransparency();
  void stylePasses_data();
  void stylePasses();
  void hookReplacesTextOrEnlargesFont();
  void hookThrows_data();
  void hookThrows();
  void resizedGlyphCopyIsStretched();
  void directPaintReachesScreenAtOnce();
  void hiddenPageStillComposesInvisibleDoesNot();
  void hiddenPageShowsItsLatestFrameWhenShownAgain();
  void hookArgumentsAndStoredGlyphUntouched();
  void frameHoldsOnlyWhatCanAppear_data();
  void frameHoldsOnlyWhatCanAppear();
  void frameFollowsWhatCanAppear_data();
  void frameFollowsWhatCanAppear();
  void screenTooLargeShowsNoFrames();
  void stepsLeaveNoTrace_data();
  void stepsLeaveNoTrace();
};

void TestKinetextPaint::initTestCase() {
  TFont::SetAntialiasing(false);
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
  QApplication::setPalette(palette);
}

void TestKinetextPaint::topObjectOrder_data() {
  QTest::addColumn<int>("topObject");
  QTest::addColumn<bool>("textVisibleOverGlyph");
  QTest::newRow("glyph on top covers the text") << int(taGlyph) << false;
  QTest::newRow("text on top covers the glyph") << int(tsText) << true;
}

void TestKinetextPaint::topObjectOrder() {
  QFETCH(int, topObject);
  QFETCH(bool, textVisibleOverGlyph);
  ProbeKinetext k(nullptr);
  MakeStill(k, QStringLiteral("MMMM"));
  TBitmap glyph;
  FillGlyph(glyph, 40, 30, clRed, clAqua);  // aqua is see-through
  k.SetGlyph(&glyph);
  k.SetSpacing(-40);  // the text starts where the glyph does
  k.SetTopObject(TTopObject(topObject));
  const QImage frame = Frame(k);
  QVERIFY(!PixelsOf(frame, clRed).isEmpty());
  // Text pixels inside the glyph's rectangle.
  int textInGlyph = 0;
  const QPoint glyphTopLeft = Bounds(PixelsOf(frame, clRed)).topLeft();
  const QRect area(glyphTopLeft, QSize(40, 30));
  for (const QPoint& p : PixelsOf(frame, clBlack)) textInGlyph += area.contains(p) ? 1 : 0;
  QCOMPARE(textInGlyph > 0, textVisibleOverGlyph);
  // The see-through corner shows the background, never the text beneath.
  if (!textVisibleOverGlyph)
    QCOMPARE(frame.pixel(area.bottomLeft()), ToQRgb(kBackground));
}

void TestKinetextPaint::glyphTransparency_data() {
  QTest::addColumn<bool>("transparent");
  QTest::addColumn<bool>("hookRepaintsCorner");
  QTest::addColumn<int>("aquaBecomes");
  QTest::addColumn<int>("navyBecomes");
  QTest::newRow("transparent: corner colour shows the background")
      << true << false << int(kBackground) << int(clNavy);
  QTest::newRow("opaque: every pixel as it is") << false << false << int(clAqua) << int(clNavy);
  QTest::newRow("hook repaints the corner navy: navy becomes see-through")
      << true << true << int(clAqua) << int(kBackground);
}

void TestKinetextPaint::glyphTransparency() {
  QFETCH(bool, transparent);
  QFETCH(bool, hookRepaintsCorner);
  QFETCH(int, aquaBecomes);
  QFETCH(int, navyBecomes);
  ProbeKinetext k(nullptr);
  MakeStill(k);
  k.Items()->Clear();
  TBitmap glyph;
  FillGlyph(glyph, 20, 10, clAqua, clAqua);
  glyph.Canvas()->Brush()->SetColor(clNavy);
  glyph.Canvas()->FillRect(Rect(10, 0, 20, 5));  // navy top-right quarter
  k.SetGlyph(&glyph);
  k.SetGlyphTransparent(transparent);
  if (hookRepaintsCorner)
    k.SetOnDrawGlyph([](TObject*, TBitmap* copy, double) { copy->SetPixel(0, 9, clNavy); });
  const QImage frame = Frame(k);
  const QPoint at(k.HomeLeft(), k.HomeTop());  // the block is the glyph alone
  QCOMPARE(FromQRgb(frame.pixel(at + QPoint(2, 7))), TColor(aquaBecomes));
  QCOMPARE(FromQRgb(frame.pixel(at + QPoint(15, 2))), TColor(navyBecomes));
  QCOMPARE(FromQRgb(frame.pixel(at + QPoint(-1, -1))), kBackground);
}

void TestKinetextPaint::stylePasses_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("depth");
  QTest::newRow("normal") << int(tsNormal) << 3;
  QTest::newRow("raised depth 1") << int(tsRaised) << 1;
  QTest::newRow("raised depth 3") << int(tsRaised) << 3;
  QTest::newRow("lowered depth 2") << int(tsLowered) << 2;
  QTest::newRow("shadow depth 1") << int(tsShaddow) << 1;
  QTest::newRow("shadow depth 3") << int(tsShaddow) << 3;
  QTest::newRow("raised depth 0") << int(tsRaised) << 0;
}

// The frame must equal the flat text's pixels laid down again at the style's
// offsets, in the style's colours and order, with the text itself on top.
void TestKinetextPaint::stylePasses() {
  QFETCH(int, style);
  QFETCH(int, depth);
  ProbeKinetext flat(nullptr);
  MakeStill(flat, QStringLiteral("Ag"));
  flat.SetTextAlignment(taLeftJustify);
  const QImage flatFrame = Frame(flat);
  const QSet<QPoint> ink = PixelsOf(flatFrame, clBlack);
  QVERIFY(ink.size() > 50);

  ProbeKinetext k(nullptr);
  MakeStill(k, QStringLiteral("Ag"));
  k.SetTextAlignment(taLeftJustify);
  k.SetTextStyle(TTextStyle(style));
  k.SetDepth(depth);
  const QImage frame = Frame(k);
  const QSet<QPoint> text =
      Shifted(ink, QPoint(k.HomeLeft() - flat.HomeLeft(), k.HomeTop() - flat.HomeTop()));

  QImage expected(frame.size(), QImage::Format_RGB32);
  expected.fill(ToQRgb(kBackground));
  auto lay = [&](const QSet<QPoint>& points, TColor color) {
    for (const QPoint& p : points)
      if (expected.rect().contains(p)) expected.setPixel(p, ToQRgb(color));
  };
  for (int d = 1; d <= depth; ++d) {
    const QPoint back(-d, -d), front(d, d);
    switch (TTextStyle(style)) {
      case tsRaised:
        lay(Shifted(text, back), clWhite);
        lay(Shifted(text, front), clGray);
        break;
      case tsLowered:
        lay(Shifted(text, back), clGray);
        lay(Shifted(text, front), clWhite);
        break;
      case tsShaddow: lay(Shifted(text, front), clGray); break;
      case tsNormal: break;
    }
  }
  lay(text, clBlack);
  QCOMPARE(frame, expected);
}

void TestKinetextPaint::hookReplacesTextOrEnlargesFont() {
  ProbeKinetext plain(nullptr);
  MakeStill(plain, QStringLiteral("Wide line"));
  plain.Items()->Add(QStringLiteral("second"));
  plain.SetTextAlignment(taRightJustify);
  const QImage plainFrame = Frame(plain);

  ProbeKinetext k(nullptr);
  MakeStill(k, QStringLiteral("Wide line"));
  k.Items()->Add(QStringLiteral("second"));
  k.SetTextAlignment(taRightJustify);
  k.SetOnDrawTextLine([](TObject*, QString& text, TFont* font, TTextStyle, int index, double) {
    if (index == 0) {
      text = QStringLiteral("W");
      font->SetSize(40);
      font->SetColor(clRed);
    }
  });
  const QImage frame = Frame(k);
  QCOMPARE(k.Items()->Strings(0), QStringLiteral("Wide line"));  // Items unchanged

  // The replaced line is right-justified by its own new width...
  const QRect big = Bounds(PixelsOf(frame, clRed));
  const QRect wide = Bounds(PixelsOf(plainFrame, clBlack));
  QVERIFY2(std::abs(big.right() - wide.right()) <= 4,
           qPrintable(QStringLiteral("%1 vs %2").arg(big.right()).arg(wide.right())));
  // ...while the second line keeps its place: tops do not follow the font.
  const int lineTwoTop = k.HomeTop() + k.LineHeight();
  QSet<QPoint> plainSecond, hookedSecond;
  for (const QPoint& p : PixelsOf(plainFrame, clBlack))
    if (p.y() >= lineTwoTop) plainSecond.insert(p);
  for (const QPoint& p : PixelsOf(frame, clBlack))
    if (p.y() >= lineTwoTop) hookedSecond.insert(p);
  QVERIFY(!plainSecond.isEmpty());
  QCOMPARE(hookedSecond, plainSecond);
}

void TestKinetextPaint::hookThrows_data() {
  QTest::addColumn<bool>("inGlyphHook");
  QTest::newRow("line hook throws on the second line") << false;
  QTest::newRow("glyph hook throws") << true;
}

void TestKinetextPaint::hookThrows() {
  QFETCH(bool, inGlyphHook);
  ProbeKinetext k(nullptr);
  MakeStill(k, QStringLiteral("One"));
  k.Items()->Add(QStringLiteral("Two"));
  TBitmap glyph;
  FillGlyph(glyph, 20, 10, clRed, clAqua);
  k.SetGlyph(&glyph);
  k.SetTopObject(taGlyph);  // lines first, then the glyph
  k.SetOnDrawTextLine([&](TObject*, QString&, TFont*, TTextStyle, int index, double) {
    if (!inGlyphHook && index == 1) throw std::runtime_error("line hook failed");
  });
  k.SetOnDrawGlyph([&](TObject*, TBitmap*, double) {
    if (inGlyphHook) throw std::runtime_error("glyph hook failed");
  });
  k.show();
  QVERIFY(QTest::qWaitForWindowExposed(&k));
  QCoreApplication::processEvents();
  PaintCounter screen(&k);
  QVERIFY_THROWS_EXCEPTION(std::runtime_error, k.Paint());
  QCOMPARE(screen.count, 0);  // nothing reached the screen
  const QImage frame = k.Buffer()->Image();
  const QRect ink = Bounds(PixelsOf(frame, clBlack));
  const int secondLineTop = k.HomeTop() + k.LineHeight();
  QVERIFY(!ink.isEmpty());
  if (inGlyphHook) {
    QVERIFY(ink.bottom() > secondLineTop);  // both lines were drawn first
  } else {
    QVERIFY(ink.bottom() < secondLineTop);  // the second line was not drawn
  }
  QVERIFY(PixelsOf(frame, clRed).isEmpty());  // the glyph was never drawn
}

void TestKinetextPaint::resizedGlyphCopyIsStretched() {
  ProbeKinetext k(nullptr);
  MakeStill(k);
  k.Items()->Clear();
  k.SetGlyphTransparent(false);
  TBitmap glyph;
  FillGlyph(glyph, 20, 10, clRed, clRed);
  glyph.Canvas()->Brush()->SetColor(clBlue);
  glyph.Canvas()->FillRect(Rect(10, 0, 20, 10));
  k.SetGlyph(&glyph);
  k.SetOnDrawGlyph([](TObject*, TBitmap* copy, double) { copy->SetWidth(10); });  // red half
  const QImage frame = Frame(k);
  const QPoint at(k.HomeLeft(), k.HomeTop());
  for (int x = 0; x < 20; ++x) QCOMPARE(FromQRgb(frame.pixel(at + QPoint(x, 5))), clRed);
  QCOMPARE(FromQRgb(frame.pixel(at + QPoint(20, 5))), kBackground);
  QCOMPARE(k.Glyph()->Width(), 20);  // the stored glyph is untouched
}

void TestKinetextPaint::directPaintReachesScreenAtOnce() {
  ProbeKinetext k(nullptr);
  MakeStill(k);
  k.show();
  QVERIFY(QTest::qWaitForWindowExposed(&k));
  QCoreApplication::processEvents();
  PaintCounter screen(&k);
  k.log.clear();
  k.SetCurrentStep(5);
  QCOMPARE(screen.count, 1);  // copied before the setter returned
  QCOMPARE(k.TakeLog(), QStringLiteral("P5"));
  // A repaint that Qt asks for copies that frame and raises no hook: Qt's
  // painting goes on after the paint event, and a hook that deleted the
  // display there would leave it on freed memory.
  k.update();
  QTRY_VERIFY(screen.count >= 2);
  QCOMPARE(k.TakeLog(), QString());
  const QImage onScreen = k.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(onScreen.pixel(1, 1), ToQRgb(kBackground));
  QCOMPARE(k.TakeLog(), QString());
  // A frame gone out of date is composed again soon after, outside the paint.
  k.SetScrollDirection(sdLeftToRight);  // repaints nothing by itself
  k.update();
  QTRY_VERIFY(!k.log.isEmpty());
  QCOMPARE(k.TakeLog(), QStringLiteral("P5"));  // once
}

void TestKinetextPaint::hiddenPageStillComposesInvisibleDoesNot() {
  QWidget page;
  auto* k = new ProbeKinetext(nullptr, &page);
  MakeStill(*k);
  int lineHooks = 0;
  k->SetOnDrawTextLine([&](TObject*, QString&, TFont*, TTextStyle, int, double) { ++lineHooks; });
  page.hide();
  k->SetCurrentStep(3);
  QCOMPARE(lineHooks, 1);
  QVERIFY(!k->Buffer()->Empty());
  k->SetVisible(false);
  k->SetCurrentStep(4);
  QCOMPARE(lineHooks, 1);
  delete k;
}

void TestKinetextPaint::hiddenPageShowsItsLatestFrameWhenShownAgain() {
  QWidget page;
  auto* k = new ProbeKinetext(nullptr, &page);
  MakeStill(*k);
  k->SetScrollDirection(sdRightToLeft);
  page.show();
  QVERIFY(QTest::qWaitForWindowExposed(&page));
  k->SetCurrentStep(30);
  const QImage whenHidden = k->grab().toImage().convertToFormat(QImage::Format_RGB32);
  page.hide();
  k->SetCurrentStep(50);  // composed while no pixel of it reaches the screen
  const QImage latest = k->Buffer()->Image().convertToFormat(QImage::Format_RGB32);
  QVERIFY(latest != whenHidden);
  page.show();
  QVERIFY(QTest::qWaitForWindowExposed(&page));
  QCOMPARE(k->grab().toImage().convertToFormat(QImage::Format_RGB32), latest);
  delete k;
}

void TestKinetextPaint::hookArgumentsAndStoredGlyphUntouched() {
  ProbeKinetext k(nullptr);
  MakeStill(k);
  k.SetTextStyle(tsShaddow);
  TBitmap glyph;
  FillGlyph(glyph, 20, 10, clRed, clAqua);
  k.SetGlyph(&glyph);
  QList<int> indexes;
  TTextStyle seenStyle = tsNormal;
  TObject* seenSender = nullptr;
  k.SetOnDrawTextLine([&](TObject* sender, QString& text, TFont* font, TTextStyle style, int index,
                          double) {
    seenSender = sender;
    seenStyle = style;
    indexes << index;
    QCOMPARE(text, QStringLiteral("Hi"));
    QVERIFY(font != k.Font());
    QCOMPARE(font->Size(), 28);
  });
  k.SetOnDrawGlyph([&](TObject*, TBitmap* copy, double) {
    copy->Canvas()->Brush()->SetColor(clGreen);
    copy->Canvas()->FillRect(Rect(0, 0, 20, 10));
  });
  Frame(k);
  QCOMPARE(seenSender, static_cast<TObject*>(&k));
  QCOMPARE(seenStyle, tsShaddow);
  QCOMPARE(indexes, QList<int>{0});
  QCOMPARE(k.Glyph()->Pixel(5, 5), clRed);  // drawing on the copy left the glyph alone
  QCOMPARE(glyph.Pixel(5, 5), clRed);
}

QTEST_MAIN(TestKinetextPaint)
#include "tst_kinetextpaint.moc"

namespace {

// Four raised lines and a see-through glyph, wide enough to cross any edge
// that cuts the display's middle.
void MakeBusy(TKinetext& k, TBitmap& glyph) {
  MakeStill(k, QStringLiteral("Kinetext frames"));
  for (const char* line : {"cut at any edge", "and still the same", "pixel for pixel"})
    k.Items()->Add(QString::fromLatin1(line));
  k.SetTextStyle(tsRaised);
  k.SetDepth(2);
  FillGlyph(glyph, 40, 30, clRed, clAqua);
  k.SetGlyph(&glyph);
}

}  // namespace

void TestKinetextPaint::frameHoldsOnlyWhatCanAppear_data() {
  QTest::addColumn<QRect>("bounds");  // the display's, in a 300 x 200 window
  QTest::addColumn<bool>("shown");
  QTest::addColumn<bool>("onHiddenPage");  // of the shown window
  QTest::newRow("far larger than any screen, never shown")
      << QRect(0, 0, 16384, 16384) << false << false;
  QTest::newRow("far larger than its window") << QRect(0, 0, 16384, 16384) << true << false;
  QTest::newRow("out past its window's left and top") << QRect(-100, -50, 500, 300) << true << false;
  QTest::newRow("out past its window's right and bottom")
      << QRect(60, 30, 500, 300) << true << false;
  QTest::newRow("wholly outside its window") << QRect(400, 0, 200, 100) << true << false;
  QTest::newRow("on a hidden page of its window") << QRect(0, 0, 300, 200) << true << true;
}

// A frame holds the part of the display that can appear and nothing more,
// every hook is raised as for a whole frame, and the part's pixels are those
// of the whole frame.
void TestKinetextPaint::frameHoldsOnlyWhatCanAppear() {
  QFETCH(QRect, bounds);
  QFETCH(bool, shown);
  QFETCH(bool, onHiddenPage);
  QWidget window;
  window.resize(300, 200);
  auto* page = new QWidget(&window);
  page->resize(window.size());
  page->setVisible(!onHiddenPage);
  auto* k = new TKinetext(nullptr, shown ? page : nullptr);
  const std::unique_ptr<TKinetext> unparented(shown ? nullptr : k);
  TBitmap glyph;
  MakeBusy(*k, glyph);
  int lineHooks = 0, glyphHooks = 0;
  k->SetOnDrawTextLine([&](TObject*, QString&, TFont*, TTextStyle, int, double) { ++lineHooks; });
  k->SetOnDrawGlyph([&](TObject*, TBitmap*, double) { ++glyphHooks; });
  k->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
  if (shown) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
  }
  // Twice: the second frame is made from kept line pictures.
  for (int frame = 0; frame < 2; ++frame) {
    lineHooks = glyphHooks = 0;
    k->Paint();
    QCOMPARE(lineHooks, k->Items()->Count());
    QCOMPARE(glyphHooks, 1);
  }

  const QImage part = k->Buffer()->Image();
  const QPoint origin = k->Buffer()->Canvas()->Origin();
  const QSize desktop = window.screen()->virtualGeometry().size();
  QVERIFY(part.width() <= desktop.width() && part.height() <= desktop.height());
  if (shown) {
    // Within the window, give or take the few pixels that keep edges aligned.
    const QRect inWindow = QRect(QPoint(0, 0), window.size()).translated(-bounds.topLeft()) &
                           QRect(QPoint(0, 0), bounds.size());
    if (inWindow.isEmpty() || onHiddenPage) QVERIFY(part.isNull());
    else QVERIFY(QRect(origin, part.size()).contains(inWindow));
    QVERIFY(part.width() <= inWindow.width() + 7 && part.height() <= inWindow.height() + 7);
  }
  if (part.isNull() || bounds.width() > 1000) return;
  TKinetext whole(nullptr);
  TBitmap wholeGlyph;
  MakeBusy(whole, wholeGlyph);
  whole.SetBounds(0, 0, bounds.width(), bounds.height());
  QCOMPARE(Frame(whole).copy(QRect(origin, part.size())), part);
}

void TestKinetextPaint::frameFollowsWhatCanAppear_data() {
  QTest::addColumn<bool>("byPage");  // else by the window growing
  QTest::newRow("its window grows") << false;
  QTest::newRow("its page is shown") << true;
}

// When more of a display comes into view, a frame holding the new part is
// composed soon, and what Qt then shows is the whole frame.
void TestKinetextPaint::frameFollowsWhatCanAppear() {
  QFETCH(bool, byPage);
  QWidget window;
  window.resize(byPage ? 500 : 300, byPage ? 300 : 200);
  auto* page = new QWidget(&window);
  page->resize(500, 300);
  page->setVisible(!byPage);
  auto* k = new TKinetext(nullptr, page);
  TBitmap glyph;
  MakeBusy(*k, glyph);
  k->SetBounds(0, 0, 500, 300);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  k->Paint();
  QCOMPARE(k->Buffer()->Width(), byPage ? 0 : 300);
  // Qt's first paint of a page just shown finds the new frame composed, so
  // no background shows meanwhile. (A window that grows may show the
  // background in its new area for that one paint.)
  int widthAtFirstPaint = -1;
  ProbeEvents firstPaint(k, QEvent::Paint, [&] {
    if (widthAtFirstPaint < 0) widthAtFirstPaint = k->Buffer()->Width();
  });
  if (byPage) page->show();
  else window.resize(500, 300);
  QTRY_COMPARE(k->Buffer()->Width(), 500);
  if (byPage) QCOMPARE(widthAtFirstPaint, 500);
  QCOMPARE(k->Buffer()->Height(), 300);
  TKinetext whole(nullptr);
  TBitmap wholeGlyph;
  MakeBusy(whole, wholeGlyph);
  whole.SetBounds(0, 0, 500, 300);
  QCOMPARE(k->grab().toImage().convertToFormat(QImage::Format_RGB32),
           Frame(whole).convertToFormat(QImage::Format_RGB32));
}

// Run with QT_SCALE_FACTOR=100: a window whose image would be larger than
// Qt can address. Frames are still composed, hooks and all, but none goes
// on screen, and one warning says why.
void TestKinetextPaint::screenTooLargeShowsNoFrames() {
  QWidget window;  // just wider than Qt can address, and small in bytes
  window.resize(330, 20);
  auto* k = new ProbeKinetext(nullptr, &window);
  k->resize(320, 20);
  if (window.devicePixelRatioF() < 50) QSKIP("runs at QT_SCALE_FACTOR=100");
  int lines = 0;
  k->SetOnDrawTextLine([&](TObject*, QString&, TFont*, TTextStyle, int, double) { ++lines; });
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("larger than a screen image can be"));
  window.show();
  for (int step = 1; step <= 3; ++step) k->SetCurrentStep(step);
  k->repaint();
  QCoreApplication::processEvents();
  QCOMPARE(k->log.count(QStringLiteral("P3")), 1);
  QVERIFY(lines >= 3);
}

void TestKinetextPaint::stepsLeaveNoTrace_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<bool>("transparent");
  QTest::addColumn<bool>("hookMovesText");  // a line's text and size change each frame
  QTest::addColumn<bool>("recolour");       // the background changes half way
  QTest::newRow("left to right, glyph drawn whole")
      << int(sdLeftToRight) << false << false << false;
  QTest::newRow("top to bottom, see-through glyph") << int(sdTopToBottom) << true << false << false;
  QTest::newRow("bottom to top, the hook reshapes a line")
      << int(sdBottomToTop) << true << true << false;
  QTest::newRow("right to left, new background half way")
      << int(sdRightToLeft) << false << false << true;
}

// Frame after frame on one display, what the frame holds and what the screen
// shows are those of a display that composes that step afresh: nothing of an
// earlier frame stays behind.
void TestKinetextPaint::stepsLeaveNoTrace() {
  QFETCH(int, direction);
  QFETCH(bool, transparent);
  QFETCH(bool, hookMovesText);
  QFETCH(bool, recolour);
  auto stage = [&](TKinetext& k) {
    TBitmap glyph;
    MakeBusy(k, glyph);
    k.SetBounds(0, 0, 260, 180);
    k.SetScrollDirection(TScrollDirection(direction));
    k.SetGlyphTransparent(transparent);
    k.SetSteps(40);
    if (hookMovesText)
      k.SetOnDrawTextLine([](TObject* Sender, QString& text, TFont* font, TTextStyle, int line,
                             double) {
        const int step = static_cast<TKinetext*>(Sender)->CurrentStep();
        if (line != 1) return;
        text = QString(step % 7 + 1, QLatin1Char('W'));
        font->SetSize(10 + step % 5 * 6);
      });
  };
  QWidget window;
  window.resize(260, 180);
  auto* k = new TKinetext(nullptr, &window);
  stage(*k);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  for (int step = 1; step <= 40; step += 3) {
    if (recolour && step == 19) k->SetColor(clTeal);
    k->SetCurrentStep(step);
    TKinetext fresh(nullptr);
    stage(fresh);
    if (recolour && step >= 19) fresh.SetColor(clTeal);
    fresh.SetCurrentStep(step);
    const QImage expected = Frame(fresh).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(k->Buffer()->Image().convertToFormat(QImage::Format_RGB32) == expected,
             qPrintable(QStringLiteral("frame of step %1").arg(step)));
    // The display fills its window. (Under a scale factor the test platform
    // grabs in logical pixels: there the frames alone are compared.)
    if (k->devicePixelRatioF() != 1) continue;
    const QImage screen =
        window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(screen == expected, qPrintable(QStringLiteral("screen at step %1").arg(step)));
  }
}
