#include "kinetextqtvalues.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "graphicslimits.h"
#include "kinetextengine.h"

namespace KinetextQtValues {

namespace {

// Points at 96 pixels per inch, the unit the font's Size uses.
double PixelsToPoints(int Pixels) {
  return std::abs(static_cast<double>(Pixels)) * 72.0 / 96.0;
}

// The font height a QFont asks for.
int HeightFor(const QFont& Font, int Current) {
  if (Font.pixelSize() > 0) return -Font.pixelSize();
  const double points = Font.pointSizeF();
  if (points <= 0 || qFuzzyCompare(points, PixelsToPoints(Current))) return Current;
  // Far beyond any raster size, and small enough that the int cannot overflow.
  const double pixels = std::min(points * 96.0 / 72.0, 1.0e6);
  return -static_cast<int>(std::lround(pixels));
}

// The styles of Current, with those that Font sets (Set is its resolve
// mask) taken from Font.
TFontStyles StylesOf(const QFont& Font, uint Set, TFontStyles Current) {
  const auto take = [&](QFont::ResolveProperties property, TFontStyle style, bool on) {
    if (!(Set & property)) return;
    Current = on ? (Current | style) : (Current & ~static_cast<TFontStyles>(style));
  };
  take(QFont::WeightResolved, fsBold, Font.bold());
  take(QFont::StyleResolved, fsItalic, Font.italic());
  take(QFont::UnderlineResolved, fsUnderline, Font.underline());
  take(QFont::StrikeOutResolved, fsStrikeOut, Font.strikeOut());
  return Current;
}

}  // namespace

TColor FromQColor(const QColor& Color) {
  return FromQRgb(Color.rgb());
}

QFont ToQFont(const TFont& Font) {
  QFont result(Font.Name());
  if (Font.Height() != 0) result.setPointSizeF(PixelsToPoints(Font.Height()));
  const TFontStyles styles = Font.Style();
  result.setBold((styles & fsBold) != 0);
  result.setItalic((styles & fsItalic) != 0);
  result.setUnderline((styles & fsUnderline) != 0);
  result.setStrikeOut((styles & fsStrikeOut) != 0);
  return result;
}

void ApplyQFont(TFont& Font, const QFont& Value) {
  const uint set = Value.resolveMask();
  if (set & (QFont::FamilyResolved | QFont::FamiliesResolved)) Font.SetName(Value.family());
  if (set & QFont::SizeResolved) Font.SetHeight(HeightFor(Value, Font.Height()));
  Font.SetStyle(StylesOf(Value, set, Font.Style()));
}

namespace {

// Sets the display's font to a copy that Change alters, when that differs.
template <class F>
void ChangeFont(KinetextEngine& Engine, F&& Change) {
  TFont font;
  font.Assign(Engine.Font());
  Change(font);
  if (!font.SameAs(*Engine.Font())) Engine.SetFont(&font);
}

}  // namespace

void WriteQtFont(KinetextEngine& Engine, const QFont& Value) {
  ChangeFont(Engine, [&](TFont& Font) { ApplyQFont(Font, Value); });
}

void WriteQtFontColor(KinetextEngine& Engine, const QColor& Value) {
  if (!Value.isValid()) return;
  ChangeFont(Engine, [&](TFont& Font) { Font.SetColor(FromQColor(Value)); });
}

void WriteQtColor(KinetextEngine& Engine, const QColor& Value) {
  if (Value.isValid()) Engine.SetColor(FromQColor(Value));
}

bool WithinLimits(const char* Display, const char* Property, const std::function<void()>& Change) {
  try {
    Change();
  } catch (const ERangeError& e) {
    qWarning("%s: %s: %s; %s stays as it was", Display, Property, qPrintable(e.Message()),
             Property);
    return false;
  }
  return true;
}

QString Identifiers(const QMetaEnum& Meta) {
  QStringList keys;
  for (int i = 0; i < Meta.keyCount(); ++i) keys << QString::fromLatin1(Meta.key(i));
  const QString last = keys.takeLast();
  return keys.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

bool IsEnumeratedValue(const QMetaEnum& Meta, int Value, const char* Display, const char* Property,
                       int Current) {
  if (Meta.valueToKey(Value)) return true;
  const char* stays = Meta.valueToKey(Current);
  // Qt's .ui loader hands -1 for an identifier it does not know; it keeps
  // the name to itself, so the warning gives the names that would have
  // been taken.
  if (Value == -1)
    qWarning("%s: %s was given an identifier that is none of %s's (%s); %s stays %s", Display,
             Property, Meta.name(), qPrintable(Identifiers(Meta)), Property, stays);
  else
    qWarning("%s: %d is no value of %s; %s stays %s", Display, Value, Meta.name(), Property, stays);
  return false;
}

}  // namespace KinetextQtValues
