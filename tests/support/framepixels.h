#pragma once

#include <QImage>
#include <QRect>
#include <QSet>

#include "tcolor.h"

// Reading composed frames: where a colour lies, and telling a frame composed
// at a device pixel ratio from the plain frame blown up.

/// Points of an image in one exact colour.
inline QSet<QPoint> PixelsOf(const QImage& Image, TColor Color) {
  QSet<QPoint> points;
  const QRgb wanted = ToQRgb(Color);
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x)
      if (Image.pixel(x, y) == wanted) points.insert(QPoint(x, y));
  return points;
}

/// The smallest rectangle holding all Points.
inline QRect Bounds(const QSet<QPoint>& Points) {
  QRect r;
  for (const QPoint& p : Points) r |= QRect(p, QSize(1, 1));
  return r;
}

/// Image with its device pixel ratio dropped, so that images compare by
/// their pixels alone.
inline QImage DevicePixels(QImage Image) {
  Image.setDevicePixelRatio(1);
  return Image;
}

/// The Ratio x Ratio blocks of Dense whose pixels are not all one colour. A
/// plain frame scaled up pixel by pixel has none.
inline int MixedBlocks(const QImage& Dense, int Ratio) {
  int mixed = 0;
  for (int by = 0; by + Ratio <= Dense.height(); by += Ratio)
    for (int bx = 0; bx + Ratio <= Dense.width(); bx += Ratio) {
      const QRgb first = Dense.pixel(bx, by);
      bool uniform = true;
      for (int y = by; y < by + Ratio && uniform; ++y)
        for (int x = bx; x < bx + Ratio && uniform; ++x) uniform = Dense.pixel(x, y) == first;
      mixed += uniform ? 0 : 1;
    }
  return mixed;
}

/// Area of Plain scaled up pixel by pixel.
inline QImage BlownUp(const QImage& Plain, const QRect& Area, int Ratio) {
  return DevicePixels(Plain.copy(Area))
      .scaled(Area.size() * Ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

/// The device pixels of Dense that cover the logical Area.
inline QImage DenseArea(const QImage& Dense, const QRect& Area, int Ratio) {
  return DevicePixels(Dense.copy(QRect(Area.topLeft() * Ratio, Area.size() * Ratio)));
}
