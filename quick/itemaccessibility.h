#pragma once

// What screen readers see of the Qt Quick display: as of the widget, an
// animation whose name is the text of its lines. Qt Quick reads an item's
// role and name from its Accessible attached object; this sets them there
// from C++, as `Accessible.role` and `Accessible.name` in QML would.

#include <QString>

class QQuickItem;

/// Makes Item an accessible animation named Name. Given is the name this
/// function gave the item last time: a name that QML code set since then
/// stays, and Given is left alone.
void NameAnimation(QQuickItem* Item, const QString& Name, QString& Given);
