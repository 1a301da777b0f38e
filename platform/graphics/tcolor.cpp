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
constexpr TColorName kStandardColors[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"},     {clOlive, "clOlive"},
    {clNavy, "clNavy"},   {clPurple, "clPurple"}, {clTeal, "clTeal"},       {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"},     {clLime, "clLime"},       {clYellow, "clYellow"},
    {clBlue, "clBlue"},   {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"},     {clWhite, "clWhite"},
};
constexpr TColorName kSystemColors[] = {
    {SystemColor(5), "clWindow"},   {clWindowText, "clWindowText"},     {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"}, {clBtnHighlight, "clBtnHighlight"},
};

const TColorName* FindColor(auto matches) {
  for (const auto& table : {std::span<const TColorName>(kStandardColors), std::span<const TColorName>(kSystemColors)})
    for (const TColorName& c : table)
      if (matches(c)) return &c;
  return nullptr;
}
}  // namespace

std::span<const TColorName> StandardColors() { return kStandardColors; }

QString ColorToIdent(TColor Color) {
  const TColorName* c = FindColor([Color](const TColorName& n) { return n.Color == Color; });
  return c ? QString::fromLatin1(c->Name) : QString();
}

bool IdentToColor(const QString& Ident, TColor* Color) {
  const TColorName* c = FindColor([&Ident](const TColorName& n) { return Ident == QLatin1String(n.Name); });
  if (c) *Color = c->Color;
  return c != nullptr;
}
