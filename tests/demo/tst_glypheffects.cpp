// The "Image draw events" of the general page: what each choice does to a
// frame's copy of the eye, and to the frame the display composes.

#include <QRadioButton>
#include <QtTest>
#include <map>

#include "demoform.h"
#include "demoinput.h"
#include "tbitmap.h"
#include "tcheckbox.h"
#include "tcolor.h"
#include "tkinetext.h"
#include "tpagecontrol.h"
#include "tradiogroup.h"
#include "ttabsheet.h"

namespace {

enum Effect { None, BlinkEye, RaisedOutline, LoweredOutline, Flat, BlackWhite };

QRgb Rgb(TColor Color) {
  return ToQRgb(Color);
}
QRgb Opaque(QRgb Pixel) {
  return Pixel | 0xFF000000u;
}

/// A pixel's colour by name where it has one, for readable failures.
QString Name(QRgb Pixel) {
  const QString name = ColorToIdent(FromQRgb(Opaque(Pixel)));
  return name.isEmpty() ? QStringLiteral("#%1").arg(Pixel & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                        : name;
}

void SelectEffect(DemoForm& F, int Index) {
  ClickTab(F->General.PageControl1, F->General.TabSheet6);
  if (Index < 0) {
    F->General.DrawingEvent->SetItemIndex(-1);  // no item: a user cannot get here
    return;
  }
  const QList<QRadioButton*> items = F->General.DrawingEvent->findChildren<QRadioButton*>();
  QCOMPARE(items.size(), 6);
  if (F->General.DrawingEvent->ItemIndex() != Index)
    QTest::mouseClick(items[Index], Qt::LeftButton);
  QCOMPARE(F->General.DrawingEvent->ItemIndex(), Index);
}

/// Runs the draw-glyph handler on a fresh copy of the display's eye.
QImage DrawnEye(DemoForm& F, double PercentDone) {
  TBitmap copy;
  copy.Assign(F->General.KinetextGeneral->Glyph());
  F->General.KinetextGeneralDrawGlyph(F->General.KinetextGeneral, &copy, PercentDone);
  return copy.Image().copy();
}

/// The eye's pixels as a count per colour.
std::map<QRgb, int> Census(const QImage& Image) {
  std::map<QRgb, int> count;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) ++count[Opaque(Image.pixel(x, y))];
  return count;
}

using ColorMap = QList<QPair<TColor, TColor>>;

/// Every colour of the eye kept as it is.
ColorMap Unchanged() {
  ColorMap map;
  for (TColor c : {clGray, clBlue, clAqua, clBlack, clNavy, clRed, clWhite, clMaroon})
    map.append({c, c});
  return map;
}

}  // namespace

class TestGlyphEffects : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void recolouring_data();
  void recolouring();
  void blink_data();
  void blink();
  void composedFrame_data();
  void composedFrame();
};

void TestGlyphEffects::initTestCase() {
  // The colour classes below assume the palette that the program sets.
  DemoForm f;
  QCOMPARE(Rgb(clBtnFace), qRgb(0xC0, 0xC0, 0xC0));
  QCOMPARE(Rgb(clBtnHighlight), qRgb(0xFF, 0xFF, 0xFF));
  QCOMPARE(Rgb(clBtnShadow), qRgb(0x80, 0x80, 0x80));
  // And the eye's colours, all of which the effects have a say about.
  std::map<QRgb, int> census = Census(f->General.KinetextGeneral->Glyph()->Image());
  QCOMPARE(int(census.size()), 8);
  for (TColor c : {clGray, clBlue, clAqua, clBlack, clNavy, clRed, clWhite, clMaroon})
    QVERIFY2(census.count(Rgb(c)), qPrintable(ColorToIdent(c)));
  QCOMPARE(f->General.KinetextGeneral->Glyph()->Pixel(0, 59), clGray);
}

void TestGlyphEffects::recolouring_data() {
  QTest::addColumn<int>("effect");
  QTest::addColumn<ColorMap>("map");  // each colour of the eye, and what it becomes
  QTest::newRow("None") << int(None) << Unchanged();
  QTest::newRow("no item selected") << -1 << Unchanged();
  QTest::newRow("Outline (Raised)")
      << int(RaisedOutline)
      << ColorMap{{clGray, clBlue},       {clBlue, clBlue},         {clNavy, clBlue},
                  {clRed, clBlue},        {clAqua, clBtnHighlight}, {clMaroon, clBtnShadow},
                  {clBlack, clBtnShadow}, {clWhite, clWhite}};
  // With a white button highlight, the picture's own white goes the way of
  // the highlights.
  QTest::newRow("Outline (Lowered)")
      << int(LoweredOutline)
      << ColorMap{{clGray, clBlue},          {clBlue, clBlue},      {clNavy, clBlue},
                  {clRed, clBlue},           {clAqua, clBtnShadow}, {clMaroon, clBtnHighlight},
                  {clBlack, clBtnHighlight}, {clWhite, clBtnShadow}};
  QTest::newRow("Flat") << int(Flat)
                        << ColorMap{{clGray, clWhite}, {clBlack, clWhite}, {clMaroon, clWhite},
                                    {clAqua, clWhite}, {clWhite, clWhite}, {clBlue, clBlue},
                                    {clNavy, clNavy},  {clRed, clRed}};
  QTest::newRow("Black/white") << int(BlackWhite)
                               << ColorMap{{clGray, clWhite},   {clBlack, clWhite},
                                           {clMaroon, clWhite}, {clAqua, clWhite},
                                           {clWhite, clWhite},  {clBlue, clBlack},
                                           {clNavy, clBlack},   {clRed, clBlack}};
  // "Blink eye" away from the middle of the pass draws nothing.
  QTest::newRow("Blink eye at 10 percent") << int(BlinkEye) << Unchanged();
}

