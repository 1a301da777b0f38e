#include "loadbitmap.h"

#include <QFile>

#include "exceptions.h"
#include "resourcefolder.h"

HBITMAP LoadBitmap(const QString& Name) {
  const QString path = FindResource(QStringLiteral("bitmaps"), Name, QStringLiteral(".bmp"));
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return nullptr;
  TBitmap bitmap;
  try {
    bitmap.LoadFromBmpData(file.readAll());
  } catch (const EReadError&) {
    return nullptr;
  }
  return std::make_unique<QImage>(bitmap.Image());
}
