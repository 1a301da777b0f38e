#pragma once

#include <Kinetext/kinetextengine_export.h>

// Conversions between a display's values and the Qt types that Qt-facing
// hosts (the widget's Qt properties, the QML item) offer for them, so that
// each front end converts, checks and warns in the same way.

#include <QColor>
#include <QFont>
#include <QMetaEnum>
#include <functional>

#include <Kinetext/Platform/tcolor.h>
#include <Kinetext/Platform/tfont.h>

class KinetextEngine;

namespace KinetextQtValues {

/// The colour a QColor names, alpha dropped.
KINETEXT_ENGINE_EXPORT TColor FromQColor(const QColor& Color);

/// Face, size in points and style of Font (its colour is not part of a
/// QFont).
KINETEXT_ENGINE_EXPORT QFont ToQFont(const TFont& Font);
/// Takes over into Font what Value sets (its resolve mask): face, size and
/// style; colour and pitch stay. A size that is unchanged keeps Font's
/// height exactly, so that a round trip through points loses nothing.
KINETEXT_ENGINE_EXPORT void ApplyQFont(TFont& Font, const QFont& Value);

/// @{
/// Writes into Engine's font what Value sets, as ApplyQFont takes it over;
/// a size beyond the font's limits throws ERangeError and changes nothing.
/// A font that comes out the same changes nothing either.
KINETEXT_ENGINE_EXPORT void WriteQtFont(KinetextEngine& Engine, const QFont& Value);
/// The font's colour and the background; an invalid colour is ignored.
KINETEXT_ENGINE_EXPORT void WriteQtFontColor(KinetextEngine& Engine, const QColor& Value);
KINETEXT_ENGINE_EXPORT void WriteQtColor(KinetextEngine& Engine, const QColor& Value);
/// @}

/// Runs Change, a write of Property of a Display class from Qt: a value
/// outside a limit is refused with a warning in the limit's own words and
/// changes nothing. Returns whether the write was taken.
KINETEXT_ENGINE_EXPORT bool WithinLimits(const char* Display, const char* Property,
                                         const std::function<void()>& Change);

/// The identifiers of an enumeration, for a message: "a, b or c".
KINETEXT_ENGINE_EXPORT QString Identifiers(const QMetaEnum& Meta);

/// True when Value is one of its enumeration's; otherwise warns, naming the
/// display class, the property and the value it keeps.
KINETEXT_ENGINE_EXPORT bool IsEnumeratedValue(const QMetaEnum& Meta, int Value, const char* Display,
                                              const char* Property, int Current);

template <class E>
bool IsEnumerated(E Value, const char* Display, const char* Property, E Current) {
  return IsEnumeratedValue(QMetaEnum::fromType<E>(), static_cast<int>(Value), Display, Property,
                           static_cast<int>(Current));
}

}  // namespace KinetextQtValues
