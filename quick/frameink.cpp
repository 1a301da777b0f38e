#include "frameink.h"

#include <QLinearGradient>
#include <QPainter>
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

// The device pixels of Frame that a logical Area touches.
QRect DevicePixels(const QImage& Frame, const QRect& Area) {
  const qreal ratio = Frame.devicePixelRatio();
  return QRectF(QPointF(Area.topLeft()) * ratio, QSizeF(Area.size()) * ratio).toAlignedRect() &
         Frame.rect();
}

// The frame of Size outside the strips along its axis.
QRectF Between(QSizeF Size, const std::vector<KinetextGeometry::FadeBand>& Strips) {
  QRectF area(QPointF(0, 0), Size);
  for (const KinetextGeometry::FadeBand& strip : Strips) {
    const QRectF a = strip.Area.ToQRect();
    switch (strip.Edge) {
      case Qt::LeftEdge:
        area.setLeft(std::max(area.left(), a.right()));
        break;
      case Qt::RightEdge:
        area.setRight(std::min(area.right(), a.left()));
        break;
      case Qt::TopEdge:
        area.setTop(std::max(area.top(), a.bottom()));
        break;
      case Qt::BottomEdge:
        area.setBottom(std::min(area.bottom(), a.top()));
        break;
    }
  }
  return area.isValid() ? area : QRectF();
}

// Source, which stands at Place (logical pixels), with every pixel of each
// strip scaled down toward transparent at the strip's edge.
QImage Faded(const QImage& Source, QPointF Place,
             const std::vector<KinetextGeometry::FadeBand>& Strips) {
  QImage faded = Source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&faded);
  p.translate(-Place);
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  for (const KinetextGeometry::FadeBand& strip : Strips) {
    const QRectF a = strip.Area.ToQRect();
    QPointF edge, inside;  // transparent at the edge, opaque inside
    switch (strip.Edge) {
      case Qt::LeftEdge:
        edge = a.topLeft(), inside = a.topRight();
        break;
      case Qt::RightEdge:
        edge = a.topRight(), inside = a.topLeft();
        break;
      case Qt::TopEdge:
        edge = a.topLeft(), inside = a.bottomLeft();
        break;
      case Qt::BottomEdge:
        edge = a.bottomLeft(), inside = a.topLeft();
        break;
    }
    QLinearGradient ramp(edge, inside);
    ramp.setColorAt(0, Qt::transparent);
    ramp.setColorAt(1, Qt::black);
    p.fillRect(a, ramp);
  }
  return faded;
}

}  // namespace

void FrameInk::Take(const QImage& Frame, const TRect& InkRect, const QColor& Background) {
  Take(Frame, InkRect, Background, {});
}

void FrameInk::Take(const QImage& Frame, const TRect& InkRect, const QColor& Background,
                    const std::vector<KinetextGeometry::FadeBand>& Strips) {
  const QSize size = Frame.deviceIndependentSize().toSize();
  const qreal ratio = Frame.devicePixelRatio();
  QRect pixels = DevicePixels(Frame, Within(InkRect, size));
  // A strip fades the background as well: the picture holds all of it.
  for (const KinetextGeometry::FadeBand& strip : Strips)
    pixels |= DevicePixels(Frame, Within(strip.Area, size));
  FSize = Frame.deviceIndependentSize();
  FBackground = Background;
  FBackgroundRect = Strips.empty() ? QRectF(QPointF(0, 0), FSize) : Between(FSize, Strips);
  FRect = QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio);
  if (Strips == FStrips && HoldsPicture(Frame, pixels, FSource)) return;
  FSource = pixels.isEmpty() ? QImage() : Frame.copy(pixels);
  FStrips = Strips;
  FPicture = Strips.empty() || FSource.isNull() ? FSource : Faded(FSource, FRect.topLeft(), Strips);
  ++FSerial;
}
