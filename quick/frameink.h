#pragma once

#include <Kinetext/kinetextquick_export.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include <Kinetext/Platform/trect.h>
#include "kinetextfade.h"

/// What the scene graph shows of a composed frame: its size and background,
/// and the part that holds more than the background (the ink) as a picture
/// of just those device pixels. Only the ink changes from frame to frame, so
/// only it is copied, uploaded and repainted; a block that only moved keeps
/// its picture and takes a new place.
class KINETEXT_QUICK_EXPORT FrameInk {
 public:
  /// Takes what to show of Frame, whose ink lies within Ink (logical
  /// pixels, as far outside the frame as the block may stand) on
  /// Background. At a fractional ratio the picture holds every device pixel
  /// the ink touches. Over each of Strips, background and ink alike fade
  /// out toward the strip's edge: the picture then holds the strips too,
  /// with alpha, and the background lies only between them.
  void Take(const QImage& Frame, const TRect& Ink, const QColor& Background,
            const std::vector<KinetextGeometry::FadeBand>& Strips);
  void Take(const QImage& Frame, const TRect& Ink, const QColor& Background);

  /// The frame's size, logical pixels; empty before the first frame.
  QSizeF Size() const { return FSize; }
  QColor Background() const { return FBackground; }
  /// Where the background shows, logical pixels: the frame but its fading
  /// strips.
  QRectF BackgroundRect() const { return FBackgroundRect; }
  /// Where the picture stands, logical pixels.
  QRectF Rect() const { return FRect; }
  /// The ink's device pixels; null when the frame is all background.
  const QImage& Picture() const { return FPicture; }
  /// Counts the changes of Picture's pixels.
  quint64 Serial() const { return FSerial; }

 private:
  QSizeF FSize;
  QColor FBackground;
  QRectF FBackgroundRect;
  std::vector<KinetextGeometry::FadeBand> FStrips;  // that Picture fades
  QImage FSource;                                   // Picture's pixels before they fade
  QRectF FRect;
  QImage FPicture;
  quint64 FSerial = 0;
};
