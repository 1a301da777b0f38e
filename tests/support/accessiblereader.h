#pragma once

#include <QAccessible>
#include <QWidget>

/// What a screen reader meets of Widget: the widget that takes its focus
/// (a control's hosted Qt widget), or the widget itself.
inline QAccessibleInterface* Reader(QWidget* Widget) {
  while (Widget->focusProxy()) Widget = Widget->focusProxy();
  return QAccessible::queryAccessibleInterface(Widget);
}
