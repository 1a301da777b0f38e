// The Qt-typed faces of TKinetext's published properties. Each write builds
// the component model's value and hands it to the published setter, so the
// setter's guards and what it triggers stay the only ones.

#include <QMetaEnum>
#include <algorithm>
#include <cmath>

#include "kinetextlimits.h"
#include "tkinetext.h"

namespace {

// Points at 96 pixels per inch, the unit the font's Size uses.
double PixelsToPoints(int pixels) {
  return std::abs(static_cast<double>(pixels)) * 72.0 / 96.0;
}

// The font height a QFont asks for. A size that is unchanged keeps the
// current height exactly, so that a round trip through points loses nothing.
int HeightFor(const QFont& font, int current) {
  if (font.pixelSize() > 0) return -font.pixelSize();
  const double points = font.pointSizeF();
  if (points <= 0 || qFuzzyCompare(points, PixelsToPoints(current))) return current;
  // Far beyond any raster size, and small enough that the int cannot overflow.
  const double pixels = std::min(points * 96.0 / 72.0, 1.0e6);
  return -static_cast<int>(std::lround(pixels));
}

// The styles of current, with those that font sets (set is its resolve
// mask) taken from font.
TFontStyles StylesOf(const QFont& font, uint set, TFontStyles current) {
  const auto take = [&](QFont::ResolveProperties property, TFontStyle style, bool on) {
    if (!(set & property)) return;
    current = on ? (current | style) : (current & ~static_cast<TFontStyles>(style));
  };
  take(QFont::WeightResolved, fsBold, font.bold());
  take(QFont::StyleResolved, fsItalic, font.italic());
  take(QFont::UnderlineResolved, fsUnderline, font.underline());
  take(QFont::StrikeOutResolved, fsStrikeOut, font.strikeOut());
  return current;
}

TColor FromQColor(const QColor& color) {
  return FromQRgb(color.rgb());
}

// The identifiers of an enumeration, for a message: "a, b or c".
QString Identifiers(const QMetaEnum& meta) {
  QStringList keys;
  for (int i = 0; i < meta.keyCount(); ++i) keys << QString::fromLatin1(meta.key(i));
  const QString last = keys.takeLast();
  return keys.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// True when value is one of its enumeration's; otherwise says so, naming the
// value the property keeps. Qt's .ui loader hands -1 for an identifier it
// does not know (stored as the type's largest value); it keeps the name to
// itself, so the warning gives the names that would have been taken.
template <class E>
bool IsEnumerated(E value, const char* property, E current) {
  const QMetaEnum meta = QMetaEnum::fromType<E>();
  if (meta.valueToKey(static_cast<int>(value))) return true;
  const char* stays = meta.valueToKey(static_cast<int>(current));
  if (value == static_cast<E>(-1))
    qWarning("TKinetext: %s was given an identifier that is none of %s's (%s); %s stays %s",
             property, meta.name(), qPrintable(Identifiers(meta)), property, stays);
  else
    qWarning("TKinetext: %d is no value of %s; %s stays %s", static_cast<int>(value), meta.name(),
             property, stays);
  return false;
}

// Runs Change, a write of Property; a value out of a limit's range is
// reported with the limit's own words and changes nothing.
template <class F>
void WithinLimits(const char* Property, F&& Change) {
  try {
    Change();
  } catch (const ERangeError& e) {
    qWarning("TKinetext: %s: %s; %s stays as it was", Property, qPrintable(e.Message()), Property);
  }
}

}  // namespace

void TKinetext::SetQtScrollDirection(TScrollDirection Value) {
  if (IsEnumerated(Value, "ScrollDirection", ScrollDirection())) SetScrollDirection(Value);
}

void TKinetext::SetQtTextAlignment(TTextAlignment Value) {
  if (IsEnumerated(Value, "TextAlignment", TextAlignment())) SetTextAlignment(Value);
}

void TKinetext::SetQtGlyphLayout(TGlyphLayout Value) {
  if (IsEnumerated(Value, "GlyphLayout", GlyphLayout())) SetGlyphLayout(Value);
}

void TKinetext::SetQtTextStyle(TTextStyle Value) {
  if (IsEnumerated(Value, "TextStyle", TextStyle())) SetTextStyle(Value);
}

void TKinetext::SetQtTopObject(TTopObject Value) {
  if (IsEnumerated(Value, "TopObject", TopObject())) SetTopObject(Value);
}

QPixmap TKinetext::QtGlyph() const {
  if (Glyph()->Empty()) return {};
  return QPixmap::fromImage(Glyph()->Image());
}

void TKinetext::SetQtGlyph(const QPixmap& Value) {
  if (Value.isNull()) {
    SetGlyph(nullptr);
    return;
  }
  WithinLimits("Glyph", [&] {
    TBitmap glyph;
    glyph.SetHandle(std::make_unique<QImage>(Value.toImage()));
    SetGlyph(&glyph);
  });
}

QColor TKinetext::QtColor() const {
  return ToQColor(Color());
}

void TKinetext::SetQtColor(const QColor& Value) {
  if (!Value.isValid()) return;
  SetColor(FromQColor(Value));
}

QFont TKinetext::QtFont() const {
  const TFont* font = Font();
  QFont result(font->Name());
  if (font->Height() != 0) result.setPointSizeF(PixelsToPoints(font->Height()));
  const TFontStyles styles = font->Style();
  result.setBold((styles & fsBold) != 0);
  result.setItalic((styles & fsItalic) != 0);
  result.setUnderline((styles & fsUnderline) != 0);
  result.setStrikeOut((styles & fsStrikeOut) != 0);
  return result;
}

void TKinetext::SetQtFont(const QFont& Value) {
  // Only what the QFont sets is taken over (a .ui file may give just a
  // size); colour and pitch are not part of a QFont and stay.
  const uint set = Value.resolveMask();
  WithinLimits("Font", [&] {
    TFont font;
    font.Assign(Font());
    if (set & (QFont::FamilyResolved | QFont::FamiliesResolved)) font.SetName(Value.family());
    if (set & QFont::SizeResolved) font.SetHeight(HeightFor(Value, font.Height()));
    font.SetStyle(StylesOf(Value, set, font.Style()));
    SetFont(&font);
  });
}

QColor TKinetext::QtFontColor() const {
  return ToQColor(Font()->Color());
}

void TKinetext::SetQtFontColor(const QColor& Value) {
  if (!Value.isValid()) return;
  TFont font;
  font.Assign(Font());
  font.SetColor(FromQColor(Value));
  SetFont(&font);
}

QStringList TKinetext::QtItems() const {
  return Items()->ToStringList();
}

void TKinetext::SetQtItems(const QStringList& Value) {
  WithinLimits("Items", [&] {
    KinetextLimits::CheckItems(Value);
    TStringList items;
    for (const QString& line : Value) items.Add(line);
    SetItems(&items);
  });
}
