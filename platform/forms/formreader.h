#pragma once

#include <Kinetext/Platform/kinetextplatformforms_export.h>

#include <QByteArray>
#include <QString>
#include <any>
#include <map>

#include "regularfile.h"
#include "tpropinfo.h"

class TComponent;

/// Bounds on what a form description may hold, so that any text is read or
/// refused in time and memory in proportion to its size, whatever its shape.
namespace FormLimits {
/// Bytes of the whole description: as many as any file read whole. A
/// reader of a file checks this before it reads.
inline constexpr qsizetype kBytes = FileLimits::kBytes;
/// Characters of one line of a list (a display's item, a memo's line):
/// wider than the widest bitmap at one pixel a character.
inline constexpr int kLineLength = 16384;
/// Components inside components, the form itself not counted.
inline constexpr int kComponentDepth = 32;
/// Lists and objects inside one another within one property value (a font
/// is 1 deep, its style list 2).
inline constexpr int kValueDepth = 16;
/// Values of every kind in the whole description.
inline constexpr int kValues = 200000;
/// Components in the form, the form itself not counted.
inline constexpr int kComponents = 1000;
/// Lines and items of all the form's lists (a memo's lines, a radio group's
/// items), each of which a control may show as a widget of its own.
inline constexpr int kLines = 5000;
}  // namespace FormLimits

/// The handlers a form publishes, by name. Each value holds a std::function
/// of the event type it serves (TNotifyEvent, TDrawGlyphEvent, ...).
using THandlerTable = std::map<QString, std::any>;

/// Reads a form description (JSON in UTF-8) into Root.
///
/// The document is an object with "Class", "Name", "Properties" and
/// "Components". Root receives the top level's properties; every entry of
/// "Components" is created by its class name from the class registry, owned
/// by Root and placed inside the component that lists it, and receives its
/// stored values through its setters in its class's stream order, whatever
/// order the file has. Events are bound by handler name from Handlers.
/// While the read lasts, Root and every component it creates are in the
/// csLoading state, so that a control can tell a stored value from a user's
/// action.
///
/// Bad input (malformed text, a key given twice, a limit of FormLimits
/// passed, an unknown class, property, identifier or
/// handler, a value of the wrong type or range, a repeated name, or any
/// error a setter raises) throws EReadError naming the source, the line, the
/// component and the property. Every component the call created is freed
/// again, and Root gets back its name, properties and bound handlers.
KINETEXT_PLATFORMFORMS_EXPORT void ReadForm(TComponent& Root, const TPropList& RootProperties,
                                            const QByteArray& Text, const QString& Source,
                                            const THandlerTable& Handlers);
