#include "tbitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "exceptions.h"

/// Draws on its bitmap's image through one painter kept open between
/// operations; the bitmap closes it before the image is read or replaced.
class TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap* Owner) : FOwner(Owner) {}
  ~TBitmapCanvas() override { End(); }

  TRect ClipRect() const override {
    // The far edges are formed wide: an origin far out must not overflow.
    auto edge = [](int origin, int size) {
      return static_cast<int>(std::min<std::int64_t>(std::int64_t(origin) + size, INT_MAX));
    };
    return Rect(Origin().x(), Origin().y(), edge(Origin().x(), FOwner->FWidth),
                edge(Origin().y(), FOwner->FHeight));
  }
  const QImage* SourceImage() override { return &FOwner->Image(); }
  void End() {
    if (FPainter.isActive()) FPainter.end();
    if (FDevicePainter.isActive()) FDevicePainter.end();
  }

 protected:
  QPainter* Painter() override {
    if (FPainter.isActive()) return &FPainter;
    if (FDevicePainter.isActive()) FDevicePainter.end();
    if (FOwner->FImage.isNull()) return nullptr;
    FPainter.begin(&FOwner->FImage);
    return &FPainter;
  }

  QPainter* DevicePainter(qreal& Ratio) override {
    Ratio = FOwner->FRatio;
    if (FDevicePainter.isActive()) return &FDevicePainter;
    if (FPainter.isActive()) FPainter.end();
    QImage& image = FOwner->FImage;
    if (image.isNull()) return nullptr;
    // The image's own pixels (made its own first, if shared), seen at
    // ratio 1; seen afresh whenever the image has other pixels.
    uchar* bits = image.bits();
    if (FDeviceView.constBits() != bits || FDeviceView.size() != image.size() ||
        FDeviceView.bytesPerLine() != image.bytesPerLine() ||
        FDeviceView.format() != image.format())
      FDeviceView =
          QImage(bits, image.width(), image.height(), image.bytesPerLine(), image.format());
    FDevicePainter.begin(&FDeviceView);
    return &FDevicePainter;
  }

 private:
  TBitmap* FOwner;
  QPainter FPainter;
  // Draws on FDeviceView: the owner's image at ratio 1, sharing its pixels.
  QPainter FDevicePainter;
  QImage FDeviceView;
};

namespace {

// The device pixel at which logical coordinate V starts. The small margin
// keeps a product such as 10 * 1.1 from rounding up past its pixel.
int DeviceEdge(int V, qreal Ratio) {
  return static_cast<int>(std::ceil(static_cast<double>(V) * Ratio - 1e-6));
}

}  // namespace

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int Value) { Resize(Value, FHeight, FWantedRatio); }
void TBitmap::SetHeight(int Value) { Resize(FWidth, Value, FWantedRatio); }

void TBitmap::SetDevicePixelRatio(qreal Value) {
  // NaN fails the comparison and lands on 1 with the rest of the bad values.
  Resize(FWidth, FHeight, Value >= 1 ? std::min(Value, MaxDevicePixelRatio) : 1.0);
}

void TBitmap::Resize(int NewWidth, int NewHeight, qreal Ratio) {
  NewWidth = std::clamp(NewWidth, 0, MaxBitmapSide);
  NewHeight = std::clamp(NewHeight, 0, MaxBitmapSide);
  FWantedRatio = Ratio;
  if (DeviceEdge(std::max(NewWidth, NewHeight), Ratio) > MaxBitmapSide) Ratio = 1;
  if (NewWidth == FWidth && NewHeight == FHeight && Ratio == FRatio) return;
  FinishDrawing();
  QImage resized;
  if (NewWidth > 0 && NewHeight > 0) {
    resized =
        QImage(DeviceEdge(NewWidth, Ratio), DeviceEdge(NewHeight, Ratio), QImage::Format_RGB32);
    resized.setDevicePixelRatio(Ratio);
    resized.fill(Qt::white);
    if (!FImage.isNull()) {
      QPainter p(&resized);  // in logical pixels on both sides
      p.drawImage(0, 0, FImage);
    }
  }
  FImage = std::move(resized);
  FWidth = NewWidth;
  FHeight = NewHeight;
  FRatio = Ratio;
}

QRect TBitmap::DeviceRect(int X, int Y, int Width, int Height) const {
  const int left = DeviceEdge(X, FRatio);
  const int top = DeviceEdge(Y, FRatio);
  return QRect(left, top, DeviceEdge(X + Width, FRatio) - left,
               DeviceEdge(Y + Height, FRatio) - top);
}

TCanvas* TBitmap::Canvas() {
  if (!FCanvas) FCanvas = std::make_unique<TBitmapCanvas>(this);
  return FCanvas.get();
}

