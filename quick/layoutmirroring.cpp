#include "layoutmirroring.h"

#include <QtQml/qqml.h>
#include <QMetaType>
#include <QQuickItem>

QObject* LayoutMirroringOf(QQuickItem* Item) {
  // The attached type is not public; QtQuick registers it by name with its
  // other types, and its public properties are all an item needs.
  const QMetaType type = QMetaType::fromName("QQuickLayoutMirroringAttached*");
  if (!type.isValid() || !type.metaObject()) return nullptr;
  const QQmlAttachedPropertiesFunc attach = qmlAttachedPropertiesFunction(Item, type.metaObject());
  return attach ? qmlAttachedPropertiesObject(Item, attach, true) : nullptr;
}

bool LayoutMirrored(const QObject* Mirroring) {
  return Mirroring && Mirroring->property("enabled").toBool();
}
