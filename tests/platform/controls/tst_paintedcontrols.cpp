// Controls that draw themselves: the label's size and shortcut, the panel's
// bevels, the shape's outline and the image's scaling, checked on pixels
// where they are fixed.

#include <QLineEdit>
#include <QtTest>

#include "tform.h"
#include "timage.h"
#include "tlabel.h"
#include "tpanel.h"
#include "tshape.h"
#include "ttrackbar.h"

namespace {

QRgb Rgb(TColor c) {
  return ToQRgb(c);
}

QImage Grab(QWidget& w) {
  // In this format every pixel is opaque, so pixel() can be compared directly with plain RGB
  // values.
  return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestPaintedControls : public QObject {
  Q_OBJECT

 private slots:
  void labelAutoSizeKeepsItsAnchor_data();
  void labelAutoSizeKeepsItsAnchor();
  void labelShortcutFocusesLaterNamedControl();
  void panelBevels_data();
  void panelBevels();
  void shapeOutlineOfPenWidth();
  void imageAtOwnSizeOrStretched();
};

void TestPaintedControls::labelAutoSizeKeepsItsAnchor_data() {
  // Carried as an int, so the enumeration needs no declaration to Qt's type system; the test casts
  // it back.
  QTest::addColumn<int>("alignment");
  QTest::addColumn<bool>("autoSize");
  QTest::addColumn<QString>("kept");  // which edge stays where it was

  QTest::newRow("left-justified") << int(TAlignment::taLeftJustify) << true << "left";
  QTest::newRow("right-justified") << int(TAlignment::taRightJustify) << true << "right";
  QTest::newRow("centred") << int(TAlignment::taCenter) << true << "centre";
  QTest::newRow("no automatic size") << int(TAlignment::taCenter) << false << "all";
}

void TestPaintedControls::labelAutoSizeKeepsItsAnchor() {
  QFETCH(int, alignment);
  QFETCH(bool, autoSize);
  QFETCH(QString, kept);
  TLabel label(nullptr);
  label.SetBounds(100, 10, 41, 13);
  label.SetAlignment(static_cast<TAlignment>(alignment));
  label.SetAutoSize(autoSize);
  // Taken after alignment and automatic size are set, so that only the move caused by the new
  // caption is measured.
  const QRect before = label.geometry();
  label.SetCaption("-150");
  const QRect after = label.geometry();
  // Measured with the label's own font, so the expected width holds whatever font the machine
  // supplies.
  const int textWidth = QFontMetrics(label.font()).horizontalAdvance("-150");
  if (kept == "all") {
    QCOMPARE(after, before);
    // Without automatic size nothing may move, and the checks of the text size below do not apply.
    return;
  }
  QCOMPARE(after.width(), textWidth);
  // Tall enough for the text cell, no taller than a line.
  QVERIFY(after.height() >= QFontMetrics(label.font()).height());
  QVERIFY(after.height() <= QFontMetrics(label.font()).lineSpacing() + 1);
  if (kept == "left") QCOMPARE(after.left(), before.left());
  if (kept == "right") QCOMPARE(after.right(), before.right());
  // One pixel of play, because an odd change in width cannot be split evenly between the two
  // sides.
  if (kept == "centre") QVERIFY(std::abs(after.center().x() - before.center().x()) <= 1);
  // A bigger font makes a bigger label.
  label.Font()->SetHeight(-21);
  QVERIFY(label.Width() > textWidth);
}

void TestPaintedControls::labelShortcutFocusesLaterNamedControl() {
  TForm form(nullptr);
  auto* label = new TLabel(&form);
  form.InsertControl(label);
  label->SetCaption("&Depth");
  // Stored forms name the focus control, which may come later in the form.
  const TPropList& props = TLabel::PublishedProperties();
  const auto focus = std::find_if(props.begin(), props.end(),
                                  [](const TPropInfo& p) { return p.Name == "FocusControl"; });
  // Leaves the test if the property is not published, before the iterator is used.
  QVERIFY(focus != props.end());
  // No control called "Depth" exists yet. The label has to keep the name and find the control once
  // it is inserted, which the check of FocusControl() below confirms.
  focus->SetString(*label, "Depth");
  auto* other = new TTrackBar(&form);
  form.InsertControl(other);
  other->SetTop(40);
  auto* depth = new TTrackBar(&form);
  // Named before it is inserted, so the name is already there when the control joins the form.
  depth->SetName("Depth");
  form.InsertControl(depth);
  depth->SetTop(80);
  QCOMPARE(label->FocusControl(), depth);

  form.Show();
  // Focus and shortcuts work only in the active window, so the key must wait for it.
  QVERIFY(QTest::qWaitForWindowActive(&form));
  // Puts the focus on the other track bar first, so that the shortcut has to move it.
  other->setFocus();
  QTest::keyClick(&form, Qt::Key_D, Qt::AltModifier);
  // Polls for a while, as the focus may arrive only after further events are handled.
  QTRY_VERIFY(depth->hasFocus());
}

void TestPaintedControls::panelBevels_data() {
  QTest::addColumn<int>("outer");
  QTest::addColumn<int>("inner");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("border");
  // Colour of the pixel on the diagonal at each inset from the top-left
  // corner, and of the one at the same inset from the bottom-right corner.
  QTest::addColumn<QList<TColor>>("topLeft");
  QTest::addColumn<QList<TColor>>("bottomRight");

  const TColor face = clBtnFace, light = clBtnHighlight, dark = clBtnShadow;
  // With a bevel of width 1, inset 0 shows the bevel and inset 1 is already the face.
  QTest::newRow("raised") << int(bvRaised) << int(bvNone) << 1 << int(bsNone)
                          << QList<TColor>{light, face} << QList<TColor>{dark, face};
  // Each bevel is 2 pixels wide: insets 0 and 1 belong to the outer one, 2 and 3 to the inner one
  // with its colours swapped, and 4 is the face.
  QTest::newRow("raised outside, lowered inside, width 2")
      << int(bvRaised) << int(bvLowered) << 2 << int(bsNone)
      << QList<TColor>{light, light, dark, dark, face}
      << QList<TColor>{dark, dark, light, light, face};
  // The frame is not symmetrical: two dark lines at the top left, but only one light line at the
  // bottom right before the face begins.
  QTest::newRow("framed, no bevel")
      << int(bvNone) << int(bvNone) << 1 << int(bsSingle) << QList<TColor>{dark, clBlack, face}
      << QList<TColor>{light, face, face};
}

void TestPaintedControls::panelBevels() {
  QFETCH(int, outer);
  QFETCH(int, inner);
  QFETCH(int, width);
  QFETCH(int, border);
  QFETCH(QList<TColor>, topLeft);
  QFETCH(QList<TColor>, bottomRight);
  TPanel panel(nullptr);
  panel.SetBounds(0, 0, 40, 30);
  panel.SetBevelOuter(static_cast<TBevelCut>(outer));
  panel.SetBevelInner(static_cast<TBevelCut>(inner));
  panel.SetBevelWidth(width);
  panel.SetBorderStyle(static_cast<TBorderStyle>(border));
  const QImage image = Grab(panel);
  // Both lists of a row need the same length, since the first one sets the count for both.
  for (int i = 0; i < topLeft.size(); ++i) {
    // The sample lies i pixels in from the left edge and 5 rows further down, clear of the corner
    // where two edges meet. For i = 1 that is (1, 6), and (38, 23) on the opposite side of the 40
    // x 30 panel.
    QCOMPARE(image.pixel(i, i + 5), Rgb(topLeft[i]));
    QCOMPARE(image.pixel(39 - i, 29 - i - 5), Rgb(bottomRight[i]));
  }
}

void TestPaintedControls::shapeOutlineOfPenWidth() {
  // A zone colour of the flags legend: 25 x 17, black pen of width 2.
  TShape shape(nullptr);
  shape.SetBounds(0, 0, 25, 17);
  shape.Brush()->SetColor(clAqua);
  shape.Pen()->SetWidth(2);
  const QImage image = Grab(shape);
  // Corners, edge middles and the second pixel inwards: the whole pen width lies inside the
  // bounds, on columns 0 to 1 and 23 to 24.
  for (QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(24, 16), QPoint(23, 15), QPoint(12, 0),
                   QPoint(12, 16), QPoint(0, 8), QPoint(24, 8)})
    QCOMPARE(image.pixel(p), Rgb(clBlack));
  // The first pixels inside the outline at two corners, and the centre. A pen drawn one pixel too
  // wide would already cover (2, 2) or (22, 14).
  for (QPoint p : {QPoint(2, 2), QPoint(22, 14), QPoint(12, 8)})
    QCOMPARE(image.pixel(p), Rgb(clAqua));
}

void TestPaintedControls::imageAtOwnSizeOrStretched() {
  TImage image(nullptr);
  image.SetBounds(0, 0, 20, 20);
  // Fills what the picture does not cover with the white set below, so those pixels have a known
  // colour.
  image.setAutoFillBackground(true);
  QPalette palette;
  palette.setColor(QPalette::Window, Qt::white);
  image.setPalette(palette);
  image.Picture()->SetWidth(2);
  image.Picture()->SetHeight(2);
  // Four different colours, so that a mirrored or turned picture would show up as well.
  image.Picture()->SetPixel(0, 0, clRed);
  image.Picture()->SetPixel(1, 0, clLime);
  image.Picture()->SetPixel(0, 1, clBlue);
  image.Picture()->SetPixel(1, 1, clNavy);
  QImage shown = Grab(image);
  // At its own size the picture covers only the first 2 x 2 pixels, so (1, 1) is its last pixel
  // and (15, 15) is background.
  QCOMPARE(shown.pixel(1, 1), Rgb(clNavy));
  QCOMPARE(shown.pixel(15, 15), qRgb(255, 255, 255));
  image.SetStretch(true);
  shown = Grab(image);
  // Stretched to 20 x 20, each source pixel fills a block of 10 x 10. The samples at 4 and 15 lie
  // well inside the blocks, away from the seams.
  QCOMPARE(shown.pixel(4, 4), Rgb(clRed));
  QCOMPARE(shown.pixel(15, 4), Rgb(clLime));
  QCOMPARE(shown.pixel(4, 15), Rgb(clBlue));
  QCOMPARE(shown.pixel(15, 15), Rgb(clNavy));
}

QTEST_MAIN(TestPaintedControls)
#include "tst_paintedcontrols.moc"
