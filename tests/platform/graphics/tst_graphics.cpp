// Colours, bitmaps and canvases: the pixel semantics the display and the
// demonstration rely on.

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QtTest>
#include <climits>
#include <cmath>
#include <limits>

#include "exceptions.h"
#include "tbitmap.h"
#include "tcolor.h"

namespace {

// Sizes B before painting it, because a bitmap without width or height has nothing to draw on. B
// stays the caller's, and the brush of its canvas is left at color, so later fills must set their
// own.
TBitmap* Solid(TBitmap& b, int w, int h, TColor color) {
  b.SetWidth(w);
  b.SetHeight(h);
  b.Canvas()->Brush()->SetColor(color);
  b.Canvas()->FillRect(Rect(0, 0, w, h));
  return &b;
}

// A 4-bit BMP image in the standard 16-colour palette, rows given top down
// as palette indexes; stored bottom up as usual, or top down (with a
// negative height) when asked.
QByteArray Bmp4(const QList<QList<int>>& rows, bool storedTopDown = false) {
  // Entries are 0xRRGGBB, the reverse of the colour values used elsewhere here: index 12 is
  // 0x0000FF, which loads as clBlue, and index 9 is 0xFF0000, which loads as clRed.
  static const quint32 palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                      0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                      0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  // The first row sets the width, so there must be at least one row and none may be shorter than
  // the first.
  const int h = rows.size(), w = rows.first().size();
  // BMP rows are padded to whole groups of four bytes. Three pixels take 12 bits, (12 + 31) / 32
  // gives 1, and the row is 4 bytes long.
  const int stride = ((w * 4 + 31) / 32) * 4;
  QByteArray out;
  QDataStream s(&out, QIODevice::WriteOnly);
  s.setByteOrder(QDataStream::LittleEndian);
  // File header, info header and 16 palette entries of 4 bytes: the pixels start at byte 118, and
  // a 3 x 2 image ends at byte 126.
  const quint32 offset = 14 + 40 + 64;
  s << quint8('B') << quint8('M') << quint32(offset + stride * h) << quint32(0) << offset;
  // The info header starts at byte 14, which puts the width at byte 18 and the height at byte 22.
  // The bad-data rows patch these two places, so the layout must not shift.
  s << quint32(40) << qint32(w) << qint32(storedTopDown ? -h : h) << quint16(1) << quint16(4)
    << quint32(0) << quint32(stride * h) << qint32(3780) << qint32(3780) << quint32(16)
    << quint32(0);
  // Palette entries are stored blue, green, red and a zero byte. The casts to quint8 keep only the
  // low byte of each shifted value.
  for (quint32 rgb : palette)
    s << quint8(rgb & 0xFF) << quint8(rgb >> 8) << quint8(rgb >> 16) << quint8(0);
  // Here i counts rows as they lie in the file and y is the row of the picture. With two rows
  // stored bottom up, i = 0 writes y = 1.
  for (int i = 0; i < h; ++i) {
    const int y = storedTopDown ? i : h - 1 - i;
    // The line starts as zeros so that pixels can be ORed in and the padding stays 0. The left
    // pixel of a pair takes the high half of the byte: {12, 12, 9} becomes CC 90 00 00.
    QByteArray line(stride, 0);
    for (int x = 0; x < w; ++x)
      line[x / 2] = char(line[x / 2] | (x % 2 ? rows[y][x] : rows[y][x] << 4));
    // Raw writing is needed here, since streaming the QByteArray itself would put its length in
    // front of the bytes.
    s.writeRawData(line.constData(), line.size());
  }
  return out;
}

// What a fade of Area toward Edge lays over the device pixels of Part, at
// Ratio: the colour, wholly at the edge and not at all at the other side,
// measured at each device pixel's middle.
QImage FadeCover(const QRect& Area, const QRect& Part, Qt::Edge Edge, QRgb Colour, qreal Ratio) {
  // The fade runs along x for the left and right edges and along y for the other two. The lines
  // across its way have one alpha throughout.
  const bool across = Edge == Qt::LeftEdge || Edge == Qt::RightEdge;
  const bool far = Edge == Qt::RightEdge || Edge == Qt::BottomEdge;
  // Length and start are kept in device pixels without rounding, so a 23 pixel area at ratio 1.25
  // is 28.75 long and the slope stays exact. They are measured on the whole Area, so cutting it
  // down to Part does not steepen the fade.
  const double length = (across ? Area.width() : Area.height()) * Ratio;
  const double start = (across ? Part.left() - Area.left() : Part.top() - Area.top()) * Ratio;
  // Rounded up, so that a device pixel covered only in part still has a place in the cover.
  QImage cover(int(std::ceil(Part.width() * Ratio)), int(std::ceil(Part.height() * Ratio)),
               QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < cover.height(); ++y)
    for (int x = 0; x < cover.width(); ++x) {
      // For a left edge with length 23 and start 2, the first pixel gives 2.5 / 23 = 0.109, and
      // its alpha is 255 * 0.891, rounded to 227. The clamp keeps alpha within 0 to 255 where a
      // pixel's middle falls beyond the area.
      const double toward = std::clamp((start + (across ? x : y) + 0.5) / length, 0.0, 1.0);
      const int alpha = int(std::lround(255 * (far ? toward : 1 - toward)));
      // The image format holds premultiplied colour, so the channels must be scaled by alpha
      // before they are stored.
      cover.setPixel(x, y, qPremultiply(qRgba(qRed(Colour), qGreen(Colour), qBlue(Colour), alpha)));
    }
  // With the ratio set, a painter lays the cover over Part's logical size, one cover pixel to one
  // device pixel.
  cover.setDevicePixelRatio(Ratio);
  return cover;
}

}  // namespace

