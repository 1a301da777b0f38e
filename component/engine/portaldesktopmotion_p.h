#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <QDBusConnection>
#include <QDBusVariant>

#include "desktopmotion.h"

/// The desktop portal's answer on Bus. Exported for the tests alone, which
/// run a portal of their own on a bus of their own: this header is not
/// installed.
class KINETEXT_ENGINE_EXPORT PortalDesktopMotion : public DesktopMotion {
  Q_OBJECT

 public:
  explicit PortalDesktopMotion(const QDBusConnection& Bus, QObject* Parent = nullptr);

 private Q_SLOTS:
  void SettingChanged(const QString& Namespace, const QString& Key, const QDBusVariant& Value);

 private:
  void Take(const QString& Namespace, const QString& Key, const QVariant& Value);

  QDBusConnection FBus;
  bool FGnomeReduced = false;
  bool FKdeReduced = false;
};