void TBitmap::Assign(const TPersistent* Source) {
  if (!Source) {
    SetHandle(nullptr);
    return;
  }
  auto* other = const_cast<TBitmap*>(dynamic_cast<const TBitmap*>(Source));
  if (!other) AssignError(Source);
  if (other == this) return;
  FinishDrawing();
  other->FinishDrawing();
  FImage = other->FImage;  // shared until either side draws
  FWidth = other->FWidth;
  FHeight = other->FHeight;
  FMonochrome = other->FMonochrome;
  FRatio = other->FRatio;
  FWantedRatio = other->FWantedRatio;
}

TColor TBitmap::TransparentColor() {
  if (FMonochrome) return clWhite | PaletteRelativeFlag;
  if (FImage.isNull()) return clBlack | PaletteRelativeFlag;
  return Pixel(0, FHeight - 1) | PaletteRelativeFlag;
}

void TBitmap::SetHandle(HBITMAP Image) {
  if (!Image || Image->isNull()) {
    AdoptImage(QImage(), false);
    return;
  }
  const QString refused = BitmapSizeRefusal(Image->width(), Image->height());
  if (!refused.isEmpty()) throw ERangeError(refused);
  const bool mono = Image->depth() == 1;
  AdoptImage(std::move(*Image), mono);
}

void TBitmap::AdoptImage(QImage Image, bool Monochrome) {
  FinishDrawing();
  FRatio = FWantedRatio = 1;
  if (Image.isNull()) {
    FImage = QImage();
    FWidth = FHeight = 0;
    FMonochrome = false;
    return;
  }
  if (Image.format() != QImage::Format_RGB32)
    Image = Image.convertToFormat(QImage::Format_RGB32);
  Image.setDevicePixelRatio(1);
  FWidth = Image.width();
  FHeight = Image.height();
  FImage = std::move(Image);
  FMonochrome = Monochrome;
}

namespace {

/// Why a BMP image's headers cannot be taken, or nothing. The sizes are read
/// here rather than asked of the image reader, which answers a top-down
/// image (negative height, read as well as any) with an invalid size and
/// says nothing about a size over the limit.
QString BmpRefusal(const QByteArray& Data) {
  constexpr int kFileHeader = 14;
  if (Data.size() < kFileHeader + 12) return QStringLiteral("the data is too short for its headers");
  if (!Data.startsWith("BM")) return QStringLiteral("the data does not start with \"BM\"");
  const auto* at = reinterpret_cast<const uchar*>(Data.constData()) + kFileHeader;
  const quint32 infoSize = qFromLittleEndian<quint32>(at);
  qint64 width, height;
  if (infoSize == 12) {  // the oldest header: unsigned 16-bit sizes
    width = qFromLittleEndian<quint16>(at + 4);
    height = qFromLittleEndian<quint16>(at + 6);
  } else {
    if (infoSize < 40 || Data.size() < kFileHeader + 40)
      return QStringLiteral("the data is too short for its headers");
    width = qFromLittleEndian<qint32>(at + 4);
    height = qFromLittleEndian<qint32>(at + 8);
    if (height < 0) height = -height;  // rows stored top down
  }
  if (width <= 0 || height <= 0)
    return QStringLiteral("its size %1 x %2 is empty or negative").arg(width).arg(height);
  return BitmapSizeRefusal(width, height);
}

}  // namespace

void TBitmap::LoadFromBmpData(const QByteArray& Data) {
  QBuffer buffer;
  buffer.setData(Data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  reader.setDecideFormatFromContent(false);
  // Qt's own reader of the format is the one wanted; without this Qt loads
  // every image plugin to ask whether it reads "bmp" too.
  reader.setAutoDetectImageFormat(false);
  const QString refused = BmpRefusal(Data);
  if (!refused.isEmpty()) throw EReadError(QStringLiteral("Bitmap image is not valid: ") + refused);
  QImage image;
  if (!reader.read(&image) || image.isNull())
    throw EReadError(QStringLiteral("Bitmap image is not valid: %1").arg(reader.errorString()));
  const bool mono = image.depth() == 1;
  AdoptImage(std::move(image), mono);
}

const QImage& TBitmap::Image() {
  FinishDrawing();
  return FImage;
}

TColor TBitmap::Pixel(int X, int Y) {
  FinishDrawing();
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight || FImage.isNull()) return clBlack;
  return FromQRgb(FImage.pixel(DeviceEdge(X, FRatio), DeviceEdge(Y, FRatio)));
}

void TBitmap::SetPixel(int X, int Y, TColor Color) {
  FinishDrawing();
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight || FImage.isNull()) return;
  const QRect block = DeviceRect(X, Y, 1, 1);
  for (int y = block.top(); y <= block.bottom(); ++y)
    for (int x = block.left(); x <= block.right(); ++x) FImage.setPixel(x, y, ToQRgb(Color));
}

void TBitmap::FinishDrawing() {
  if (FCanvas) FCanvas->End();
}