// Qt Test runs initTestCase once before the others and calls each slot once for every row of the
// _data slot that bears its name. The tests build their own bitmaps; what they share is the
// application palette and the font antialiasing switch.
class TestGraphics : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void colorToRgb_data();
  void colorToRgb();
  void sameColorIgnoresPaletteFlag();
  void assignSharesUntilDrawnOn();
  void assignNilEmpties();
  void transparentColor();
  void handleAdoptsAndEmpties();
  void handleRefusesImagesOverTheLimit_data();
  void handleRefusesImagesOverTheLimit();
  void zeroWidthKeepsHeight();
  void loadsSixteenColourBmp_data();
  void loadsSixteenColourBmp();
  void refusesBadBmpAndKeepsPicture_data();
  void refusesBadBmpAndKeepsPicture();
  void brushCopyReplacesOneColour_data();
  void brushCopyReplacesOneColour();
  void brushCopyFollowsChanges_data();
  void brushCopyFollowsChanges();
  void copyRectStretches();
  void originPlacesThePart();
  void fadeIsAPaintersBlend_data();
  void fadeIsAPaintersBlend();
  void fadeBlendsEveryByteAsThePainter_data();
  void fadeBlendsEveryByteAsThePainter();
  void densityKeepsLogicalPixels_data();
  void densityKeepsLogicalPixels();
  void copiesBetweenDensities_data();
  void copiesBetweenDensities();
  void extremeSourceDrawsNothing_data();
  void extremeSourceDrawsNothing();
  void ellipseStaysInsideItsBox();
  void textTopIsAtY();
  void settingBrushColourMakesItSolid();
};

// Pins the system colours to known values, on which later expectations rest: the button face must
// equal clSilver for the brush copy rows. The window text has three different channels, so an
// exchange of red and blue would show.
void TestGraphics::initTestCase() {
  QPalette palette = QGuiApplication::palette();
  palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
  palette.setColor(QPalette::WindowText, QColor(0x10, 0x20, 0x30));
  QGuiApplication::setPalette(palette);
}

void TestGraphics::colorToRgb_data() {
  QTest::addColumn<int>("color");
  QTest::addColumn<int>("rgb");
  // Values hold blue in the high byte and red in the low one, so pure red is 0x0000FF and window
  // text 10 20 30 reads 0x302010.
  QTest::newRow("red") << int(clRed) << 0x0000FF;
  QTest::newRow("navy") << int(clNavy) << 0x800000;
  QTest::newRow("palette-relative aqua") << int(clAqua | PaletteRelativeFlag) << 0xFFFF00;
  QTest::newRow("button face") << int(clBtnFace) << 0xC0C0C0;
  QTest::newRow("button shadow") << int(clBtnShadow) << 0x808080;
  QTest::newRow("button highlight") << int(clBtnHighlight) << 0xFFFFFF;
  QTest::newRow("window text") << int(clWindowText) << 0x302010;
}

void TestGraphics::colorToRgb() {
  QFETCH(int, color);
  QFETCH(int, rgb);
  QCOMPARE(ColorToRGB(color), rgb);
  // Going to Qt's colour and back must end at the same value as ColorToRGB, with palette flags and
  // system colours already resolved.
  QCOMPARE(FromQRgb(ToQRgb(color)), rgb);
}

void TestGraphics::sameColorIgnoresPaletteFlag() {
  QVERIFY(SameColor(clGray | PaletteRelativeFlag, clGray));
  QVERIFY(!SameColor(clGray, clSilver));
  QVERIFY(!SameColor(clBtnFace, clSilver));  // a system colour is not its value
}

void TestGraphics::assignSharesUntilDrawnOn() {
  TBitmap original;
  Solid(original, 8, 4, clRed);
  TBitmap copy;
  copy.Assign(&original);
  // constBits is used because it does not detach: equal addresses prove that both bitmaps still
  // hold one pixel buffer.
  QCOMPARE(copy.Image().constBits(), original.Image().constBits());  // shared
  copy.Canvas()->Brush()->SetColor(clBlue);
  copy.Canvas()->FillRect(Rect(0, 0, 8, 4));
  QCOMPARE(copy.Pixel(3, 2), clBlue);
  QCOMPARE(original.Pixel(3, 2), clRed);
  // Drawing on the original after the copy was taken leaves the copy alone.
  TBitmap second;
  // Now the source is the one that changes. Its canvas was in use before this Assign, so drawing
  // must part the two pictures each time they are shared, not just when a canvas is first used.
  second.Assign(&original);
  original.Canvas()->Brush()->SetColor(clLime);
  original.Canvas()->FillRect(Rect(0, 0, 8, 4));
  QCOMPARE(second.Pixel(3, 2), clRed);
}

void TestGraphics::assignNilEmpties() {
  TBitmap b;
  Solid(b, 8, 4, clRed);
  // Assigning null clears both sides, unlike a bitmap that merely has no width, which keeps its
  // height.
  b.Assign(nullptr);
  QVERIFY(b.Empty());
  QCOMPARE(b.Width(), 0);
  QCOMPARE(b.Height(), 0);
}

