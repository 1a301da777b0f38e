#pragma once

class QObject;
class QQuickItem;

/// The item's LayoutMirroring attached object, made if QML has not made it
/// yet; nullptr while QtQuick's types are not registered (an item made from
/// C++ alone, which nothing mirrors). Its enabled property says whether the
/// item is mirrored, by its own setting or one it inherits, and its
/// enabledChanged signal follows both.
QObject* LayoutMirroringOf(QQuickItem* Item);
/// What the attached object says: the item is laid out mirrored.
bool LayoutMirrored(const QObject* Mirroring);
