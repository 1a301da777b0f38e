#include "pngframes.h"

#include <QDir>
#include <QFileInfo>

#include "rendererror.h"

PngFrames::PngFrames(const QString& Directory) : FDirectory(Directory) {
  const QFileInfo info(Directory);
  if (info.exists() && !info.isDir())
    throw ERenderError(
        QStringLiteral("cannot write frames into %1: it is not a directory").arg(Directory));
  if (!QDir().mkpath(Directory))
    throw ERenderError(QStringLiteral("cannot make the directory %1").arg(Directory));
  if (!QFileInfo(Directory).isWritable())
    throw ERenderError(
        QStringLiteral("cannot write frames into %1: permission denied").arg(Directory));
}

void PngFrames::Add(const QImage& Frame) {
  ++FCount;
  const QString path =
      QDir(FDirectory)
          .filePath(QStringLiteral("frame-%1.png").arg(FCount, 4, 10, QLatin1Char('0')));
  if (!Frame.save(path, "PNG")) throw ERenderError(QStringLiteral("cannot write %1").arg(path));
}
