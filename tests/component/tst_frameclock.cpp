// The frame clock on a source the test drives by hand: the source runs only
// while something is subscribed, at the smallest period asked for, and a
// tick that subscribes, unsubscribes, deletes or throws leaves the others'
// ticks of that frame as they were.

#include <QtTest>
#include <map>
#include <optional>

#include "errorlog.h"
#include "exceptions.h"
#include "kinetextframeclock.h"

namespace {

// A clock whose frames the test gives, and which logs the periods asked of
// its source.
class HandClock : public KinetextFrameClock {
 public:
  void Frame() { TickAll(); }
  QList<int> Periods;

 protected:
  void RunSource(int IntervalMs) override { Periods << IntervalMs; }
};

}  // namespace

class TestFrameClock : public QObject {
  Q_OBJECT

 private slots:
  void sourceRunsAtTheSmallestPeriodWhileSubscribed();
  void ticksDuringAFrame_data();
  void ticksDuringAFrame();
  void aMovedSubscriptionStaysSubscribedOnce();
  void framesKeepTheScreensPeriod_data();
  void framesKeepTheScreensPeriod();
};

void TestFrameClock::sourceRunsAtTheSmallestPeriodWhileSubscribed() {
  HandClock clock;
  clock.Frame();  // nothing subscribed: no frame counted
  QCOMPARE(clock.Frames(), 0u);
  std::optional<KinetextFrameClock::Subscription> slow = clock.Subscribe([] {}, 17);
  std::optional<KinetextFrameClock::Subscription> fast = clock.Subscribe([] {}, 7);
  std::optional<KinetextFrameClock::Subscription> same = clock.Subscribe([] {}, 17);
  QCOMPARE(clock.Periods, (QList<int>{17, 7}));  // a third at 17 changes nothing
  fast.reset();
  QCOMPARE(clock.Periods, (QList<int>{17, 7, 17}));
  slow.reset();
  QCOMPARE(clock.Subscribers(), 1);
  same.reset();
  QCOMPARE(clock.Periods, (QList<int>{17, 7, 17, 0}));
  // Below 1 ms is taken as 1 ms: a period of 0 would stop the source.
  std::optional<KinetextFrameClock::Subscription> none = clock.Subscribe([] {}, 0);
  QCOMPARE(clock.Periods.last(), 1);
  QVERIFY(none->Active());
  none->Reset();
  QVERIFY(!none->Active());
  QCOMPARE(clock.Periods.last(), 0);
}

void TestFrameClock::ticksDuringAFrame_data() {
  QTest::addColumn<QString>("action");  // what A's tick does at the first frame
  QTest::addColumn<QString>("first");   // the ticks of the first frame
  QTest::addColumn<QString>("second");  // and of the second
  QTest::addColumn<int>("errors");
  QTest::newRow("nothing") << ""
                           << "A B C"
                           << "A B C" << 0;
  QTest::newRow("subscribes D: it ticks from the next frame") << "subscribe D"
                                                              << "A B C"
                                                              << "A B C D" << 0;
  QTest::newRow("ends its own subscription") << "end A"
                                             << "A B C"
                                             << "B C" << 0;
  QTest::newRow("ends a later one: that one misses the frame") << "end C"
                                                               << "A B"
                                                               << "A B" << 0;
  QTest::newRow("ends every subscription") << "end all"
                                           << "A"
                                           << "" << 0;
  QTest::newRow("throws: the others tick all the same") << "throw"
                                                        << "A B C"
                                                        << "A B C" << 1;
}

