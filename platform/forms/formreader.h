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

/// Reads a form description (JSON) into Root.
///
/// The document is an object with "Class", "Name", "Properties" and
/// "Components". Root receives the top level's properties; every entry of
/// "Components" is created by its class name from the class registry, owned
/// by Root and placed inside the component that lists it, and receives its
/// stored values through its setters in its class's stream order, whatever
/// order the file has. Events are bound by handler name from Handlers.
///
/// Bad input (malformed text, an unknown class, property, identifier or
/// handler, a value of the wrong type or range, a repeated name) throws
/// EReadError naming the source, the line, the component and the property;
/// every component the call created is freed again.
void ReadForm(TComponent& Root, const TPropList& RootProperties, const QByteArray& Text,
              const QString& Source, const THandlerTable& Handlers);

/// Writes Component alone as a form description: its published properties
/// in stream order, leaving out those equal to their stored default, and the
/// events that a form bound by name.
QByteArray WriteComponent(TComponent& Component, const QString& ClassName,
                          const TPropList& Properties);