void TestGraphics::transparentColor() {
  TBitmap b;
  Solid(b, 8, 4, clRed);
  // The bottom left pixel decides the see-through colour. In a picture 4 high that is (0, 3); the
  // rest stays red, so reading another pixel would give clRed.
  b.SetPixel(0, 3, clAqua);
  QCOMPARE(b.TransparentColor(), clAqua | PaletteRelativeFlag);
  auto mono = std::make_unique<QImage>(4, 4, QImage::Format_Mono);
  mono->fill(0);
  // SetHandle takes ownership, and mono is null afterwards. A one-bit image stays monochrome, and
  // its see-through colour is then expected to be white.
  b.SetHandle(std::move(mono));
  QVERIFY(b.Monochrome());
  QCOMPARE(b.TransparentColor(), clWhite | PaletteRelativeFlag);
}

void TestGraphics::handleAdoptsAndEmpties() {
  TBitmap b;
  auto image = std::make_unique<QImage>(5, 3, QImage::Format_ARGB32);
  image->fill(QColor(Qt::blue));
  b.SetHandle(std::move(image));
  QCOMPARE(b.Width(), 5);
  QCOMPARE(b.Height(), 3);
  // An image with an alpha channel is converted on the way in: pixels are held as RGB32 whatever
  // colour format was handed over.
  QCOMPARE(b.Image().format(), QImage::Format_RGB32);
  QCOMPARE(b.Pixel(4, 2), clBlue);
  b.SetHandle(nullptr);
  QVERIFY(b.Empty());
}

// An image handed over whole gets the limit that a bitmap read from BMP
// data gets, in the same words; the picture stays.
void TestGraphics::handleRefusesImagesOverTheLimit_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("too wide") << QSize(60000, 20);
  // One more than the limit is the smallest height that must be refused, so this row pins the
  // boundary itself.
  QTest::newRow("too high") << QSize(3, MaxBitmapSide + 1);
}

void TestGraphics::handleRefusesImagesOverTheLimit() {
  QFETCH(QSize, size);
  TBitmap b;
  Solid(b, 4, 4, clRed);
  try {
    // One bit a pixel keeps the oversized images small: 60000 x 20 takes 150,000 bytes. The bitmap
    // must refuse by size, before it lets go of the picture it holds.
    b.SetHandle(std::make_unique<QImage>(size, QImage::Format_Mono));
    // QFAIL returns from the test, so the checks after the handler run only when the exception was
    // thrown.
    QFAIL("the image was taken");
  } catch (const ERangeError& e) {
    QCOMPARE(e.Message(), QStringLiteral("a picture of %1 x %2 pixels is over the limit of %3 "
                                         "pixels a side")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(MaxBitmapSide));
  }
  QCOMPARE(b.Width(), 4);
  QCOMPARE(b.Pixel(1, 1), clRed);
}

void TestGraphics::zeroWidthKeepsHeight() {
  TBitmap b;
  // A height set first must be remembered while there is still no width, so that the two can be
  // set in either order.
  b.SetHeight(12);
  QCOMPARE(b.Width(), 0);
  QCOMPARE(b.Height(), 12);
  QVERIFY(b.Empty());
  b.Canvas()->Brush()->SetColor(clRed);
  b.Canvas()->FillRect(Rect(0, 0, 5, 5));  // nothing to draw on: no fault
  // With no pixel to read, the see-through colour falls back to black, still carrying the palette
  // flag.
  QCOMPARE(b.TransparentColor(), clBlack | PaletteRelativeFlag);
}

void TestGraphics::loadsSixteenColourBmp_data() {
  QTest::addColumn<bool>("storedTopDown");
  QTest::newRow("rows stored bottom up") << false;
  QTest::newRow("rows stored top down") << true;
}

void TestGraphics::loadsSixteenColourBmp() {
  QFETCH(bool, storedTopDown);
  TBitmap b;
  // The picture is blue, blue, red over grey, aqua, white in both rows of data. If the sign of the
  // height were ignored, the top down file would come out with grey at (0, 0).
  b.LoadFromBmpData(Bmp4({{12, 12, 9}, {8, 14, 15}}, storedTopDown));
  QCOMPARE(b.Width(), 3);
  QCOMPARE(b.Height(), 2);
  QCOMPARE(b.Pixel(0, 0), clBlue);
  QCOMPARE(b.Pixel(2, 0), clRed);
  QCOMPARE(b.Pixel(1, 1), clAqua);
  // Grey is the bottom left pixel of the picture as shown, wherever that row stood in the file.
  QCOMPARE(b.TransparentColor(), clGray | PaletteRelativeFlag);
  QCOMPARE(b.Image().format(), QImage::Format_RGB32);
}

void TestGraphics::refusesBadBmpAndKeepsPicture_data() {
  QTest::addColumn<QByteArray>("data");
  QTest::addColumn<QString>("reason");
  const QByteArray good = Bmp4({{12, 12, 9}, {8, 14, 15}});
  // Patches just the two size fields, at bytes 18 and 22, and leaves the pixel data at 3 x 2.
  // Calling data() detaches the copy, so good is unchanged for the next row.
  const auto withSize = [&](qint32 width, qint32 height) {
    QByteArray image = good;
    qToLittleEndian(width, image.data() + 18);
    qToLittleEndian(height, image.data() + 22);
    return image;
  };
  QTest::newRow("empty") << QByteArray() << "too short";
  QTest::newRow("not a bitmap") << QByteArray("GIF89a not a bitmap at all") << "does not start";
  // Twenty bytes hold the signature and the file header but break off inside the info header.
  QTest::newRow("header only") << good.left(20) << "too short";
  QTest::newRow("absurd width") << withSize(0x7FFFFFFF, 2) << "over the limit";
  QTest::newRow("absurd height") << withSize(3, 0x7FFFFFFF) << "over the limit";
  QTest::newRow("just over the limit") << withSize(MaxBitmapSide + 1, 2) << "over the limit";
  // A negative height means top down, and this one has no positive counterpart in 32 bits. Its
  // size must be judged without negating it as a qint32.
  QTest::newRow("top down, over the limit")
      << withSize(3, std::numeric_limits<qint32>::min()) << "over the limit";
  // A side of zero is refused as well, with a reason of its own rather than the one for the limit.
  QTest::newRow("no width") << withSize(0, 2) << "empty";
}

