/*
 * Cuts a block's ink out of a composed frame, then finds where it shows for another origin: Take
 * stores the ink's offset from the block's origin, and At adds it to the new one.
 */
#include "blockpicture.h"

#include <cmath>

QPointF BlockPicture::DeviceOrigin(KinetextGeometry::PointF At, qreal Ratio) {
  const KinetextGeometry::DevicePlace place = KinetextGeometry::OnDevicePixels(At, Ratio);
  return {std::round(place.Whole.X * Ratio + place.Offset.X),
          std::round(place.Whole.Y * Ratio + place.Offset.Y)};
}

bool BlockPicture::Take(const QImage& Frame, const QRect& Part, const TRect& Ink, QPointF Origin) {
  Clear();
  const QRect ink = Ink.ToQRect();
  // An ink on the edge may go on beyond it; an empty one has nothing to show.
  if (ink.isEmpty() || !Part.adjusted(1, 1, -1, -1).contains(ink)) return false;
  const qreal ratio = Frame.devicePixelRatio();
  const QRect pixels =
      QRectF(QPointF(ink.topLeft() - Part.topLeft()) * ratio, QSizeF(ink.size()) * ratio)
          .toAlignedRect() &
      Frame.rect();
  if (pixels.isEmpty()) return false;
  FPicture = Frame.copy(pixels);
  FPicture.setDevicePixelRatio(1);
  // In device pixels: Part at -10, ratio 2, pixels at 24 and Origin 1 give -20 + 24 - 1 = 3.
  FOffset = QPointF(Part.topLeft()) * ratio + QPointF(pixels.topLeft()) - Origin;
  ++FSerial;
  return true;
}

void BlockPicture::Clear() {
  // FSerial keeps counting, so the next picture gets a new number.
  FPicture = QImage();
}

BlockPicture::Placed BlockPicture::At(QPointF Origin, QSize Size, qreal Ratio) const {
  const QRectF picture(Origin + FOffset, QSizeF(FPicture.size()));
  const QRectF shown = picture & QRectF(QPointF(0, 0), QSizeF(Size) * Ratio);
  if (shown.isEmpty()) return {};
  // A picture 20 wide at -5 shows from its own pixel 5, 15 wide.
  return {shown.translated(-picture.topLeft()),
          QRectF(shown.topLeft() / Ratio, shown.size() / Ratio)};
}
