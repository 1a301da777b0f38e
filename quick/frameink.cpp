#include "frameink.h"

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

}  // namespace

void FrameInk::Take(const QImage& Frame, const QRect& Ink, const QColor& Background) {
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
