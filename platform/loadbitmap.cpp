#include "loadbitmap.h"

#include <QDir>
#include <QFile>

#include "exceptions.h"

HBITMAP LoadBitmap(const QString& Name) {
  const QDir folder(QStringLiteral(":/bitmaps"));
  const QString wanted = Name + QStringLiteral(".bmp");
  for (const QString& entry : folder.entryList(QDir::Files)) {
    if (entry.compare(wanted, Qt::CaseInsensitive) != 0) continue;
    QFile file(folder.filePath(entry));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    TBitmap bitmap;
    try {
      bitmap.LoadFromBmpData(file.readAll());
    } catch (const EReadError&) {
      return nullptr;
    }
    return std::make_unique<QImage>(bitmap.Image());
  }
  return nullptr;
}
