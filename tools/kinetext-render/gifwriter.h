#pragma once

#include <gif_lib.h>
#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include "gifpalette.h"

/// Writes an animated GIF that loops for ever, frame by frame. Each frame is
/// stored only where it differs from what a viewer shows at that moment.
/// Frames share a global palette of the first 256 colours met; a frame whose
/// colours do not fit there gets a palette of its own, exact when it has
/// 256 colours or fewer. Each frame goes to a temporary file as it is
/// made, so that memory holds one frame; the file replaces Path only when
/// Finish succeeds, and is removed when the writer goes without it.
class GifWriter {
 public:
  /// Throws ERenderError when Path cannot be written, or is not a regular
  /// file (CheckFileOutput).
  explicit GifWriter(const QString& Path);
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  /// Adds a frame shown for DurationMs. The first frame fixes the size; a
  /// later frame of another size is cut or padded to it. A null frame is
  /// refused with ERenderError.
  void Add(const QImage& Frame, qint64 DurationMs);
  /// Completes the file and puts it in place.
  void Finish();

 private:
  void Begin(const QSize& Size);
  void Put(const QImage& Frame, const QRect& Area, int DelayCs);
  void Check(int Result, const char* What) const;
  /// Hands what giflib has written so far on to the file.
  void Flush();

  QSaveFile FFile;
  QByteArray FBytes;  // written by giflib, not yet in the file
  GifFileType* FGif = nullptr;
  GrowingPalette FGlobal;
  QImage FShown;          // what a viewer shows after the frames so far
  qint64 FElapsedMs = 0;  // when the next frame appears
};
