#pragma once

#include <Kinetext/Platform/kinetextplatformforms_export.h>

#include <QByteArray>
#include <QString>

#include "tpropinfo.h"

class TComponent;

/// Writes Component alone as a form description: its published properties
/// in stream order, leaving out those equal to their stored default, and the
/// events that a form bound by name.
///
/// Throws EWriteError, naming the component and property, for text that a
/// description cannot hold (a UTF-16 surrogate without its other half).
KINETEXT_PLATFORMFORMS_EXPORT QByteArray WriteComponent(TComponent& Component,
                                                        const QString& ClassName,
                                                        const TPropList& Properties);

/// Writes a whole form: Root as WriteComponent does, and every named
/// component that Root owns, each control listed inside the component that
/// holds it on screen, so that ReadForm makes the same form again, creating
/// the components in the order Root owns them (always so for a form that
/// was read; a form built in code may own a control before its holder's
/// earlier children, which no description can say). A component without a
/// name is a part that its owner made for itself (a display's timer) and is
/// left out.
///
/// Throws EWriteError for a named component of a class that no form reader
/// knows, and as WriteComponent does.
KINETEXT_PLATFORMFORMS_EXPORT QByteArray WriteForm(TComponent& Root, const QString& RootClassName,
                                                   const TPropList& RootProperties);
