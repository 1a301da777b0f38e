#include "glyphsource.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <memory>

#include "exceptions.h"
#include "regularfile.h"
#include "tbitmap.h"

namespace {

// The file name Qt's file classes read for Url, or an empty string for a
// scheme they cannot read (a network URL).
QString FileNameOf(const QUrl& Url) {
  if (Url.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + Url.path();
  if (Url.isLocalFile()) return Url.toLocalFile();
  if (Url.scheme().isEmpty()) return Url.path();
  return {};
}

// A PNG picture's pixels, or why they are not taken. The size comes from
// the header, before any pixel is decoded, so that a small file cannot ask
// for a picture over the limit.
QString ReadPng(QByteArray& Data, QImage& Image) {
  QBuffer buffer(&Data);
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

QString LoadGlyph(const QUrl& Url, TBitmap& Glyph) {
  const QString name = FileNameOf(Url);
  if (name.isEmpty()) return QStringLiteral("only qrc: and file: pictures can be read");
  QByteArray data;
  const QString unread = ReadRegularFile(name, data);
  if (!unread.isEmpty()) return unread;
  // Bitmaps are read as the widget's forms read them, so that the same file
  // gives the same glyph; their reader checks the headers first.
  if (data.startsWith("BM")) {
    try {
      Glyph.LoadFromBmpData(data);
    } catch (const Exception& error) {
      return error.Message();
    }
    return {};
  }
  if (!data.startsWith("\x89PNG\r\n\x1a\n")) return QStringLiteral("not a BMP or PNG picture");
  auto image = std::make_unique<QImage>();
  const QString refused = ReadPng(data, *image);
  if (!refused.isEmpty()) return refused;
  try {
    Glyph.SetHandle(std::move(image));  // refuses a picture beyond the limits
  } catch (const Exception& error) {
    return error.Message();
  }
  return {};
}
