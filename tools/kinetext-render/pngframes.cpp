#include "pngframes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include "outputfiles.h"
#include "rendererror.h"

namespace {

QString StagedName(int Number) {
  return QString::number(Number);
}

QString FrameName(int Number, int Digits) {
  return QStringLiteral("frame-%1.png").arg(Number, Digits, 10, QLatin1Char('0'));
}

QByteArray EncodePng(const QImage& Frame) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(Frame))
    throw ERenderError(
        QStringLiteral("cannot make a PNG of a frame: %1").arg(writer.errorString()));
  return bytes;
}

}  // namespace

PngFrames::PngFrames(const QString& Directory) : FDirectory(Directory) {
  const SignalsHeld held;  // until what is made is also kept for removal
  const QFileInfo info(Directory);
  if (info.exists() && !info.isDir())
    throw ERenderError(
        QStringLiteral("cannot write frames into %1: it is not a directory").arg(Directory));
  if (info.exists()) {
    const QStringList earlier =
        QDir(Directory).entryList({QStringLiteral("frame-*.png")}, QDir::Files, QDir::Name);
    if (!earlier.isEmpty())
      throw ERenderError(QStringLiteral("%1 already holds frames (%2, ...); remove them or "
                                        "choose another directory")
                             .arg(Directory, earlier.first()));
  } else {
    if (!QDir().mkpath(Directory))
      throw ERenderError(QStringLiteral("cannot make the directory %1").arg(Directory));
    FMadeDirectory = true;
    FMadeOnSignal.emplace(Directory);
  }
  FStaging = std::make_unique<QTemporaryDir>(
      QDir(Directory).filePath(QStringLiteral(".kinetext-render-XXXXXX")));
  if (!FStaging->isValid()) {
    const QString reason = FStaging->errorString();
    FStaging.reset();
    if (FMadeDirectory) QDir().rmdir(Directory);
    throw ERenderError(QStringLiteral("cannot write frames into %1: %2").arg(Directory, reason));
  }
  FStagingOnSignal.emplace(FStaging->path());
}

PngFrames::~PngFrames() {
  const SignalsHeld held;
  FStaging.reset();  // with whatever frames it holds
  if (!FFinished && FMadeDirectory) QDir().rmdir(FDirectory);
}

void PngFrames::Add(const QImage& Frame) {
  if (Frame.isNull())
    throw ERenderError(QStringLiteral("a frame is empty: there is nothing to write"));
  const QString path = FStaging->filePath(StagedName(FCount + 1));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    throw ERenderError(QStringLiteral("cannot write %1: %2").arg(path, FailureOf(file)));
  WriteAll(file, EncodePng(Frame), path);
  file.close();
  if (file.error() != QFileDevice::NoError)
    throw ERenderError(QStringLiteral("cannot write %1: %2").arg(path, FailureOf(file)));
  ++FCount;
}

void PngFrames::Finish() {
  const SignalsHeld held;  // the frames move in all together, or not at all
  const int digits = static_cast<int>(QString::number(FCount).size());
  const QDir directory(FDirectory);
  for (int n = 1; n <= FCount; ++n) {
    const QString name = FrameName(n, digits);
    if (QFile::rename(FStaging->filePath(StagedName(n)), directory.filePath(name))) continue;
    // Put back the frames moved so far: all or nothing.
    for (int back = n - 1; back >= 1; --back)
      QFile::rename(directory.filePath(FrameName(back, digits)),
                    FStaging->filePath(StagedName(back)));
    throw ERenderError(QStringLiteral("cannot put %1 into %2").arg(name, FDirectory));
  }
  FFinished = true;
  FMadeOnSignal.reset();
}