void TestGraphics::refusesBadBmpAndKeepsPicture() {
  QFETCH(QByteArray, data);
  TBitmap b;
  Solid(b, 4, 4, clRed);
  QFETCH(QString, reason);
  try {
    b.LoadFromBmpData(data);
    QFAIL("the image was taken");
  } catch (const EReadError& e) {
    // Only a fragment of the message is compared; the whole message is printed when the fragment
    // is missing. Bad BMP data raises EReadError, while an oversized image handed over raises
    // ERangeError.
    QVERIFY2(e.Message().contains(reason), qPrintable(e.Message()));
  }
  QCOMPARE(b.Width(), 4);
  QCOMPARE(b.Pixel(1, 1), clRed);
}

void TestGraphics::brushCopyReplacesOneColour_data() {
  QTest::addColumn<int>("replaced");
  QTest::addColumn<int>("redBecomes");
  QTest::addColumn<int>("silverBecomes");
  QTest::newRow("red replaced") << int(clRed) << int(clLime) << int(clSilver);
  QTest::newRow("palette-relative red replaced")
      << int(clRed | PaletteRelativeFlag) << int(clLime) << int(clSilver);
  // The palette set in initTestCase makes the button face 0xC0C0C0, which is clSilver, so the
  // silver half is replaced. BrushCopy matches by resolved value here, although SameColor tells
  // the two apart.
  QTest::newRow("button face matches its value") << int(clBtnFace) << int(clRed) << int(clLime);
  QTest::newRow("absent colour changes nothing") << int(clNavy) << int(clRed) << int(clSilver);
}

void TestGraphics::brushCopyReplacesOneColour() {
  QFETCH(int, replaced);
  QFETCH(int, redBecomes);
  QFETCH(int, silverBecomes);
  TBitmap b;
  // Columns 0 to 4 are red and 5 to 9 silver; the checks read one pixel in each half.
  Solid(b, 10, 4, clRed);
  b.Canvas()->Brush()->SetColor(clSilver);
  b.Canvas()->FillRect(Rect(5, 0, 10, 4));
  // Replace on the bitmap's own canvas, as the glyph effects do.
  TCanvas* c = b.Canvas();
  c->Brush()->SetColor(clLime);
  // Source and target are the same bitmap, so the copy must not be misled by pixels it has already
  // written. The lime brush supplies the replacement colour.
  c->BrushCopy(c->ClipRect(), &b, c->ClipRect(), replaced);
  QCOMPARE(b.Pixel(1, 1), TColor(redBecomes));
  QCOMPARE(b.Pixel(8, 1), TColor(silverBecomes));
}

// The canvas keeps its last BrushCopy for the next frame; whatever changes
// the picture or the colours must show in the next copy.
void TestGraphics::brushCopyFollowsChanges_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<int>("expected");
  QTest::newRow("drawn on through its canvas") << QStringLiteral("canvas") << int(clGreen);
  QTest::newRow("a pixel set") << QStringLiteral("pixel") << int(clGreen);
  QTest::newRow("see-through colour changed") << QStringLiteral("key") << int(clLime);
  QTest::newRow("brush colour changed") << QStringLiteral("brush") << int(clAqua);
  QTest::newRow("another picture alike") << QStringLiteral("other") << int(clRed);
}

void TestGraphics::brushCopyFollowsChanges() {
  QFETCH(QString, change);
  QFETCH(int, expected);
  TBitmap source, other, target;
  Solid(source, 4, 4, clRed);
  Solid(other, 4, 4, clRed);
  Solid(target, 4, 4, clWhite);
  TCanvas* c = target.Canvas();
  c->Brush()->SetColor(clLime);
  // This first copy gives the canvas something to keep. Blue does not occur in the source, so red
  // comes through unchanged.
  c->BrushCopy(Rect(0, 0, 4, 4), &source, Rect(0, 0, 4, 4), clBlue);
  QCOMPARE(target.Pixel(1, 1), clRed);
  TColor key = clBlue;
  TBitmap* from = &source;
  if (change == QLatin1String("canvas")) {
    // This goes through the source's canvas and brush; the target's brush stays lime. The key is
    // still blue, so the green must arrive as it is.
    source.Canvas()->Brush()->SetColor(clGreen);
    source.Canvas()->FillRect(Rect(0, 0, 4, 4));
  } else if (change == QLatin1String("pixel")) {
    source.SetPixel(1, 1, clGreen);
  } else if (change == QLatin1String("key")) {
    key = clRed;
  } else if (change == QLatin1String("brush")) {
    // The key changes along with the brush, because the brush colour shows only where a colour is
    // replaced: red now has to come out aqua.
    c->Brush()->SetColor(clAqua);
    key = clRed;
  } else {
    // The other bitmap holds equal pixels, so red is still the right answer when the source
    // changes.
    from = &other;
  }
  c->BrushCopy(Rect(0, 0, 4, 4), from, Rect(0, 0, 4, 4), key);
  QCOMPARE(target.Pixel(1, 1), TColor(expected));
}

