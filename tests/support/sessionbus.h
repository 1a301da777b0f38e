#pragma once

// A D-Bus session bus of the test's own (dbus-daemon), gone with the test,
// and a desktop portal on it that answers the Settings interface's Read.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMap>
#include <QProcess>
#include <QtTest>

class PrivateSessionBus {
 public:
  ~PrivateSessionBus() {
    FBus.kill();
    FBus.waitForFinished();
  }
  /// Starts the daemon; a QVERIFY fails when it cannot.
  void Start() {
    FBus.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
    QVERIFY2(FBus.waitForStarted(), "dbus-daemon (package dbus) is needed");
    QTRY_VERIFY(FBus.canReadLine());
    FAddress = QString::fromUtf8(FBus.readLine()).trimmed();
  }
  /// What DBUS_SESSION_BUS_ADDRESS says to reach it.
  QString Address() const { return FAddress; }
  /// A connection of the test's to it, under Name.
  QDBusConnection Connect(const QString& Name) const {
    return QDBusConnection::connectToBus(FAddress, Name);
  }

 private:
  QProcess FBus;
  QString FAddress;
};

/// The portal's Settings.Read, answering from Values ("namespace key" ->
/// value) as the portal does: the value inside a second variant, and
/// NotFound for a setting it does not hold.
class SettingsPortal : public QDBusVirtualObject {
 public:
  QMap<QString, QVariant> Values;

  bool handleMessage(const QDBusMessage& Message, const QDBusConnection& Connection) override {
    if (Message.interface() != QLatin1String("org.freedesktop.portal.Settings") ||
        Message.member() != QLatin1String("Read") || Message.arguments().size() != 2)
      return false;
    const QString key = Message.arguments()[0].toString() + ' ' + Message.arguments()[1].toString();
    const auto found = Values.constFind(key);
    Connection.send(
        found == Values.constEnd()
            ? Message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                       QStringLiteral("no such setting"))
            : Message.createReply(
                  QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(*found))))));
    return true;
  }
  QString introspect(const QString&) const override { return {}; }
};