void TestFrameClock::ticksDuringAFrame() {
  QFETCH(QString, action);
  QFETCH(QString, first);
  QFETCH(QString, second);
  QFETCH(int, errors);
  TErrorLog log;
  HandClock clock;
  QStringList ticks;
  std::map<QString, KinetextFrameClock::Subscription> subscribed;
  bool acted = false;
  auto subscribe = [&](const QString& name, KinetextFrameClock::Tick also) {
    subscribed[name] = clock.Subscribe(
        [&ticks, name, also] {
          ticks << name;
          if (also) also();
        },
        16);
  };
  subscribe(QStringLiteral("A"), [&] {
    if (std::exchange(acted, true)) return;
    if (action == QLatin1String("subscribe D")) subscribe(QStringLiteral("D"), {});
    if (action == QLatin1String("end A")) subscribed.erase(QStringLiteral("A"));
    if (action == QLatin1String("end C")) subscribed.erase(QStringLiteral("C"));
    if (action == QLatin1String("end all")) subscribed.clear();
    if (action == QLatin1String("throw")) throw EInvalidOperation("tick failed");
  });
  subscribe(QStringLiteral("B"), {});
  subscribe(QStringLiteral("C"), {});
  clock.Frame();
  QCOMPARE(ticks.join(QLatin1Char(' ')), first);
  ticks.clear();
  clock.Frame();
  QCOMPARE(ticks.join(QLatin1Char(' ')), second);
  QCOMPARE(log.Messages.size(), errors);
  // The source stops with the last subscriber, and then no frame counts.
  QCOMPARE(clock.Periods.last() == 0, subscribed.empty());
  QCOMPARE(clock.Frames(), subscribed.empty() ? 1u : 2u);
}

void TestFrameClock::aMovedSubscriptionStaysSubscribedOnce() {
  HandClock clock;
  int ticks = 0;
  KinetextFrameClock::Subscription kept;
  {
    KinetextFrameClock::Subscription made = clock.Subscribe([&] { ++ticks; }, 16);
    kept = std::move(made);
    QVERIFY(!made.Active());
  }  // the moved-from one ends here and must not unsubscribe the other
  QCOMPARE(clock.Subscribers(), 1);
  clock.Frame();
  QCOMPARE(ticks, 1);
  kept = KinetextFrameClock::Subscription();  // replaced: unsubscribes
  QCOMPARE(clock.Subscribers(), 0);
}

void TestFrameClock::framesKeepTheScreensPeriod_data() {
  QTest::addColumn<qint64>("period");  // ns
  QTest::addColumn<int>("frames");
  QTest::addColumn<int>("lateAt");   // the frame that comes 40 ms late; -1 for none
  QTest::addColumn<qint64>("span");  // ns from the start to the last frame, to the ms
  QTest::newRow("60 Hz, a second") << qint64(16'666'667) << 60 << -1 << qint64(1'000'000'000);
  QTest::newRow("144 Hz, a second") << qint64(6'944'444) << 144 << -1 << qint64(1'000'000'000);
  QTest::newRow("whole milliseconds") << qint64(20'000'000) << 50 << -1 << qint64(1'000'000'000);
  // A late frame starts the count afresh rather than bringing a burst.
  QTest::newRow("60 Hz, one late") << qint64(16'666'667) << 60 << 30 << qint64(1'040'000'000);
}

void TestFrameClock::framesKeepTheScreensPeriod() {
  // The timer fires after the whole milliseconds it is given; the frames
  // still keep to the screen's period on average, never faster.
  QFETCH(qint64, period);
  QFETCH(int, frames);
  QFETCH(int, lateAt);
  QFETCH(qint64, span);
  std::int64_t now = 0, deadline = period;
  for (int frame = 1; frame <= frames; ++frame) {
    const int delay = KinetextTimerClock::DelayMs(now, deadline);
    QVERIFY(delay >= 1);
    now += std::int64_t{delay} * 1'000'000 + (frame == lateAt ? 40'000'000 : 0);
    if (frame < frames) deadline = KinetextTimerClock::NextDeadline(deadline, now, period);
  }
  QVERIFY2(std::abs(now - span) <= 1'000'000, qPrintable(QString::number(now)));
}

QTEST_GUILESS_MAIN(TestFrameClock)
#include "tst_frameclock.moc"