// A bitmap holding part of a larger area is drawn on, clipped and copied
// from in the area's coordinates.
void TestGraphics::originPlacesThePart() {
  TBitmap part, target;
  Solid(part, 4, 4, clWhite);
  Solid(target, 4, 4, clWhite);
  TCanvas* c = part.Canvas();
  c->SetOrigin(QPoint(100, 200));
  // The right and bottom edges lie one past the last pixel: 4 columns from 100 end at 104.
  QCOMPARE(c->ClipRect(), Rect(100, 200, 104, 204));
  c->Brush()->SetColor(clRed);
  c->FillRect(Rect(101, 202, 102, 203));
  // A pixel's place is its coordinate less the origin: (101, 202) less (100, 200) is (1, 2). Pixel
  // itself takes the bitmap's own coordinates, whatever the origin.
  QCOMPARE(part.Pixel(1, 2), clRed);
  QCOMPARE(part.Pixel(0, 0), clWhite);
  // The source rectangle is read in the source canvas's coordinates, so it takes the 2 x 2 block
  // at (1, 2), with the red pixel at its top left.
  target.Canvas()->CopyRect(Rect(0, 0, 2, 2), c, Rect(101, 202, 103, 204));
  QCOMPARE(target.Pixel(0, 0), clRed);
  QCOMPARE(target.Pixel(1, 0), clWhite);
  // Far out, the clip's edges stay in range.
  c->SetOrigin(QPoint(INT_MAX - 1, 0));
  // The left edge is INT_MAX - 1 and the bitmap is 4 wide, so a plain int sum would overflow; the
  // right edge stops at INT_MAX instead.
  QCOMPARE(c->ClipRect().Right, INT_MAX);
}

void TestGraphics::fadeIsAPaintersBlend_data() {
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<int>("edge");
  QTest::addColumn<QPoint>("origin");
  QTest::addColumn<bool>("drawnGiven");  // the canvas is told where it holds content
  // Two times four ratios, four edges and two origins make 64 rows. The fractional ratios put
  // logical edges between device pixels, and the negative origin checks the shift in both
  // directions.
  for (const bool drawnGiven : {false, true})
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
      for (const auto& [name, edge] :
           {std::pair{"left", Qt::LeftEdge}, std::pair{"top", Qt::TopEdge},
            std::pair{"right", Qt::RightEdge}, std::pair{"bottom", Qt::BottomEdge}})
        for (const QPoint origin : {QPoint(0, 0), QPoint(3, -5)})
          QTest::newRow(qPrintable(QStringLiteral("ratio %1, %2 edge, origin %3,%4%5")
                                       .arg(ratio)
                                       .arg(name)
                                       .arg(origin.x())
                                       .arg(origin.y())
                                       .arg(drawnGiven ? ", drawn parts given" : "")))
              << ratio << int(edge) << origin << drawnGiven;
}

// A fade is the painter's blend of its cover over the canvas, pixel for
// pixel, over content and plain background alike, wherever the canvas's
// part of the area stands, at any density, and whether or not the canvas
// is told which parts hold content.
void TestGraphics::fadeIsAPaintersBlend() {
  QFETCH(qreal, ratio);
  QFETCH(int, edge);
  QFETCH(QPoint, origin);
  QFETCH(bool, drawnGiven);
  TBitmap b;
  b.SetDevicePixelRatio(ratio);
  b.SetWidth(40);
  b.SetHeight(30);
  TCanvas* c = b.Canvas();
  c->SetOrigin(origin);
  const QRgb background = qRgb(0xC0, 0xC0, 0xC0);
  c->Brush()->SetColor(FromQRgb(background));
  c->FillRect(c->ClipRect());
  // Content on some rows and columns of the fade, plain background on others.
  const TColor colours[] = {clRed, clNavy, clLime, clBlack};
  std::vector<TRect> drawn;
  for (int i = 0; i < 4; ++i) {
    c->Brush()->SetColor(colours[i]);
    // Relative to the origin, the lefts are 1, 8, 15, 22, the tops 2, 8, 14, 20 and the heights 3,
    // 7, 3, 7. The second covers rows 8 to 14 and the third starts at row 14, so the given parts
    // may overlap.
    const int left = origin.x() + 1 + 7 * i, top = origin.y() + 2 + 6 * i;
    drawn.push_back(Rect(left, top, left + 9, top + 3 + i % 2 * 4));  // two overlap the next
    c->FillRect(drawn.back());
  }
  // Relative to the origin, the area covers columns 1 to 23 and rows 2 to 22, and within leaves
  // columns 3 to 23 and rows 2 to 19. The fade is cut at the left and bottom but must keep the
  // slope of the whole area.
  const QRect area(origin + QPoint(1, 2), QSize(23, 21));
  const QRect within(origin + QPoint(3, 1), QSize(30, 19));
  // Taken before the fade is drawn, so that the painter and FillFading start from the same pixels.
  QImage expected = b.Image().copy();
  {
    QPainter p(&expected);
    // The painter works on the bare image, so the canvas's origin has to be taken off by hand.
    p.setWorldTransform(QTransform::fromTranslate(-origin.x(), -origin.y()));
    p.drawImage(QPointF((area & within).topLeft()),
                FadeCover(area, area & within, Qt::Edge(edge), background, ratio));
  }
  // The content loop left the brush black, and FillFading takes its colour from the brush. The
  // colour is the background's, so plain background should look unchanged under the fade.
  c->Brush()->SetColor(FromQRgb(background));
  c->FillFading(TRect::FromQRect(area), Qt::Edge(edge), TRect::FromQRect(within),
                drawnGiven ? std::span<const TRect>(drawn) : std::span<const TRect>());
  QImage faded = b.Image();
  // Both ratios go to 1 so that the comparison is of device pixels alone.
  faded.setDevicePixelRatio(1);
  expected.setDevicePixelRatio(1);
  QCOMPARE(faded, expected);
}

