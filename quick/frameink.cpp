#include "frameink.h"

#include <algorithm>
#include <cstring>

namespace {

// Whether Part of Frame holds exactly the pixels of Picture.
bool HoldsPicture(const QImage& Frame, const QRect& Part, const QImage& Picture) {
  if (Part.isEmpty() || Picture.size() != Part.size() || Picture.format() != Frame.format() ||
      Picture.devicePixelRatio() != Frame.devicePixelRatio() || Frame.depth() % 8 != 0 ||
      !Frame.rect().contains(Part))
    return false;
  const qsizetype pixelBytes = Frame.depth() / 8;
  const qsizetype rowBytes = Part.width() * pixelBytes;
  for (int y = 0; y < Part.height(); ++y) {
    const uchar* inFrame = Frame.constScanLine(Part.top() + y) + Part.left() * pixelBytes;
    if (std::memcmp(inFrame, Picture.constScanLine(y), rowBytes) != 0) return false;
  }
  return true;
}

// The part of Ink within a frame of Size: the ink's edges may lie near the
// ends of int, where a QRect of them would overflow.
QRect Within(const TRect& Ink, QSize Size) {
  const int left = std::clamp(Ink.Left, 0, Size.width()),
            top = std::clamp(Ink.Top, 0, Size.height());
  const int right = std::clamp(Ink.Right, 0, Size.width());
  const int bottom = std::clamp(Ink.Bottom, 0, Size.height());
  if (right <= left || bottom <= top) return {};
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace

void FrameInk::Take(const QImage& Frame, const TRect& InkRect, const QColor& Background) {
  const QRect Ink = Within(InkRect, Frame.deviceIndependentSize().toSize());
  const qreal ratio = Frame.devicePixelRatio();
  const QRect whole(QPoint(0, 0), Frame.size());
  const QRect pixels =
      QRectF(QPointF(Ink.topLeft()) * ratio, QSizeF(Ink.size()) * ratio).toAlignedRect() & whole;
  FSize = Frame.deviceIndependentSize();
  FBackground = Background;
  FRect = QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio);
  if (HoldsPicture(Frame, pixels, FPicture)) return;
  FPicture = pixels.isEmpty() ? QImage() : Frame.copy(pixels);
  ++FSerial;
}
