#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <QString>
#include <QStringList>

#include <Kinetext/Platform/graphicslimits.h>

/// What a display takes, the same on every path a value comes by: its C++
/// setters, its Qt properties (and so .ui files and Designer) and form
/// descriptions. A value beyond them is refused with one message, which
/// names the value and the limit.
///
/// The font (at most MaxFontPixels high) and the glyph (at most
/// MaxBitmapSide a side) are bounded by TFont and TBitmap themselves,
/// which refuse with ERangeError; Items is bounded here.
namespace KinetextLimits {
/// Lines of Items: as many as a form description may hold in all.
inline constexpr int kLines = 5000;
/// Characters of one line of Items: as many as one line of a form
/// description, wider than the widest bitmap at a pixel a character.
inline constexpr int kLineLength = 16384;

/// Why Lines cannot be a display's Items; empty when they can.
KINETEXT_ENGINE_EXPORT QString ItemsRefusal(const QStringList& Lines);
/// Throws ERangeError with ItemsRefusal's reason, if there is one.
KINETEXT_ENGINE_EXPORT void CheckItems(const QStringList& Lines);
}  // namespace KinetextLimits
