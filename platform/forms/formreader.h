#pragma once

#include <QByteArray>
#include <QString>
#include <any>
#include <map>

#include "tpropinfo.h"

class TComponent;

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
/// Bad input (malformed text, a key given twice, components or values
/// nested past their limits, an unknown class, property, identifier or
/// handler, a value of the wrong type or range, a repeated name, or any
/// error a setter raises) throws EReadError naming the source, the line, the
/// component and the property. Every component the call created is freed
/// again, and Root gets back its name, properties and bound handlers.
void ReadForm(TComponent& Root, const TPropList& RootProperties, const QByteArray& Text,
              const QString& Source, const THandlerTable& Handlers);
