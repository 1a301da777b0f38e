// The desktop's reduced-motion setting on Linux, as the desktop portal's
// Settings interface publishes it on the session bus: GNOME's
// enable-animations (false asks for less motion) and KDE's
// AnimationDurationFactor (0 asks for none). Read once, then followed
// through SettingChanged. Without a session bus or a portal, the desktop
// asks for nothing.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>

#include "desktopmotion.h"
#include "portaldesktopmotion_p.h"

namespace {

constexpr auto kService = "org.freedesktop.portal.Desktop";
constexpr auto kPath = "/org/freedesktop/portal/desktop";
constexpr auto kInterface = "org.freedesktop.portal.Settings";
constexpr auto kGnome = "org.gnome.desktop.interface";
constexpr auto kGnomeKey = "enable-animations";
constexpr auto kKde = "org.kde.kdeglobals.KDE";
constexpr auto kKdeKey = "AnimationDurationFactor";

// Read hands a value inside one or more variants.
QVariant Unwrapped(QVariant Value) {
  while (Value.canConvert<QDBusVariant>() && Value.userType() == qMetaTypeId<QDBusVariant>())
    Value = Value.value<QDBusVariant>().variant();
  return Value;
}

// Whether a session bus is to be had without starting one: libdbus would
// otherwise try to launch a bus of its own.
bool SessionBusKnown() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

}  // namespace

PortalDesktopMotion::PortalDesktopMotion(const QDBusConnection& Bus, QObject* Parent) : FBus(Bus) {
  setParent(Parent);
  if (!FBus.isConnected()) return;
  FBus.connect(QString::fromLatin1(kService), QString::fromLatin1(kPath),
               QString::fromLatin1(kInterface), QStringLiteral("SettingChanged"), this,
               SLOT(SettingChanged(QString, QString, QDBusVariant)));
  for (const auto& [space, key] : {std::pair{kGnome, kGnomeKey}, std::pair{kKde, kKdeKey}}) {
    QDBusMessage read =
        QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                       QString::fromLatin1(kInterface), QStringLiteral("Read"));
    read << QString::fromLatin1(space) << QString::fromLatin1(key);
    // Asked without waiting: a display never holds up its program for the bus.
    auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, space = QString::fromLatin1(space),
             key = QString::fromLatin1(key)](QDBusPendingCallWatcher* call) {
              const QDBusPendingReply<QVariant> reply = *call;
              call->deleteLater();
              if (!reply.isError()) Take(space, key, Unwrapped(reply.value()));
            });
  }
}

void PortalDesktopMotion::SettingChanged(const QString& Namespace, const QString& Key,
                                         const QDBusVariant& Value) {
  Take(Namespace, Key, Unwrapped(Value.variant()));
}

void PortalDesktopMotion::Take(const QString& Namespace, const QString& Key,
                               const QVariant& Value) {
  if (Namespace == QLatin1String(kGnome) && Key == QLatin1String(kGnomeKey))
    FGnomeReduced = Value.isValid() && !Value.toBool();
  else if (Namespace == QLatin1String(kKde) && Key == QLatin1String(kKdeKey))
    FKdeReduced = Value.isValid() && Value.toDouble() == 0;
  else
    return;
  SetReduced(FGnomeReduced || FKdeReduced);
}

DesktopMotion* MakePlatformDesktopMotion(QObject* Parent) {
  if (!SessionBusKnown()) {
    auto* nothing = new FixedDesktopMotion;
    nothing->setParent(Parent);
    return nothing;
  }
  return new PortalDesktopMotion(QDBusConnection::sessionBus(), Parent);
}