void TestGraphics::fadeBlendsEveryByteAsThePainter_data() {
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<int>("edge");
  QTest::addColumn<bool>("drawnGiven");
  for (const bool drawnGiven : {false, true})
    for (const qreal ratio : {1.0, 2.0})
      for (const auto& [name, edge] :
           {std::pair{"left", Qt::LeftEdge}, std::pair{"top", Qt::TopEdge},
            std::pair{"right", Qt::RightEdge}, std::pair{"bottom", Qt::BottomEdge}})
        QTest::newRow(qPrintable(QStringLiteral("ratio %1, %2 edge%3")
                                     .arg(ratio)
                                     .arg(name)
                                     .arg(drawnGiven ? ", drawn parts given" : "")))
            << ratio << int(edge) << drawnGiven;
}

// Over content in which every byte value meets every alpha of a long fade,
// in lines whose length no run of pixels divides, the fade comes out as
// the painter's blend, to the last bit of every channel.
void TestGraphics::fadeBlendsEveryByteAsThePainter() {
  QFETCH(qreal, ratio);
  QFETCH(int, edge);
  QFETCH(bool, drawnGiven);
  const bool across = edge == Qt::LeftEdge || edge == Qt::RightEdge;
  // The long side lies along the fade. Less a pixel at each end it is 261 long, so at ratio 1
  // alpha moves by 255 / 261 a pixel, less than one step, and no value from 0 to 255 is skipped.
  const QSize size = across ? QSize(263, 7) : QSize(37, 263);
  TBitmap b;
  b.SetDevicePixelRatio(ratio);
  b.SetWidth(size.width());
  b.SetHeight(size.height());
  QImage content(size * int(ratio), QImage::Format_RGB32);
  for (int y = 0; y < content.height(); ++y)
    for (int x = 0; x < content.width(); ++x)
      content.setPixel(x, y,
                       qRgb((x + 3 * y) & 255, (7 * x + 31 * y) & 255, (13 * x + 5 * y) & 255));
  content.setDevicePixelRatio(ratio);
  TCanvas* c = b.Canvas();
  const TRect whole = Rect(0, 0, size.width(), size.height());
  // Source and target rectangles are both logical and the densities are equal, so the content
  // arrives pixel for pixel.
  c->DrawImage(whole, content, whole);
  // The three channels differ, so a blend that mixed them up could not match.
  const QRgb colour = qRgb(0x35, 0xA7, 0xF0);
  // A fade as long as the content along its way, short of a pixel at each
  // side, so that the lines it blends start and end at odd places.
  const QRect area = across ? QRect(1, 0, size.width() - 2, size.height())
                            : QRect(0, 1, size.width(), size.height() - 2);
  QImage expected = b.Image().copy();
  {
    QPainter p(&expected);
    p.drawImage(QPointF(area.topLeft()), FadeCover(area, area, Qt::Edge(edge), colour, ratio));
  }
  c->Brush()->SetColor(FromQRgb(colour));
  // The span passed on does not own its rectangles, so they live in a named vector that lasts
  // through the call.
  const std::vector<TRect> drawn{whole};
  c->FillFading(TRect::FromQRect(area), Qt::Edge(edge), whole,
                drawnGiven ? std::span<const TRect>(drawn) : std::span<const TRect>());
  QImage faded = b.Image();
  faded.setDevicePixelRatio(1);
  expected.setDevicePixelRatio(1);
  QCOMPARE(faded, expected);
}

void TestGraphics::copyRectStretches() {
  TBitmap source;
  Solid(source, 2, 2, clRed);
  source.SetPixel(1, 0, clBlue);
  TBitmap target;
  Solid(target, 6, 6, clWhite);
  // A 2 x 2 source over 4 x 4 pixels gives each source pixel a 2 x 2 block: the blue one at (1, 0)
  // covers columns 3 to 4 and rows 1 to 2. No blended colours may appear at the seams.
  target.Canvas()->CopyRect(Rect(1, 1, 5, 5), source.Canvas(), Rect(0, 0, 2, 2));
  QCOMPARE(target.Pixel(1, 1), clRed);
  QCOMPARE(target.Pixel(2, 2), clRed);
  QCOMPARE(target.Pixel(3, 1), clBlue);
  QCOMPARE(target.Pixel(4, 2), clBlue);
  QCOMPARE(target.Pixel(4, 4), clRed);
  QCOMPARE(target.Pixel(5, 5), clWhite);
  QCOMPARE(target.Pixel(0, 0), clWhite);
}

void TestGraphics::densityKeepsLogicalPixels_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<qreal>("wanted");
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<QSize>("deviceSize");
  QTest::addColumn<QRect>("blockOfPixel5x2");
  QTest::newRow("ratio 2") << 8 << 2.0 << 2.0 << QSize(16, 8) << QRect(10, 4, 2, 2);
  // 7 * 1.5 = 10.5 rounds up to 11. Logical pixel (5, 2) spans 7.5 to 9 across, rounded to 8 to 9,
  // and 3 to 4.5 down, rounded to 3 to 5: a block 1 wide and 2 high.
  QTest::newRow("ratio 1.5 rounds sizes up")
      << 7 << 1.5 << 1.5 << QSize(11, 6) << QRect(8, 3, 1, 2);
  QTest::newRow("below 1 is 1") << 8 << 0.5 << 1.0 << QSize(8, 4) << QRect(5, 2, 1, 1);
  // NaN compares false with every number, so it needs care where a ratio is brought into range.
  QTest::newRow("not a number is 1") << 8 << qQNaN() << 1.0 << QSize(8, 4) << QRect(5, 2, 1, 1);
  QTest::newRow("beyond the limit is the limit")
      << 8 << 100.0 << MaxDevicePixelRatio << QSize(64, 32) << QRect(40, 16, 8, 8);
  // Doubling this width would pass the side limit, so the ratio gives way and the picture keeps
  // its size.
  QTest::newRow("too wide for the ratio stays at 1")
      << MaxBitmapSide << 2.0 << 1.0 << QSize(MaxBitmapSide, 4) << QRect(5, 2, 1, 1);
}

