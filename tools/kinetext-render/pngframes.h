#pragma once

#include <QImage>
#include <QString>

/// Writes frames as frame-0001.png, frame-0002.png, ... into a directory,
/// which is made when it is missing.
class PngFrames {
 public:
  /// Throws ERenderError when Directory cannot be made or written to.
  explicit PngFrames(const QString& Directory);

  void Add(const QImage& Frame);
  int Count() const { return FCount; }

 private:
  QString FDirectory;
  int FCount = 0;
};
