#include "resourcefolder.h"

#include <QDir>

namespace {
QString& Folder() {
  static QString folder;
  return folder;
}
}  // namespace

void SetResourceFolder(const QString& Folder_) { Folder() = Folder_; }

QString ResourceFolder() { return Folder(); }

QString FindResource(const QString& Kind, const QString& Name, const QString& Extension) {
  if (Folder().isEmpty() || Name.isEmpty()) return {};
  const QDir folder(QDir(Folder()).filePath(Kind));
  const QString wanted = Name + Extension;
  for (const QString& entry : folder.entryList(QDir::Files)) {
    if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
  }
  return {};
}
