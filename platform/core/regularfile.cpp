#include "regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {

QString TooLong() {
  return QStringLiteral("it is longer than %1 bytes, the limit for a file read whole")
      .arg(FileLimits::kBytes);
}

const QString kNotRegular = QStringLiteral("it is not a regular file");

// Opens a file of the system without waiting (a FIFO put in the place of
// the file after it was looked at would wait for a writer) and takes it
// only if it is still a regular file. A resource is opened as Qt opens it.
bool OpenRegular(QFile& File, QString& Why) {
  if (File.fileName().startsWith(QLatin1Char(':'))) {
    if (File.open(QIODevice::ReadOnly)) return true;
    Why = File.errorString();
    return false;
  }
  const int fd = ::open(QFile::encodeName(File.fileName()).constData(),
                        O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    Why = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    Why = kNotRegular;
    return false;
  }
  if (File.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
  ::close(fd);
  Why = File.errorString();
  return false;
}

}  // namespace

QString ReadRegularFile(const QString& Path, QByteArray& Bytes) {
  const QFileInfo info(Path);
  if (!info.exists()) return QStringLiteral("there is no such file");
  // isFile() follows links and answers true for a regular file only.
  if (!info.isFile()) return kNotRegular;
  if (info.size() > FileLimits::kBytes) return TooLong();
  QFile file(Path);
  QString why;
  if (!OpenRegular(file, why)) return why;
  // Read in pieces up to one byte past the limit: the file may have grown
  // since it was looked at.
  constexpr qsizetype kPiece = 1024 * 1024;
  QByteArray bytes;
  while (bytes.size() <= FileLimits::kBytes) {
    const QByteArray more = file.read(qMin(kPiece, FileLimits::kBytes + 1 - bytes.size()));
    if (file.error() != QFileDevice::NoError) return file.errorString();
    if (more.isEmpty()) break;
    bytes += more;
  }
  if (bytes.size() > FileLimits::kBytes) return TooLong();
  Bytes = std::move(bytes);
  return {};
}
