#include "graphicslimits.h"

QString BitmapSizeRefusal(qint64 Width, qint64 Height) {
  if (Width <= MaxBitmapSide && Height <= MaxBitmapSide) return {};
  return QStringLiteral("a picture of %1 x %2 pixels is over the limit of %3 pixels a side")
      .arg(Width)
      .arg(Height)
      .arg(MaxBitmapSide);
}

QString FontHeightRefusal(qint64 Pixels) {
  if (Pixels >= -MaxFontPixels && Pixels <= MaxFontPixels) return {};
  return QStringLiteral("a font %1 pixels high is over the limit of %2 pixels")
      .arg(Pixels < 0 ? -Pixels : Pixels)
      .arg(MaxFontPixels);
}
