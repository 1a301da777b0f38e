#include "kinetexticon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

QIcon KinetextIcon() {
  QImage eye(QStringLiteral(":/kinetext-designer/EYE.bmp"));
  if (eye.isNull()) return {};
  // As the display draws its glyph: the bottom-left pixel's colour is the
  // see-through one.
  const QRgb seeThrough = eye.pixel(0, eye.height() - 1);
  eye = eye.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < eye.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(eye.scanLine(y));
    for (int x = 0; x < eye.width(); ++x)
      if (line[x] == seeThrough) line[x] = qRgba(0, 0, 0, 0);
  }
  const int side = std::max(eye.width(), eye.height());
  QImage square(side, side, QImage::Format_ARGB32);
  square.fill(Qt::transparent);
  QPainter painter(&square);
  painter.drawImage((side - eye.width()) / 2, (side - eye.height()) / 2, eye);
  painter.end();
  return QIcon(QPixmap::fromImage(square));
}
