// The desktop's wish for less motion: read from a desktop portal of the
// test's own, on a session bus of its own, and followed as it changes; and
// what a display makes of it: a display that would move stands still at its
// pause position, and goes on from there when the desktop lets it.

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QProcess>
#include <QtTest>

#include "desktopmotion.h"
#include "portaldesktopmotion_p.h"
#include "probekinetext.h"
#include "sessionbus.h"
#include "ttimer.h"

namespace {

using Settings = QMap<QString, QVariant>;  // "namespace key" -> value

// The portal's Settings interface, holding what the row gives it.
class FakePortal : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

 public:
  Settings values;

  void Change(const QString& Space, const QString& Key, const QVariant& Value) {
    values[Space + ' ' + Key] = Value;
    emit SettingChanged(Space, Key, QDBusVariant(Value));
  }

 public Q_SLOTS:
  // As the portal answers: the value inside a second variant.
  QDBusVariant Read(const QString& Space, const QString& Key, const QDBusMessage& Message) {
    const auto found = values.constFind(Space + ' ' + Key);
    if (found == values.constEnd()) {
      Message.setDelayedReply(true);
      Bus().send(Message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                          QStringLiteral("no such setting")));
      return {};
    }
    return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
  }

 Q_SIGNALS:
  void SettingChanged(const QString& Namespace, const QString& Key, const QDBusVariant& Value);

 public:
  static QDBusConnection Bus() { return QDBusConnection(QStringLiteral("portal")); }
};

const QString kGnome = QStringLiteral("org.gnome.desktop.interface");
const QString kGnomeKey = QStringLiteral("enable-animations");
const QString kKde = QStringLiteral("org.kde.kdeglobals.KDE");
const QString kKdeKey = QStringLiteral("AnimationDurationFactor");

// Time as the test says it is, in nanoseconds.
struct TestClock {
  std::int64_t Now = 1'000'000'000;
};

// A display of the rows below: 10 steps a pass, holding two ticks (200 ms)
// at step 3, off its default Steps / 2.
void SetUp(ProbeKinetext& k, TestClock& Clock, double Speed, TScrollDirection Direction) {
  k.Engine()->SetClock([&Clock] { return Clock.Now; });
  k.resize(300, 40);
  k.SetScrollDirection(Direction);
  k.SetSteps(10);
  k.SetPausePosition(3);
  k.SetPauseTime(2);
  k.SetInterval(100);
  k.SetSpeed(Speed);
}

// The frame a display shows now.
QImage FrameOf(ProbeKinetext& k) {
  k.Paint();
  k.TakeLog();
  return k.Buffer()->Image();
}

// Runs one tick Ms after the last and returns its log.
QString Tick(TestClock& Clock, ProbeKinetext& k, double Ms) {
  Clock.Now += static_cast<std::int64_t>(Ms * 1e6);
  k.TimerTick(nullptr);
  return k.TakeLog();
}

}  // namespace

class TestDesktopMotion : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void cleanup();
  void portalIsRead_data();
  void portalIsRead();
  void portalChangesAreFollowed();
  void displayFollowsTheDesktop_data();
  void displayFollowsTheDesktop();
  void reducedMotionStillsTheDisplay_data();
  void reducedMotionStillsTheDisplay();
  void aStilledDisplayStaysAtItsPauseThroughAResize();

 private:
  QDBusConnection Connect(const QString& Name) { return FBus.Connect(Name); }
  PrivateSessionBus FBus;
  FakePortal FPortal;
};

