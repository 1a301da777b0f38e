#include "glyphsource.h"

#include <QFile>
#include <QImage>
#include <memory>

#include "exceptions.h"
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

}  // namespace

QString LoadGlyph(const QUrl& Url, TBitmap& Glyph) {
  const QString name = FileNameOf(Url);
  if (name.isEmpty()) return QStringLiteral("only qrc: and file: pictures can be read");
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  const QByteArray data = file.readAll();
  // Bitmaps are read as the widget's forms read them, so that the same file
  // gives the same glyph.
  if (data.startsWith("BM")) {
    try {
      Glyph.LoadFromBmpData(data);
    } catch (const Exception& error) {
      return error.Message();
    }
    return {};
  }
  auto image = std::make_unique<QImage>(QImage::fromData(data));
  if (image->isNull()) return QStringLiteral("not a BMP or PNG picture");
  try {
    Glyph.SetHandle(std::move(image));  // refuses a picture beyond the limits
  } catch (const Exception& error) {
    return error.Message();
  }
  return {};
}
