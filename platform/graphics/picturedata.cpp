#include "picturedata.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <memory>

#include "exceptions.h"
#include "graphicslimits.h"
#include "tbitmap.h"

namespace {

// A PNG picture's pixels, or why they are not taken. The size comes from
// the header, before any pixel is decoded, so that a small file cannot ask
// for a picture over the limit.
QString ReadPng(const QByteArray& Data, QImage& Image) {
  QByteArray data = Data;  // QBuffer wants a buffer it may write; this shares the bytes
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "png");
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  if (!size.isValid()) return QStringLiteral("not a valid PNG picture");
  const QString tooLarge = BitmapSizeRefusal(size.width(), size.height());
  if (!tooLarge.isEmpty()) return tooLarge;
  if (!reader.read(&Image))
    return QStringLiteral("not a valid PNG picture: ") + reader.errorString();
  return {};
}

}  // namespace

QString LoadPictureData(const QByteArray& Data, TBitmap& Bitmap) {
  // Bitmaps are read as forms read them, so that the same file gives the
  // same pixels; their reader checks the headers first.
  if (Data.startsWith("BM")) {
    try {
      Bitmap.LoadFromBmpData(Data);
    } catch (const Exception& error) {
      return error.Message();
    }
    return {};
  }
  if (!Data.startsWith("\x89PNG\r\n\x1a\n")) return QStringLiteral("not a BMP or PNG picture");
  auto image = std::make_unique<QImage>();
  const QString refused = ReadPng(Data, *image);
  if (!refused.isEmpty()) return refused;
  try {
    Bitmap.SetHandle(std::move(image));  // refuses a picture beyond the limits
  } catch (const Exception& error) {
    return error.Message();
  }
  return {};
}
