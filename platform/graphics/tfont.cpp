#include "tfont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>

#include "exceptions.h"
#include "fontsubstitutes.h"
#include "graphicslimits.h"
#include "lrucache.h"

namespace {
bool gAntialiasing = true;

// Pixels for a point size at 96 pixels per inch, rounded half away from zero,
// computed wide so that no int value overflows.
std::int64_t PointsToPixels(int points) {
  const std::int64_t scaled = static_cast<std::int64_t>(points) * 96;
  return scaled >= 0 ? (scaled + 36) / 72 : (scaled - 36) / 72;
}

void CheckHeight(std::int64_t pixels) {
  const QString refused = FontHeightRefusal(pixels);
  if (!refused.isEmpty()) throw ERangeError(refused);
}
// What a Qt font is made from: equal descriptions make equal Qt fonts.
struct FontDescription {
  QString Face;  // as installed
  int Pixels = 0;
  TFontStyles Style = 0;
  bool Fixed = false;
  bool Smooth = true;
  bool operator==(const FontDescription&) const = default;
};
size_t qHash(const FontDescription& D, size_t Seed = 0) {
  return qHashMulti(Seed, D.Face, D.Pixels, int(D.Style), D.Fixed, D.Smooth);
}

// Equal descriptions get one number while the table remembers them; the
// ones used longest ago leave it, so that a program making ever new fonts
// does not make it grow. A font that comes back after leaving gets a new
// number, which costs its users' caches a miss and nothing else. The table
// holds no Qt font: a Qt font holds its font engine, with every glyph the
// engine has drawn, which Qt lets go once no font holds it.
quint64 FontIdentity(const FontDescription& Font) {
  static TLruCache<FontDescription, quint64> known(4096);
  static quint64 last = 0;
  if (const quint64* found = known.Find(Font)) return *found;
  return known.Insert(Font, ++last, 1);
}

}  // namespace

TFont::TFont() { InstallFontSubstitutes(); }

void TFont::SetName(const QString& Value) {
  if (Value == FName) return;
  FName = Value;
  Changed();
}

void TFont::SetHeight(int Value) {
  if (Value == FHeight) return;
  CheckHeight(Value);
  FHeight = Value;
  Changed();
}

int TFont::Size() const {
  const std::int64_t scaled = -static_cast<std::int64_t>(FHeight) * 72;
  const std::int64_t rounded = scaled >= 0 ? (scaled + 48) / 96 : (scaled - 48) / 96;
  return static_cast<int>(rounded);
}

void TFont::SetSize(int Value) {
  const std::int64_t pixels = PointsToPixels(Value);
  CheckHeight(pixels);
  SetHeight(static_cast<int>(-pixels));
}

void TFont::SetStyle(TFontStyles Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Changed();
}

void TFont::SetPitch(TFontPitch Value) {
  if (Value == FPitch) return;
  FPitch = Value;
  Changed();
}

void TFont::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  // The colour is not part of the Qt font: keep the one already made.
  if (FOnChange) FOnChange(this);
}

void TFont::Assign(const TPersistent* Source) {
  const auto* other = dynamic_cast<const TFont*>(Source);
  if (!other) AssignError(Source);
  if (other == this) return;
  FName = other->FName;
  FHeight = other->FHeight;
  FStyle = other->FStyle;
  FPitch = other->FPitch;
  FColor = other->FColor;
  // The source's Qt font is made (once) and shared, so that copies of a
  // font never make it again.
  FQFont = other->ToQFont();
  FIdentity = other->FIdentity;
  if (FOnChange) FOnChange(this);
}

bool TFont::SameAs(const TFont& Other) const {
  return FName == Other.FName && FHeight == Other.FHeight && FStyle == Other.FStyle &&
         FPitch == Other.FPitch && FColor == Other.FColor;
}

const QFont& TFont::ToQFont() const {
  if (!FQFont) {
    // A pixel size of 0 or beyond what a font engine can raster is of no use
    // to anyone; keep it within sane bounds.
    const std::int64_t pixels = std::llabs(static_cast<long long>(FHeight));
    const FontDescription d{InstalledFace(FName),
                            static_cast<int>(std::clamp<std::int64_t>(pixels, 1, 2000)),
                            FStyle & (fsBold | fsItalic | fsUnderline | fsStrikeOut),
                            FPitch == fpFixed, gAntialiasing};
    QFont f(d.Face);
    f.setPixelSize(d.Pixels);
    f.setBold((d.Style & fsBold) != 0);
    f.setItalic((d.Style & fsItalic) != 0);
    f.setUnderline((d.Style & fsUnderline) != 0);
    f.setStrikeOut((d.Style & fsStrikeOut) != 0);
    if (d.Fixed) f.setFixedPitch(true);
    f.setStyleStrategy(d.Smooth ? QFont::PreferDefault : QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    FQFont = f;
    FIdentity = FontIdentity(d);
  }
  return *FQFont;
}

void TFont::SetAntialiasing(bool Value) { gAntialiasing = Value; }

void TFont::Changed() {
  FQFont.reset();
  if (FOnChange) FOnChange(this);
}