// A ratio changes the device pixels only: sizes and coordinates stay
// logical, the picture is kept, and a pixel set covers its whole block.
void TestGraphics::densityKeepsLogicalPixels() {
  QFETCH(int, width);
  QFETCH(qreal, wanted);
  QFETCH(qreal, ratio);
  QFETCH(QSize, deviceSize);
  QFETCH(QRect, blockOfPixel5x2);
  TBitmap b;
  Solid(b, width, 4, clRed);
  b.SetPixel(3, 1, clBlue);
  // The ratio is set after drawing, so the pixels already there must be carried over to the new
  // density.
  b.SetDevicePixelRatio(wanted);
  QCOMPARE(b.DevicePixelRatio(), ratio);
  QCOMPARE(b.Width(), width);
  QCOMPARE(b.Height(), 4);
  QCOMPARE(b.Image().size(), deviceSize);
  QCOMPARE(b.Image().devicePixelRatio(), ratio);
  QCOMPARE(b.Pixel(3, 1), clBlue);
  QCOMPARE(b.Pixel(2, 1), clRed);
  QCOMPARE(b.TransparentColor(), clRed | PaletteRelativeFlag);
  b.SetPixel(5, 2, clLime);
  const QImage& image = b.Image();
  // Two passes: no lime may lie outside the expected block, and then every pixel of the block must
  // be lime.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (FromQRgb(image.pixel(x, y)) == clLime) QVERIFY(blockOfPixel5x2.contains(x, y));
  for (int y = blockOfPixel5x2.top(); y <= blockOfPixel5x2.bottom(); ++y)
    for (int x = blockOfPixel5x2.left(); x <= blockOfPixel5x2.right(); ++x)
      QCOMPARE(FromQRgb(image.pixel(x, y)), clLime);
  TBitmap copy;
  // The density goes along with the picture when it is assigned.
  copy.Assign(&b);
  QCOMPARE(copy.DevicePixelRatio(), ratio);
  QCOMPARE(copy.Pixel(5, 2), clLime);
}

void TestGraphics::copiesBetweenDensities_data() {
  QTest::addColumn<qreal>("sourceRatio");
  QTest::addColumn<qreal>("targetRatio");
  QTest::addColumn<bool>("brushCopy");
  QTest::newRow("dense onto plain") << 2.0 << 1.0 << false;
  QTest::newRow("plain onto dense") << 1.0 << 2.0 << false;
  QTest::newRow("dense onto dense") << 2.0 << 2.0 << false;
  QTest::newRow("plain onto denser") << 1.0 << 3.0 << false;
  QTest::newRow("brush copy, plain onto dense") << 1.0 << 2.0 << true;
  QTest::newRow("brush copy, dense onto dense") << 2.0 << 2.0 << true;
}