void TestGlyphEffects::recolouring() {
  QFETCH(int, effect);
  QFETCH(ColorMap, map);
  DemoForm f;
  f->General.KinetextGeneral->SetEnabled(false);
  const QImage eye = f->General.KinetextGeneral->Glyph()->Image().copy();
  SelectEffect(f, effect);
  const QImage drawn = DrawnEye(f, 10);
  QCOMPARE(drawn.size(), eye.size());
  std::map<QRgb, QRgb> to;
  for (const auto& [from, into] : map) to[Rgb(from)] = Rgb(into);
  int wrong = 0;
  QString first;
  for (int y = 0; y < eye.height(); ++y) {
    for (int x = 0; x < eye.width(); ++x) {
      const QRgb was = Opaque(eye.pixel(x, y));
      const QRgb now = Opaque(drawn.pixel(x, y));
      QVERIFY(to.count(was));
      if (now == to[was]) continue;
      if (wrong++ == 0)
        first = QStringLiteral("(%1, %2): %3 became %4, expected %5")
                    .arg(x)
                    .arg(y)
                    .arg(Name(was), Name(now), Name(to[was]));
    }
  }
  QVERIFY2(wrong == 0,
           qPrintable(QStringLiteral("%1 pixels wrong, first %2").arg(wrong).arg(first)));
  // Only the frame's copy is recoloured, never the display's own glyph.
  QCOMPARE(f->General.KinetextGeneral->Glyph()->Image(), eye);
}

void TestGlyphEffects::blink_data() {
  QTest::addColumn<double>("percent");
  QTest::addColumn<QRect>("iris");  // the navy ellipse's box; null: nothing drawn
  QTest::newRow("35 draws nothing") << 35.0 << QRect();
  QTest::newRow("36 nearly open") << 36.0 << QRect(QPoint(35, 24), QPoint(70, 54));
  QTest::newRow("40 closing") << 40.0 << QRect(QPoint(35, 28), QPoint(70, 50));
  QTest::newRow("49 almost shut") << 49.0 << QRect(QPoint(35, 37), QPoint(70, 41));
  QTest::newRow("50 a slit") << 50.0 << QRect(QPoint(35, 38), QPoint(70, 40));
  QTest::newRow("51 opening") << 51.0 << QRect(QPoint(35, 37), QPoint(70, 41));
  QTest::newRow("60 opening") << 60.0 << QRect(QPoint(35, 28), QPoint(70, 50));
  QTest::newRow("64 nearly open") << 64.0 << QRect(QPoint(35, 24), QPoint(70, 54));
  QTest::newRow("65 draws nothing") << 65.0 << QRect();
}

void TestGlyphEffects::blink() {
  QFETCH(double, percent);
  QFETCH(QRect, iris);
  DemoForm f;
  f->General.KinetextGeneral->SetEnabled(false);
  const QImage eye = f->General.KinetextGeneral->Glyph()->Image().copy();
  SelectEffect(f, BlinkEye);
  const QImage drawn = DrawnEye(f, percent);
  if (iris.isNull()) {
    QCOMPARE(drawn, eye);
    return;
  }
  // The box is given as left, top, right, bottom (QRect's corners here).
  // Reference: the lid, drawn alone on the background with the pen in the
  // background colour, as the blink draws it.
  TBitmap lid;
  lid.SetWidth(100);
  lid.SetHeight(60);
  lid.Canvas()->Brush()->SetColor(clGray);
  lid.Canvas()->FillRect(lid.Canvas()->ClipRect());
  lid.Canvas()->Pen()->SetColor(clGray);
  lid.Canvas()->Brush()->SetColor(clNavy);
  lid.Canvas()->Ellipse(iris.left(), iris.top(), iris.right(), iris.bottom());
  const QImage& reference = lid.Image();

  const QRect painted(QPoint(32, 22), QPoint(72, 54));  // the background ellipse's box
  for (int y = 0; y < eye.height(); ++y) {
    for (int x = 0; x < eye.width(); ++x) {
      const QRgb now = Opaque(drawn.pixel(x, y));
      const QString where = QStringLiteral("(%1, %2)").arg(x).arg(y);
      // The navy of the eye is the lid's and nothing else.
      QVERIFY2((now == Rgb(clNavy)) == (Opaque(reference.pixel(x, y)) == Rgb(clNavy)),
               qPrintable(where));
      if (!painted.contains(x, y)) QVERIFY2(now == Opaque(eye.pixel(x, y)), qPrintable(where));
      // What the lid leaves of the old iris is painted over in the background.
      if (Opaque(eye.pixel(x, y)) == Rgb(clNavy) && now != Rgb(clNavy))
        QVERIFY2(now == Rgb(clGray), qPrintable(where + QStringLiteral(" is ") + Name(now)));
    }
  }
}

