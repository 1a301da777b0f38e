#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "signalcleanup.h"

/// Writes frames as frame-1.png, frame-2.png, ... into a directory, which is
/// made when it is missing. The numbers have as many digits as the last
/// one, so that the names sort in order. Frames are made in a temporary
/// directory inside it and move in only when Finish succeeds; a render
/// that fails, or that a signal ends, leaves the directory as it was (or
/// not there at all).
class PngFrames {
 public:
  /// Throws ERenderError when Directory cannot be made or written to, is no
  /// directory, or already holds frames (frame-*.png): those of another run
  /// are never mixed in nor cleared away.
  explicit PngFrames(const QString& Directory);
  ~PngFrames();
  PngFrames(const PngFrames&) = delete;
  PngFrames& operator=(const PngFrames&) = delete;

  /// Writes the next frame; throws ERenderError naming the cause when it
  /// cannot (a null frame, a full disk).
  void Add(const QImage& Frame);
  /// Gives the frames their names in the directory.
  void Finish();
  int Count() const { return FCount; }

 private:
  QString FDirectory;
  bool FMadeDirectory = false;  // this run made it, and takes it away on failure
  std::unique_ptr<QTemporaryDir> FStaging;
  // What a signal takes away: the directory while this run made it and its
  // frames are not in place, and the staging directory.
  std::optional<RemovedOnSignal> FMadeOnSignal;
  std::optional<RemovedOnSignal> FStagingOnSignal;
  int FCount = 0;
  bool FFinished = false;
};