// Rectangles name logical pixels on both sides: whatever the two ratios,
// the target shows in logical pixels what a copy between plain bitmaps
// shows, each pixel a solid block.
void TestGraphics::copiesBetweenDensities() {
  QFETCH(qreal, sourceRatio);
  QFETCH(qreal, targetRatio);
  QFETCH(bool, brushCopy);
  auto copy = [&](qreal from, qreal to) {
    TBitmap source;
    Solid(source, 4, 2, clRed);
    source.Canvas()->Brush()->SetColor(clBlue);
    source.Canvas()->FillRect(Rect(2, 0, 4, 1));
    source.SetPixel(0, 1, clAqua);
    // The source is made dense after it is drawn and the target before, which exercises both
    // orders.
    source.SetDevicePixelRatio(from);
    TBitmap target;
    target.SetDevicePixelRatio(to);
    // The copy doubles a 4 x 2 picture into 8 x 4, starting at (1, 1). The aqua pixel (0, 1)
    // therefore lands on columns 1 to 2 and rows 3 to 4, where the plain copy is probed.
    Solid(target, 10, 6, clWhite);
    TCanvas* c = target.Canvas();
    c->Brush()->SetColor(clLime);
    if (brushCopy)
      c->BrushCopy(Rect(1, 1, 9, 5), &source, Rect(0, 0, 4, 2), clAqua);
    else
      c->CopyRect(Rect(1, 1, 9, 5), source.Canvas(), Rect(0, 0, 4, 2));
    // Red borders the blue part in the source, so a rectangle misplaced by even one device pixel
    // would bring red into this row.
    c->CopyRect(Rect(0, 5, 2, 6), source.Canvas(), Rect(2, 0, 4, 1));  // the blue part alone
    QImage image = target.Image();
    image.setDevicePixelRatio(1);
    return image;
  };
  // The plain copy is the yardstick, so two of its pixels are checked first; otherwise two equally
  // wrong copies could agree.
  const QImage plain = copy(1, 1);
  QCOMPARE(FromQRgb(plain.pixel(1, 3)), brushCopy ? clLime : clAqua);
  QCOMPARE(FromQRgb(plain.pixel(0, 5)), clBlue);
  const QImage dense = copy(sourceRatio, targetRatio);
  // Fast transformation repeats the nearest pixel, so each logical pixel becomes a solid block, 2
  // x 2 at ratio 2. Smooth scaling would blend the edges.
  QCOMPARE(dense,
           plain.scaled(plain.size() * targetRatio, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void TestGraphics::extremeSourceDrawsNothing_data() {
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("top");
  QTest::addColumn<int>("right");
  QTest::addColumn<int>("bottom");
  constexpr int big = std::numeric_limits<int>::max();
  constexpr int small = std::numeric_limits<int>::min();
  QTest::newRow("left at the int limit") << big - 1 << 0 << big << 2;
  QTest::newRow("top at the int limit") << 0 << big - 1 << 2 << big;
  // This rectangle does enclose the picture, yet nothing may be drawn: its width, the largest int
  // less the smallest, does not fit in an int.
  QTest::newRow("edges the whole int range apart") << small << small << big << big;
  // Right minus left falls below the smallest int, so the order of the edges cannot be told from
  // an int difference.
  QTest::newRow("right below left by more than int") << big << 0 << small << 2;
}

// A drawing hook may pass any source rectangle: one whose edges lie beyond
// what Qt's rectangles hold leaves the target as it was.
void TestGraphics::extremeSourceDrawsNothing() {
  QFETCH(int, left);
  QFETCH(int, top);
  QFETCH(int, right);
  QFETCH(int, bottom);
  const TRect source = Rect(left, top, right, bottom);
  TBitmap picture;
  Solid(picture, 2, 2, clRed);
  TBitmap target;
  Solid(target, 4, 4, clWhite);
  // Both copying methods run against the same target, which must still be white all over after the
  // two.
  target.Canvas()->CopyRect(Rect(0, 0, 4, 4), picture.Canvas(), source);
  target.Canvas()->BrushCopy(Rect(0, 0, 4, 4), &picture, source, clBlue);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) QCOMPARE(target.Pixel(x, y), clWhite);
}

void TestGraphics::ellipseStaysInsideItsBox() {
  TBitmap b;
  Solid(b, 100, 60, clWhite);
  TCanvas* c = b.Canvas();
  c->Brush()->SetColor(clNavy);
  c->Pen()->SetColor(clRed);
  // The right and bottom edges are outside the box: the last column drawn is 69 and the last row
  // 53. The probes sit just inside and just outside each side, along the middle column 52 and row
  // 39.
  c->Ellipse(35, 24, 70, 54);
  QCOMPARE(b.Pixel(52, 39), clNavy);  // filled with the brush
  QCOMPARE(b.Pixel(35, 39), clRed);   // outline on the box's left column
  QCOMPARE(b.Pixel(34, 39), clWhite);
  QCOMPARE(b.Pixel(69, 39), clRed);  // and on its last column
  QCOMPARE(b.Pixel(70, 39), clWhite);
  QCOMPARE(b.Pixel(52, 24), clRed);
  QCOMPARE(b.Pixel(52, 23), clWhite);
  QCOMPARE(b.Pixel(52, 53), clRed);
  QCOMPARE(b.Pixel(52, 54), clWhite);
  QCOMPARE(b.Pixel(36, 25), clWhite);  // the corners stay outside
}

void TestGraphics::textTopIsAtY() {
  // The search below looks for exact black, which smoothed glyph edges would not give. The switch
  // is static, so it is turned back on at the end.
  TFont::SetAntialiasing(false);
  TBitmap b;
  Solid(b, 200, 100, clWhite);
  TCanvas* c = b.Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetHeight(-40);
  c->Font()->SetColor(clBlack);
  c->Brush()->SetStyle(bsClear);
  // H has neither a descender nor an overshoot at its foot, so its lowest black row marks the
  // baseline.
  c->TextOut(10, 30, "H");
  // -1 stands for not found and also ends the outer loops: the first scan stops at the topmost row
  // with a black pixel, the second, from below, at the lowest.
  int top = -1, bottom = -1;
  for (int y = 0; y < 100 && top < 0; ++y)
    for (int x = 0; x < 200; ++x)
      if (b.Pixel(x, y) == clBlack) {
        top = y;
        break;
      }
  for (int y = 99; y >= 0 && bottom < 0; --y)
    for (int x = 0; x < 200; ++x)
      if (b.Pixel(x, y) == clBlack) {
        bottom = y;
        break;
      }
  const QFontMetrics m(c->Font()->ToQFont());
  // The height of a line is ascent plus descent, without the leading that a font may add between
  // lines.
  QCOMPARE(c->TextHeight(), m.ascent() + m.descent());
  // A capital sits on the baseline, ascent below the top of the cell.
  QVERIFY2(std::abs(bottom + 1 - (30 + m.ascent())) <= 1, qPrintable(QString::number(bottom)));
  // The ascent leaves room above a capital, so the H must start below the row given to TextOut.
  QVERIFY(top > 30);
  TFont::SetAntialiasing(true);
}

void TestGraphics::settingBrushColourMakesItSolid() {
  TBitmap b;
  Solid(b, 4, 4, clWhite);
  TCanvas* c = b.Canvas();
  c->Brush()->SetStyle(bsClear);
  // Setting a colour undoes bsClear, so code that wants no background behind its text must set the
  // style after the colour.
  c->Brush()->SetColor(clRed);
  QCOMPARE(c->Brush()->Style(), bsSolid);
  c->FillRect(Rect(0, 0, 4, 4));
  QCOMPARE(b.Pixel(2, 2), clRed);
}

// Supplies main, which creates the application object before the slots run; initTestCase needs it
// for the palette. The moc include follows because a Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(TestGraphics)
#include "tst_graphics.moc"
