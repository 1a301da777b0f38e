#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <Kinetext/Platform/trect.h>
#include "kinetextgeometry.h"

/// A display's block kept as one picture while only its place changes. A
/// block that moves by time is drawn on device pixels and shows the same
/// pixels at every place, so one picture of it, moved, shows what a frame
/// composed at the new place would.
class BlockPicture {
 public:
  /// Where a picture shows in the display: the part of it within the
  /// display (device pixels of the picture), and where that part stands
  /// (logical pixels). Both are empty when none of it shows.
  struct Placed {
    QRectF Source;
    QRectF Rect;
  };

  /// The device pixel at which a block placed At starts, at Ratio: where
  /// the composer draws it.
  static QPointF DeviceOrigin(KinetextGeometry::PointF At, qreal Ratio);

  /// Keeps the ink of Frame, a composed part of the display at Part
  /// (logical pixels) that drew on Ink (the display's coordinates) for a
  /// block starting at device pixel Origin. Returns false, keeping nothing,
  /// where the ink reaches Part's edge: what lies beyond was cut off.
  bool Take(const QImage& Frame, const QRect& Part, const TRect& Ink, QPointF Origin);
  /// Keeps nothing.
  void Clear();
  /// Nothing is kept.
  bool Empty() const { return FPicture.isNull(); }

  /// Where the picture shows for a block starting at device pixel Origin in
  /// a display of Size logical pixels at Ratio: never outside the display.
  Placed At(QPointF Origin, QSize Size, qreal Ratio) const;
  /// The ink's device pixels.
  const QImage& Picture() const { return FPicture; }
  /// Counts the pictures taken.
  quint64 Serial() const { return FSerial; }

 private:
  QImage FPicture;
  QPointF FOffset;  // device pixels from the block's origin to the picture's corner
  quint64 FSerial = 0;
};
