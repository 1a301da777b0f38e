#include "outputfiles.h"

#include <unistd.h>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "rendererror.h"

void CheckFileOutput(const QString& Path) {
  const QFileInfo info(Path);
  if (info.isSymLink()) {
    const QFileInfo target(info.symLinkTarget());
    if (target.exists() && !target.isFile())
      throw ERenderError(QStringLiteral("cannot write %1: it is a link to %2, which is not a "
                                        "regular file; it is left as it is")
                             .arg(Path, target.filePath()));
    return;
  }
  // isFile() answers true for a regular file only: not for a device, FIFO
  // or socket.
  if (info.exists() && !info.isFile())
    throw ERenderError(
        QStringLiteral("cannot write %1: it is not a regular file; it is left as it is").arg(Path));
}

QString FailureOf(const QFileDevice& File) {
  const QString reason = File.errorString();
  return reason.isEmpty() ? QStringLiteral("the write failed") : reason;
}

void WriteAll(QFileDevice& File, const QByteArray& Bytes, const QString& Path) {
  // Straight to the system: Qt's buffered write reports a write that stops
  // short (the disk full in the middle of it) without the system's reason.
  const auto fail = [&](const QString& reason) {
    return ERenderError(QStringLiteral("cannot write %1: %2").arg(Path, reason));
  };
  if (!File.flush()) throw fail(FailureOf(File));
  const int fd = File.handle();
  const char* data = Bytes.constData();
  for (qsizetype left = Bytes.size(); left > 0;) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw fail(QString::fromLocal8Bit(std::strerror(written < 0 ? errno : EIO)));
    data += written;
    left -= written;
  }
}
