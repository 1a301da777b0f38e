#include "glyphsource.h"

#include "picturedata.h"
#include "regularfile.h"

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
  QByteArray data;
  const QString unread = ReadRegularFile(name, data);
  if (!unread.isEmpty()) return unread;
  return LoadPictureData(data, Glyph);
}
