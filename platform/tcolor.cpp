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

namespace {
struct ColorName {
  TColor Color;
  const char* Name;
};
constexpr ColorName kColorNames[] = {
    {clBlack, "clBlack"},     {clMaroon, "clMaroon"},   {clGreen, "clGreen"},
    {clOlive, "clOlive"},     {clNavy, "clNavy"},       {clPurple, "clPurple"},
    {clTeal, "clTeal"},       {clGray, "clGray"},       {clSilver, "clSilver"},
    {clRed, "clRed"},         {clLime, "clLime"},       {clYellow, "clYellow"},
    {clBlue, "clBlue"},       {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"},
    {clWhite, "clWhite"},     {SystemColor(5), "clWindow"},
    {clWindowText, "clWindowText"}, {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},   {clBtnHighlight, "clBtnHighlight"},
};
}  // namespace

QString ColorToIdent(TColor Color) {
  for (const ColorName& c : kColorNames)
    if (c.Color == Color) return QString::fromLatin1(c.Name);
  return {};
}

bool IdentToColor(const QString& Ident, TColor* Color) {
  for (const ColorName& c : kColorNames)
    if (Ident == QLatin1String(c.Name)) {
      *Color = c.Color;
      return true;
    }
  return false;
}
