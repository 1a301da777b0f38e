#include "tcolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QPalette::ColorRole RoleOf(TColor Color) {
  switch (Color & 0xFF) {
    case 8: return QPalette::WindowText;
    case 16: return QPalette::Dark;
    case 20: return QPalette::Light;
    case 5: return QPalette::Base;
    default: return QPalette::Button;
  }
}

TColor FromQColor(const QColor& c) {
  return static_cast<TColor>((c.blue() << 16) | (c.green() << 8) | c.red());
}

}  // namespace

TColor ColorToRGB(TColor Color) {
  if (Color < 0) {
    const QPalette palette = QGuiApplication::palette();
    return FromQColor(palette.color(QPalette::Active, RoleOf(Color)));
  }
  return Color & 0x00FFFFFF;
}

QRgb ToQRgb(TColor Color) {
  const TColor rgb = ColorToRGB(Color);
  return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QColor ToQColor(TColor Color) { return QColor::fromRgb(ToQRgb(Color)); }

TColor FromQRgb(QRgb Pixel) {
  return static_cast<TColor>((qBlue(Pixel) << 16) | (qGreen(Pixel) << 8) | qRed(Pixel));
}

bool SameColor(TColor A, TColor B) {
  return (A & ~PaletteRelativeFlag) == (B & ~PaletteRelativeFlag);
}
