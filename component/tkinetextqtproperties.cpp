// The Qt-typed faces of TKinetext's published properties. Each write builds
// the component model's value and hands it to the published setter, so the
// setter's guards and what it triggers stay the only ones.

#include "kinetextlimits.h"
#include "kinetextqtvalues.h"
#include "tkinetext.h"

using namespace KinetextQtValues;

namespace {

template <class E>
bool IsEnumerated(E value, const char* property, E current) {
  return KinetextQtValues::IsEnumerated(value, "TKinetext", property, current);
}

template <class F>
void WithinLimits(const char* Property, F&& Change) {
  (void)KinetextQtValues::WithinLimits("TKinetext", Property, Change);
}

using P = KinetextProperty;
using K = TKinetext;

constexpr KinetextSignals<K> kChangeSignals = [] {
  KinetextSignals<K> table = SharedChangeSignals<K>();
  table[int(P::Glyph)] = &K::glyphChanged;
  table[int(P::Enabled)] = &K::enabledChanged;
  return table;
}();

}  // namespace

void TKinetext::DoChanged(KinetextProperty Property) {
  RaiseChanged(*this, kChangeSignals, Property);
}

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
  WriteQtColor(*Engine(), Value);
}

QFont TKinetext::QtFont() const {
  return ToQFont(*Font());
}

void TKinetext::SetQtFont(const QFont& Value) {
  // Only what the QFont sets is taken over (a .ui file may give just a
  // size); colour and pitch are not part of a QFont and stay.
  WithinLimits("Font", [&] { WriteQtFont(*Engine(), Value); });
}

QColor TKinetext::QtFontColor() const {
  return ToQColor(Font()->Color());
}

void TKinetext::SetQtFontColor(const QColor& Value) {
  WriteQtFontColor(*Engine(), Value);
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