void TestDesktopMotion::initTestCase() {
  FBus.Start();
  if (QTest::currentTestFailed()) return;
  QDBusConnection portal = Connect(QStringLiteral("portal"));
  QVERIFY2(portal.isConnected(), qPrintable(portal.lastError().message()));
  QVERIFY(
      portal.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &FPortal,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
}

void TestDesktopMotion::cleanupTestCase() {
  QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
  QDBusConnection::disconnectFromBus(QStringLiteral("reader"));
}

void TestDesktopMotion::cleanup() {
  FPortal.values.clear();
  FakePortal::Bus().unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
  DesktopMotion::Replace(nullptr);
}

void TestDesktopMotion::portalIsRead_data() {
  QTest::addColumn<bool>("portal");  // the portal's name is on the bus
  QTest::addColumn<Settings>("settings");
  QTest::addColumn<bool>("reduced");
  QTest::newRow("GNOME without animations")
      << true << Settings{{kGnome + ' ' + kGnomeKey, false}} << true;
  QTest::newRow("GNOME with animations")
      << true << Settings{{kGnome + ' ' + kGnomeKey, true}} << false;
  QTest::newRow("KDE, no animation time") << true << Settings{{kKde + ' ' + kKdeKey, 0.0}} << true;
  QTest::newRow("KDE, animations at their length")
      << true << Settings{{kKde + ' ' + kKdeKey, 1.0}} << false;
  QTest::newRow("GNOME animating, KDE not")
      << true << Settings{{kGnome + ' ' + kGnomeKey, true}, {kKde + ' ' + kKdeKey, 0.0}} << true;
  QTest::newRow("a portal that knows neither") << true << Settings{} << false;
  QTest::newRow("no portal") << false << Settings{{kGnome + ' ' + kGnomeKey, false}} << false;
}

void TestDesktopMotion::portalIsRead() {
  QFETCH(bool, portal);
  QFETCH(Settings, settings);
  QFETCH(bool, reduced);
  FPortal.values = settings;
  if (portal)
    QVERIFY(FakePortal::Bus().registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
  PortalDesktopMotion reader(Connect(QStringLiteral("reader")));
  QSignalSpy changed(&reader, &DesktopMotion::ReducedChanged);
  if (reduced) {
    QTRY_VERIFY(reader.Reduced());
    QCOMPARE(changed.size(), 1);
  } else {
    // A change would come with the answers to the reader's reads; one more
    // read on the same connection is answered after them.
    QDBusMessage probe = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    probe << QStringLiteral("none") << QStringLiteral("none");
    QDBusPendingCallWatcher watcher(Connect(QStringLiteral("reader")).asyncCall(probe));
    QTRY_VERIFY(watcher.isFinished());
    QCoreApplication::processEvents();
    QCOMPARE(reader.Reduced(), false);
    QCOMPARE(changed.size(), 0);
  }
}

// SettingChanged is followed either way, without a new reader.
void TestDesktopMotion::portalChangesAreFollowed() {
  QVERIFY(FakePortal::Bus().registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
  FPortal.values = {{kGnome + ' ' + kGnomeKey, true}};
  PortalDesktopMotion reader(Connect(QStringLiteral("reader")));
  QSignalSpy changed(&reader, &DesktopMotion::ReducedChanged);
  FPortal.Change(kGnome, kGnomeKey, false);
  QTRY_COMPARE(changed.size(), 1);
  QVERIFY(reader.Reduced());
  FPortal.Change(kKde, kKdeKey, 0.0);       // still reduced: no news
  FPortal.Change(kGnome, kGnomeKey, true);  // KDE's asks still: no news
  FPortal.Change(kKde, kKdeKey, 0.5);
  QTRY_COMPARE(changed.size(), 2);
  QVERIFY(!reader.Reduced());
  FPortal.Change(QStringLiteral("org.gnome.desktop.a11y"), kGnomeKey, false);  // another's key
  FPortal.Change(kGnome, kGnomeKey, false);
  QTRY_COMPARE(changed.size(), 3);
  QVERIFY(reader.Reduced());
}

void TestDesktopMotion::displayFollowsTheDesktop_data() {
  QTest::addColumn<bool>("respect");
  QTest::newRow("respecting the desktop") << true;
  QTest::newRow("not respecting it") << false;
}

// A display's ReducedMotion follows the reader in use, when it respects the
// desktop, and says so once per change.
void TestDesktopMotion::displayFollowsTheDesktop() {
  QFETCH(bool, respect);
  FixedDesktopMotion desktop;
  DesktopMotion::Replace(&desktop);
  TKinetext k(nullptr);
  QVERIFY(k.RespectReducedMotion());
  k.SetRespectReducedMotion(respect);
  QSignalSpy changed(&k, &TKinetext::reducedMotionChanged);
  desktop.SetReduced(true);
  QCOMPARE(k.ReducedMotion(), respect);
  QCOMPARE(changed.size(), respect ? 1 : 0);
  desktop.SetReduced(false);
  QCOMPARE(k.ReducedMotion(), false);
  QCOMPARE(changed.size(), respect ? 2 : 0);
  // Turning the respect over while the desktop asks changes the answer.
  desktop.SetReduced(true);
  changed.clear();
  k.SetRespectReducedMotion(!respect);
  QCOMPARE(k.ReducedMotion(), !respect);
  QCOMPARE(changed.size(), 1);
  QCOMPARE(k.property("ReducedMotion").toBool(), !respect);
}

void TestDesktopMotion::reducedMotionStillsTheDisplay_data() {
  QTest::addColumn<double>("speed");
  QTest::addColumn<int>("direction");
  QTest::addColumn<QString>("when");  // what the display does as the desktop asks
  QTest::addColumn<bool>("stilled");  // put at its pause position, or left where it stands
  for (const double speed : {0.0, 120.0}) {
    const QString how = speed > 0 ? QStringLiteral("by time") : QStringLiteral("stepping");
    for (const char* when : {"running", "started while asked", "respect cleared"})
      QTest::newRow(qPrintable(how + QStringLiteral(", ") + when))
          << speed << int(sdRightToLeft) << QString::fromLatin1(when) << true;
    QTest::newRow(qPrintable(how + QStringLiteral(", stopped")))
        << speed << int(sdRightToLeft) << QStringLiteral("stopped") << false;
    QTest::newRow(qPrintable(how + QStringLiteral(", static")))
        << speed << int(sdStatic) << QStringLiteral("running") << false;
  }
  QTest::newRow("stepping, paused")
      << 0.0 << int(sdRightToLeft) << QStringLiteral("paused") << false;
  QTest::newRow("stepping, top to bottom")
      << 0.0 << int(sdTopToBottom) << QStringLiteral("running") << true;
}

// Whatever the display does when the desktop asks, it shows the frame of a
// display put where it stands, runs no timer unless it is left alone, and
// goes on from there without an event of its own when the wish ends.
void TestDesktopMotion::reducedMotionStillsTheDisplay() {
  QFETCH(double, speed);
  QFETCH(int, direction);
  QFETCH(QString, when);
  QFETCH(bool, stilled);
  FixedDesktopMotion desktop;
  DesktopMotion::Replace(&desktop);
  TestClock clock;
  const auto d = TScrollDirection(direction);
  ProbeKinetext k(nullptr);
  SetUp(k, clock, speed, d);
  k.SetCurrentStep(6);
  if (when != "stopped" && when != "started while asked") k.SetEnabled(true);
  if (when == "paused") k.SetPaused(true);
  k.LogSteppingEvents();
  k.TakeLog();
  const int stilledAt = stilled ? 3 : k.CurrentStep();
  QSignalSpy steps(&k, &TKinetext::currentStepChanged);
  desktop.SetReduced(true);
  if (when == "started while asked") k.SetEnabled(true);
  QCOMPARE(k.TakeLog(), QString());  // no event, no first step
  QCOMPARE(k.CurrentStep(), stilledAt);
  QCOMPARE(steps.size(), stilled ? 1 : 0);
  const bool static_ = d == sdStatic;
  QCOMPARE(k.Timer()->Enabled(), static_);
  if (speed > 0 && !static_ && when != "stopped")
    QCOMPARE(k.Engine()->Progress(), stilledAt / 10.0);

  // The frame of a display put where it stands.
  ProbeKinetext still(nullptr);
  TestClock stillClock;
  SetUp(still, stillClock, speed, d);
  still.SetCurrentStep(stilledAt);
  QCOMPARE(FrameOf(k), FrameOf(still));
  // Time going by, and a tick queued before the timer stopped, move nothing.
  if (!static_) {
    QCOMPARE(Tick(clock, k, 5000), QString());
    QCOMPARE(k.CurrentStep(), stilledAt);
  }

  // Letting the display move again takes it on from there.
  if (!static_) k.SetCurrentStep(stilledAt);  // a stilled display still takes a step set
  if (when == "respect cleared")
    k.SetRespectReducedMotion(false);
  else
    desktop.SetReduced(false);
  QCOMPARE(k.TakeLog(), QString());
  QCOMPARE(k.CurrentStep(), stilledAt);
  const bool moves = when != "stopped" && when != "paused";
  QCOMPARE(k.Timer()->Enabled(), moves);
  if (!moves || static_) return;
  if (speed > 0) {
    // The hold at the pause comes first, then the block moves at its speed.
    QCOMPARE(Tick(clock, k, 150), QStringLiteral("P3"));
    QCOMPARE(k.Engine()->Progress(), 0.3);
    (void)Tick(clock, k, 100);
    const double pass = 300.0 + k.ContentWidth();
    QVERIFY(std::abs((k.Engine()->Progress() - 0.3) * pass - speed * 0.05) < 1e-6);
  } else {
    // Two ticks of hold, then the next step.
    QCOMPARE(Tick(clock, k, 100), QString());
    QCOMPARE(Tick(clock, k, 100), QString());
    QCOMPARE(Tick(clock, k, 100), QStringLiteral("P4 S"));
  }
}

void TestDesktopMotion::aStilledDisplayStaysAtItsPauseThroughAResize() {
  // Moving by time, a display keeps its leading edge through a resize; one
  // stilled by the desktop stands at its pause position whatever its size.
  FixedDesktopMotion desktop;
  DesktopMotion::Replace(&desktop);
  TestClock clock;
  ProbeKinetext k(nullptr);
  SetUp(k, clock, 80, sdRightToLeft);
  k.SetEnabled(true);
  (void)Tick(clock, k, 500);
  desktop.SetReduced(true);
  (void)FrameOf(k);
  k.resize(120, 40);
  (void)FrameOf(k);
  QCOMPARE(k.Engine()->Progress(), 0.3);
  QCOMPARE(k.CurrentStep(), 3);
}

QTEST_MAIN(TestDesktopMotion)
#include "tst_desktopmotion.moc"
