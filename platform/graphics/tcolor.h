#pragma once

#include <Kinetext/Platform/kinetextplatformgraphics_export.h>

#include <QColor>
#include <QString>
#include <cstdint>
#include <span>

/// Signed 32-bit colour: 0x00BBGGRR is an RGB colour; the top bit set names
/// a system colour resolved through the application palette; a top byte of 2
/// marks a palette-relative RGB colour.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor SystemColor(int index) {
  return static_cast<TColor>(0x80000000u | static_cast<unsigned>(index));
}
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clBtnHighlight = SystemColor(20);

/// The flag that TBitmap::TransparentColor sets on the colours it reports.
constexpr std::int32_t PaletteRelativeFlag = 0x02000000;

/// The RGB value a colour stands for: system colours through the application
/// palette, the palette-relative flag ignored. Result is 0x00BBGGRR.
KINETEXT_PLATFORMGRAPHICS_EXPORT TColor ColorToRGB(TColor Color);
/// The colour as Qt draws it (opaque).
KINETEXT_PLATFORMGRAPHICS_EXPORT QColor ToQColor(TColor Color);
KINETEXT_PLATFORMGRAPHICS_EXPORT QRgb ToQRgb(TColor Color);
/// The colour of an opaque Qt pixel, as 0x00BBGGRR.
KINETEXT_PLATFORMGRAPHICS_EXPORT TColor FromQRgb(QRgb Pixel);
/// True when two colours are the same, the palette-relative flag ignored.
/// System colours compare by their identity, not by what they resolve to.
KINETEXT_PLATFORMGRAPHICS_EXPORT bool SameColor(TColor A, TColor B);

/// The name of a colour that has one ("clRed", "clBtnFace"), else empty.
KINETEXT_PLATFORMGRAPHICS_EXPORT QString ColorToIdent(TColor Color);

/// A colour with its stored identifier.
struct KINETEXT_PLATFORMGRAPHICS_EXPORT TColorName {
  TColor Color;
  const char* Name;  ///< "clBlack"; without its "cl", the name people read
};
/// The sixteen standard colours, black to white in the classic order.
KINETEXT_PLATFORMGRAPHICS_EXPORT std::span<const TColorName> StandardColors();

/// The colour a name stands for; false when the name is not a colour's.
KINETEXT_PLATFORMGRAPHICS_EXPORT bool IdentToColor(const QString& Ident, TColor* Color);
