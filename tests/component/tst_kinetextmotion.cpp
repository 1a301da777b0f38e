// Progress through a pass moving by time, from the time that passed: the
// speed over the pass's length, the one hold at the pause position, and the
// time left over when the pass ends.

#include <QtTest>
#include <limits>
#include <optional>

#include "kinetextmotion.h"

// Allows an optional to serve as a test column, where an empty one means that the pass has not
// ended.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// 100 px/s over a pass of 400 px: 4 s a pass, 0.25 of it a second; the
// pass holds for 500 ms half way.
KinetextMotionPlan Plan(double holdMs = 0) {
  KinetextMotionPlan plan;
  plan.Speed = 100;
  plan.PassLength = 400;
  // A fraction of the pass: half of 400 px is 200 px, reached after 2 s. With the default hold of
  // 0 the block passes it without stopping.
  plan.PauseAt = 0.5;
  plan.HoldMs = holdMs;
  return plan;
}

}  // namespace

// Time is passed in as plain milliseconds, so no clock or window is involved. Advance returns
// nothing while the pass runs and the unused milliseconds once it ends.
class TestKinetextMotion : public QObject {
  Q_OBJECT

 private slots:
  void advance_data();
  void advance();
  void stillPlansDoNotMove_data();
  void stillPlansDoNotMove();
  void stepReached_data();
  void stepReached();
  void placedPastThePauseHoldsNoMore();
};

void TestKinetextMotion::advance_data() {
  QTest::addColumn<double>("hold");
  QTest::addColumn<QList<double>>("frames");  // milliseconds each
  QTest::addColumn<double>("progress");
  QTest::addColumn<double>("holdLeft");
  QTest::addColumn<std::optional<double>>("leftOver");  // of the last frame
  const std::optional<double> none;
  QTest::newRow("one second is a quarter") << 0.0 << QList<double>{1000} << 0.25 << 0.0 << none;
  QTest::newRow("sixty frames make a second")
      << 0.0 << QList<double>(60, 1000.0 / 60) << 0.25 << 0.0 << none;
  // 2000 ms reach the pause and 200 of the 500 ms hold are used, leaving 300.
  QTest::newRow("the hold stops the block at the pause")
      << 500.0 << QList<double>{2200} << 0.5 << 300.0 << none;
  // The second frame spends 300 ms on the rest of the hold and moves for 500 ms: 0.5 + 0.125 =
  // 0.625.
  QTest::newRow("after the hold the block goes on")
      << 500.0 << QList<double>{2200, 800} << 0.625 << 0.0 << none;
  QTest::newRow("a frame that crosses the pause and the hold")
      << 500.0 << QList<double>{3000} << 0.625 << 0.0 << none;
  // Standing at 0.5 after the hold must not start it again, or the last second would yield 0.625
  // instead of 0.75.
  QTest::newRow("the hold is taken once a pass")
      << 500.0 << QList<double>{2000, 500, 1000} << 0.75 << 0.0 << none;
  QTest::newRow("the pass ends with the time left over")
      << 0.0 << QList<double>{4100} << 1.0 << 0.0 << std::optional<double>(100);
  // 4000 ms of motion plus 500 of hold use the frame up exactly. The optional holds 0, which
  // differs from an empty one: the pass did end.
  QTest::newRow("the hold counts toward the pass's time")
      << 500.0 << QList<double>{4500} << 1.0 << 0.0 << std::optional<double>(0);
  QTest::newRow("a negative time moves nothing")
      << 0.0 << QList<double>{-500} << 0.0 << 0.0 << none;
  QTest::newRow("NaN time moves nothing")
      << 0.0 << QList<double>{std::numeric_limits<double>::quiet_NaN()} << 0.0 << 0.0 << none;
}

void TestKinetextMotion::advance() {
  QFETCH(double, hold);
  QFETCH(QList<double>, frames);
  QFETCH(double, progress);
  QFETCH(double, holdLeft);
  QFETCH(std::optional<double>, leftOver);
  KinetextMotion motion;
  std::optional<double> ended;
  for (double ms : frames) ended = motion.Advance(ms, Plan(hold));
  QCOMPARE(motion.Progress(), progress);
  // QCOMPARE allows doubles a small relative error, which the sixty-frame row may need, but an
  // expected 0 must be met exactly.
  QCOMPARE(motion.HoldLeft(), holdLeft);
  QCOMPARE(ended.has_value(), leftOver.has_value());
  if (leftOver) QCOMPARE(*ended, *leftOver);
}

void TestKinetextMotion::stillPlansDoNotMove_data() {
  QTest::addColumn<double>("speed");
  QTest::addColumn<double>("length");
  QTest::newRow("no speed") << 0.0 << 400.0;
  QTest::newRow("no pass") << 100.0 << 0.0;
  QTest::newRow("NaN speed") << std::numeric_limits<double>::quiet_NaN() << 400.0;
}

void TestKinetextMotion::stillPlansDoNotMove() {
  QFETCH(double, speed);
  QFETCH(double, length);
  KinetextMotionPlan plan = Plan();
  plan.Speed = speed;
  plan.PassLength = length;
  KinetextMotion motion;
  motion.SetProgress(0.3, plan);
  // Ten seconds would finish a normal 4 s pass twice over, so any motion at all would show.
  QVERIFY(!motion.Advance(10000, plan));
  QCOMPARE(motion.Progress(), 0.3);
}

void TestKinetextMotion::stepReached_data() {
  QTest::addColumn<double>("progress");
  QTest::addColumn<int>("steps");
  QTest::addColumn<int>("step");
  QTest::newRow("the start") << 0.0 << 80 << 0;
  QTest::newRow("just short of a step") << 0.4999 << 80 << 39;
  // The fraction times 80 could round to just below 41, and plain truncation would then report
  // step 40.
  QTest::newRow("a step's own fraction") << 41.0 / 80 << 80 << 41;
  QTest::newRow("a third of three steps") << 1.0 / 3 << 3 << 1;
  QTest::newRow("the end") << 1.0 << 80 << 80;
  QTest::newRow("no steps") << 0.5 << 0 << 0;
  QTest::newRow("negative steps") << 0.5 << -4 << 0;
  // The largest int must survive the trip through double without overflowing on the way back.
  QTest::newRow("the most steps") << 1.0 << std::numeric_limits<int>::max()
                                  << std::numeric_limits<int>::max();
}

void TestKinetextMotion::stepReached() {
  QFETCH(double, progress);
  QFETCH(int, steps);
  QFETCH(int, step);
  KinetextMotion motion;
  motion.SetProgress(progress, Plan());
  QCOMPARE(motion.StepReached(steps), step);
}

void TestKinetextMotion::placedPastThePauseHoldsNoMore() {
  KinetextMotion motion;
  // 0.6 is already past the pause, so the full second moves the block by 0.25. A hold of 500 ms
  // would have left it at 0.725.
  motion.SetProgress(0.6, Plan(500));
  (void)motion.Advance(1000, Plan(500));
  QCOMPARE(motion.Progress(), 0.85);
  // Put back before it, the block holds there again.
  motion.SetProgress(0.25, Plan(500));
  (void)motion.Advance(1500, Plan(500));
  // 1000 ms bring the block from 0.25 to the pause and the other 500 use up the hold.
  QCOMPARE(motion.Progress(), 0.5);
  QCOMPARE(motion.HoldLeft(), 0.0);
}

// No application object is created, since nothing here needs widgets or an event loop.
QTEST_APPLESS_MAIN(TestKinetextMotion)
#include "tst_kinetextmotion.moc"
