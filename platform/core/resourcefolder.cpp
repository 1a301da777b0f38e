#include "resourcefolder.h"

#include <QDir>
#include <QFileInfo>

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
  // A name spelt as the file is needs no listing of the folder, which
  // start-up would otherwise read once per bitmap of the form. Names come
  // from form descriptions: one with a separator is no file of the folder.
  const bool plainName = !wanted.contains(QLatin1Char('/')) && !wanted.contains(QLatin1Char('\\'));
  if (const QString exact = folder.filePath(wanted); plainName && QFileInfo(exact).isFile())
    return exact;
  for (const QString& entry : folder.entryList(QDir::Files)) {
    if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
  }
  return {};
}
