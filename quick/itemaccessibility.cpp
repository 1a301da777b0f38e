#include "itemaccessibility.h"

#include <QAccessible>
#include <QMetaType>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

// The class behind QML's Accessible attached property. Qt Quick registers
// it with the meta-type system when it registers its QML types; it has no
// public header, so it is reached by its meta-object.
const QMetaObject* AccessibleAttachedClass() {
  const QMetaType type = QMetaType::fromName("QQuickAccessibleAttached*");
  return type.isValid() ? type.metaObject() : nullptr;
}

}  // namespace

void NameAnimation(QQuickItem* Item, const QString& Name, QString& Given) {
  const QMetaObject* attachedClass = AccessibleAttachedClass();
  if (!attachedClass) return;  // Qt Quick's QML types are not loaded
  QObject* attached =
      qmlAttachedPropertiesObject(Item, qmlAttachedPropertiesFunction(Item, attachedClass), true);
  if (!attached) return;
  if (attached->property("role").toInt() != QAccessible::Animation)
    attached->setProperty("role", QVariant::fromValue(QAccessible::Animation));
  const QString current = attached->property("name").toString();
  if (current != Given) return;  // QML code named the item itself
  if (current != Name) attached->setProperty("name", Name);
  Given = Name;
}
