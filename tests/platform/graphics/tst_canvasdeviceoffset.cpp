// A canvas's device offset moves what is drawn by device pixels, exactly:
// drawn at a whole logical place and an offset, a picture is the one drawn
// at the origin moved by the device pixels they come to, at every ratio and
// for every kind of drawing; and it draws on the bitmap's own pixels only.

#include <QtTest>

#include "tbitmap.h"

namespace {

constexpr int kWidth = 400;  // room for a move of 300 device pixels, and the scene
constexpr int kHeight = 320;

// A picture of 10 x 10 logical pixels at Ratio: four coloured quarters.
QImage Picture(qreal Ratio) {
  const int side = qCeil(10 * Ratio);
  QImage picture(side, side, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  QPainter p(&picture);
  p.fillRect(0, 0, side / 2, side / 2, Qt::magenta);
  p.fillRect(side / 2, side / 2, side - side / 2, side - side / 2, Qt::darkCyan);
  p.end();
  picture.setDevicePixelRatio(Ratio);
  return picture;
}

// Shapes, text and a picture, their top-left corner at (X, Y).
void DrawScene(TCanvas* c, int X, int Y, qreal Ratio) {
  const auto at = [X, Y](int left, int top, int right, int bottom) {
    return Rect(X + left, Y + top, X + right, Y + bottom);
  };
  c->Brush()->SetColor(clRed);
  c->FillRect(at(2, 3, 13, 9));
  c->Pen()->SetColor(clNavy);
  c->Brush()->SetColor(clLime);
  c->Ellipse(X + 15, Y + 2, X + 30, Y + 14);
  c->Font()->SetName(QStringLiteral("DejaVu Sans"));
  c->Font()->SetHeight(-13);
  c->Font()->SetColor(clBlack);
  c->Brush()->SetStyle(bsClear);
  c->TextOut(X + 32, Y + 1, QStringLiteral("Kinetext gyp"));
  c->DrawImage(at(120, 3, 130, 13), Picture(Ratio), Rect(0, 0, 10, 10));
}

QImage Drawn(qreal Ratio, QPoint At, std::optional<QPointF> Offset) {
  TBitmap bitmap;
  bitmap.SetDevicePixelRatio(Ratio);
  bitmap.SetWidth(kWidth);
  bitmap.SetHeight(kHeight);
  TCanvas* c = bitmap.Canvas();
  c->Brush()->SetColor(clWhite);
  c->FillRect(Rect(0, 0, kWidth, kHeight));
  c->SetDeviceOffset(Offset);
  DrawScene(c, At.x(), At.y(), Ratio);
  QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  return image;
}

}  // namespace

class TestCanvasDeviceOffset : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { TFont::SetAntialiasing(false); }
  void movesByWholeDevicePixels_data();
  void movesByWholeDevicePixels();
  void drawsOnItsOwnPixels();
};

void TestCanvasDeviceOffset::movesByWholeDevicePixels_data() {
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<bool>("across");    // moved right, or down
  QTest::addColumn<bool>("smoothed");  // text
  QTest::newRow("ratio 1, right") << 1.0 << true << false;
  QTest::newRow("ratio 1, down, smoothed") << 1.0 << false << true;
  QTest::newRow("ratio 2, right, smoothed") << 2.0 << true << true;
  QTest::newRow("ratio 2, down") << 2.0 << false << false;
  // An odd logical pixel starts half way into a device pixel at 1.5.
  QTest::newRow("ratio 1.5, right") << 1.5 << true << false;
  QTest::newRow("ratio 1.5, down, smoothed") << 1.5 << false << true;
  QTest::newRow("ratio 1.25, right, smoothed") << 1.25 << true << true;
  // No exact inverse: a translation in logical pixels would miss a device
  // pixel by a rounding error, and some places round to other pixels.
  QTest::newRow("ratio 1.75, right, smoothed") << 1.75 << true << true;
  QTest::newRow("ratio 1.75, down") << 1.75 << false << false;
}

// Moved by 1 to 300 device pixels, each as a whole logical pixel and the
// device offset from there, as a display moving between logical pixels
// places its block.
void TestCanvasDeviceOffset::movesByWholeDevicePixels() {
  QFETCH(qreal, ratio);
  QFETCH(bool, across);
  QFETCH(bool, smoothed);
  TFont::SetAntialiasing(smoothed);
  // On device pixels both: a picture not moved is drawn there too.
  const QImage plain = Drawn(ratio, QPoint(0, 0), QPointF());
  for (int device = 1; device <= 300; ++device) {
    const int whole = qRound(device / ratio);
    const qreal offset = device - whole * ratio;
    const QPoint moved = across ? QPoint(device, 0) : QPoint(0, device);
    const QImage image = across ? Drawn(ratio, QPoint(whole, 0), QPointF(offset, 0))
                                : Drawn(ratio, QPoint(0, whole), QPointF(0, offset));
    const QRect both = plain.rect() & plain.rect().translated(moved);
    QVERIFY2(image.copy(both) == plain.copy(both.translated(-moved)),
             qPrintable(QStringLiteral("%1 device pixels: logical pixel %2 and %3 device pixels")
                            .arg(device)
                            .arg(whole)
                            .arg(offset)));
  }
}

// The offset draws on the bitmap's own pixels: a bitmap that shares them
// keeps its picture, and the drawing shows in the bitmap, also when plain
// drawing comes between.
void TestCanvasDeviceOffset::drawsOnItsOwnPixels() {
  TBitmap bitmap;
  bitmap.SetDevicePixelRatio(2);
  bitmap.SetWidth(20);
  bitmap.SetHeight(10);
  TCanvas* c = bitmap.Canvas();
  c->Brush()->SetColor(clWhite);
  c->FillRect(Rect(0, 0, 20, 10));
  c->SetDeviceOffset(QPointF(1, 0));
  c->Brush()->SetColor(clRed);
  c->FillRect(Rect(0, 0, 2, 2));
  const QImage first = bitmap.Image();
  QCOMPARE(first.pixel(0, 0), qRgb(255, 255, 255));
  QCOMPARE(first.pixel(1, 0), qRgb(255, 0, 0));
  QCOMPARE(first.pixel(4, 3), qRgb(255, 0, 0));
  QCOMPARE(first.pixel(5, 3), qRgb(255, 255, 255));

  TBitmap shared;
  shared.Assign(&bitmap);
  c->Brush()->SetColor(clBlue);
  c->FillRect(Rect(4, 0, 6, 2));
  c->SetDeviceOffset(std::nullopt);
  c->FillRect(Rect(10, 0, 12, 2));
  c->SetDeviceOffset(QPointF(0, 1));
  c->FillRect(Rect(14, 0, 16, 2));
  QCOMPARE(shared.Image(), first);
  const QImage now = bitmap.Image();
  QCOMPARE(now.pixel(8, 0), qRgb(255, 255, 255));
  QCOMPARE(now.pixel(9, 0), qRgb(0, 0, 255));
  QCOMPARE(now.pixel(20, 0), qRgb(0, 0, 255));
  QCOMPARE(now.pixel(28, 0), qRgb(255, 255, 255));
  QCOMPARE(now.pixel(28, 1), qRgb(0, 0, 255));
  QCOMPARE(now.pixel(1, 0), qRgb(255, 0, 0));
}

QTEST_MAIN(TestCanvasDeviceOffset)

#include "tst_canvasdeviceoffset.moc"