void TestGlyphEffects::composedFrame_data() {
  QTest::addColumn<int>("effect");
  QTest::addColumn<bool>("transparent");
  QTest::addColumn<TColor>("corner");     // the eye's grey corner, as drawn
  QTest::addColumn<TColor>("iris");       // the navy iris's centre
  QTest::addColumn<TColor>("arrow");      // a red arrow pixel
  QTest::addColumn<TColor>("highlight");  // an aqua highlight of the arch
  QTest::newRow("None") << int(None) << true << clBtnFace << clNavy << clRed << clAqua;
  QTest::newRow("None, opaque") << int(None) << false << clGray << clNavy << clRed << clAqua;
  QTest::newRow("Outline (Raised)")
      << int(RaisedOutline) << true << clBtnFace << clBtnFace << clBtnFace << clBtnHighlight;
  QTest::newRow("Outline (Raised), opaque")
      << int(RaisedOutline) << false << clBlue << clBlue << clBlue << clBtnHighlight;
  QTest::newRow("Outline (Lowered)")
      << int(LoweredOutline) << true << clBtnFace << clBtnFace << clBtnFace << clBtnShadow;
  QTest::newRow("Flat") << int(Flat) << true << clBtnFace << clNavy << clRed << clBtnFace;
  QTest::newRow("Flat, opaque") << int(Flat) << false << clWhite << clNavy << clRed << clWhite;
  QTest::newRow("Black/white") << int(BlackWhite) << true << clBtnFace << clBlack << clBlack
                               << clBtnFace;
  QTest::newRow("Black/white, opaque")
      << int(BlackWhite) << false << clWhite << clBlack << clBlack << clWhite;
}

void TestGlyphEffects::composedFrame() {
  QFETCH(int, effect);
  QFETCH(bool, transparent);
  QFETCH(TColor, corner);
  QFETCH(TColor, iris);
  QFETCH(TColor, arrow);
  QFETCH(TColor, highlight);
  DemoForm f;
  TKinetext* k = f->General.KinetextGeneral;
  k->SetInterval(5000);
  // sdStatic: the block rests centred, the eye at the top of it.
  QTest::mouseClick(f->General.ScrollDirection->findChildren<QRadioButton*>().value(4),
                    Qt::LeftButton);
  QCOMPARE(k->ScrollDirection(), sdStatic);
  if (!transparent) {
    ClickTab(f->General.PageControl1, f->General.TabSheet4);
    QTest::mouseClick(f->General.GlyphTransparent->findChild<QAbstractButton*>(), Qt::LeftButton);
    QCOMPARE(k->GlyphTransparent(), false);
  }
  const QImage eye = k->Glyph()->Image().copy();
  SelectEffect(f, effect);
  k->TimerTick(nullptr);
  const int gx = k->HomeLeft() + (k->ContentWidth() - 100) / 2;
  const int gy = k->HomeTop();
  const QImage& frame = k->Buffer()->Image();
  auto drawn = [&](int x, int y) { return Name(frame.pixel(gx + x, gy + y)); };
  auto named = [](TColor c) { return Name(Rgb(c)); };
  QCOMPARE(Opaque(eye.pixel(0, 59)), Rgb(clGray));
  QCOMPARE(drawn(0, 59), named(corner));
  QCOMPARE(Opaque(eye.pixel(52, 38)), Rgb(clNavy));
  QCOMPARE(drawn(52, 38), named(iris));
  QCOMPARE(Opaque(eye.pixel(20, 35)), Rgb(clRed));
  QCOMPARE(drawn(20, 35), named(arrow));
  QCOMPARE(Opaque(eye.pixel(50, 2)), Rgb(clAqua));
  QCOMPARE(drawn(50, 2), named(highlight));
  QCOMPARE(k->Glyph()->Image(), eye);  // frames leave the glyph alone
}

QTEST_MAIN(TestGlyphEffects)
#include "tst_glypheffects.moc"
