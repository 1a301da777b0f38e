// The stepping engine driven tick by tick: which frames are painted and
// which events are raised, in order. Ticks are delivered by calling the tick
// handler directly; only the error-handler case uses the real timer.

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "errorhandler.h"
#include "errorlog.h"
#include "probekinetext.h"
#include "ttimer.h"

namespace {

// Runs n ticks and returns the log of each, separated by " | ".
QString Ticks(ProbeKinetext& k, int n) {
  // A tick that neither paints nor raises an event still adds an empty entry, so held or ignored
  // ticks stay countable: two silent ticks give " | ", not an empty string.
  QStringList ticks;
  for (int i = 0; i < n; ++i) {
    k.TimerTick(nullptr);
    ticks << k.TakeLog();
  }
  return ticks.join(QStringLiteral(" | "));
}

// What a handler does to start its display afresh.
void Restart(TKinetext& k) {
  k.SetEnabled(false);
  k.SetEnabled(true);
}

}  // namespace

class TestSteppingEngine : public QObject {
  Q_OBJECT

 private slots:
  void passTickByTick();
  void starting_data();
  void starting();
  void startingTwiceOrStoppingTwiceDoesNothing();
  void nonContinuousPassStops();
  void reentrantHandlers_data();
  void reentrantHandlers();
  void restartsFromAnOrdinaryTickStepAtOnce_data();
  void restartsFromAnOrdinaryTickStepAtOnce();
  void restartsFromAFirstStepWaitForTheNextTick_data();
  void restartsFromAFirstStepWaitForTheNextTick();
  void waitingFirstStepIsDroppedWhenTheDisplayNoLongerRuns_data();
  void waitingFirstStepIsDroppedWhenTheDisplayNoLongerRuns();
  void restartFromItsOwnStepKeepsToTheInterval();
  void zeroOrNegativeSteps_data();
  void zeroOrNegativeSteps();
  void stepsLoweredBelowCurrentStep();
  void pauseNeverHolds_data();
  void pauseNeverHolds();
  void reverse_data();
  void reverse();
  void reverseAtPausePosition();
  void tickWhileTimerOffDoesNothing();
  void invisibleDisplayKeepsStepping();
  void designTime();
  void throwingHandlerReachesErrorHandler();
};

void TestSteppingEngine::passTickByTick() {
  ProbeKinetext k(nullptr);
  k.SetSteps(4);
  k.SetPausePosition(2);
  k.SetPauseTime(1);
  k.SetCurrentStep(0);
  k.SetEnabled(true);
  k.SetCurrentStep(0);  // back to 0 so that the first tick starts a pass
  k.LogSteppingEvents();
  k.log.clear();
  // With PausePosition 2 and PauseTime 1, the second tick paints step 2 and the third is held,
  // which gives the empty entry. The fifth paints step 4, the last, and ends the pass, so the
  // sixth begins the next one with B.
  QCOMPARE(Ticks(k, 6), QStringLiteral("B P1 S | P2 S |  | P3 S | P4 S A | B P1 S"));
  QVERIFY(k.Timer()->Enabled());
  QVERIFY(k.Enabled());
}

// Enabling takes a step at once. From 0 it paints step 1; from Steps it goes to 0 without
// painting, so the next tick opens a pass; from above Steps it stays where it is and the next tick
// closes the pass.
void TestSteppingEngine::starting_data() {
  QTest::addColumn<int>("startStep");
  QTest::addColumn<QString>("onEnable");
  QTest::addColumn<int>("stepAfterEnable");
  QTest::addColumn<QString>("firstTick");
  QTest::newRow("at step 0") << 0 << "P1 S" << 1 << "P2 S";
  QTest::newRow("at Steps") << 10 << "S" << 0 << "B P1 S";
  QTest::newRow("above Steps") << 12 << "S" << 12 << "S A";
}

void TestSteppingEngine::starting() {
  QFETCH(int, startStep);
  QFETCH(QString, onEnable);
  QFETCH(int, stepAfterEnable);
  QFETCH(QString, firstTick);
  ProbeKinetext k(nullptr);
  // For the row at step 12, Steps is first raised to 12 so that the step can be set, then lowered
  // to 10, which leaves the step above Steps.
  k.SetSteps(startStep > 10 ? startStep : 10);
  k.SetCurrentStep(startStep);
  k.SetSteps(10);
  k.LogSteppingEvents();
  k.log.clear();
  k.SetEnabled(true);
  QCOMPARE(k.TakeLog(), onEnable);  // never OnBeforeFirstStep
  QCOMPARE(k.CurrentStep(), stepAfterEnable);
  QCOMPARE(Ticks(k, 1), firstTick);
}

void TestSteppingEngine::startingTwiceOrStoppingTwiceDoesNothing() {
  ProbeKinetext k(nullptr);
  k.LogSteppingEvents();
  k.SetEnabled(false);
  QCOMPARE(k.TakeLog(), QString());
  k.SetEnabled(true);
  // Drops what the real start logged. The second start must add nothing and must not advance the
  // step, which stays at 1.
  k.log.clear();
  k.SetEnabled(true);
  QCOMPARE(k.TakeLog(), QString());
  QCOMPARE(k.CurrentStep(), 1);
}

void TestSteppingEngine::nonContinuousPassStops() {
  ProbeKinetext k(nullptr);
  k.SetSteps(2);
  k.SetContinuous(false);
  k.LogSteppingEvents();
  k.SetEnabled(true);
  k.log.clear();
  // Enabling has already taken step 1, so the first tick paints step 2, the last one, and ends the
  // pass. The second tick finds the timer off and leaves an empty entry.
  QCOMPARE(Ticks(k, 2), QStringLiteral("P2 S A | "));
  QVERIFY(!k.Enabled());
  QVERIFY(!k.Timer()->Enabled());
  QCOMPARE(k.CurrentStep(), 0);  // left for the repaint that follows
}

// Handlers that change the engine's state from inside a tick.
using Handler = void (*)(ProbeKinetext&);
// Qt Test keeps column values in QVariant, which needs the function pointer type declared. The
// rows convert their lambdas to Handler explicitly, because a value must have exactly the type of
// its column.
Q_DECLARE_METATYPE(Handler)

void TestSteppingEngine::reentrantHandlers_data() {
  QTest::addColumn<bool>("continuous");
  QTest::addColumn<bool>("inAfterLastStep");
  QTest::addColumn<Handler>("handler");
  QTest::addColumn<QString>("lastTick");
  QTest::addColumn<bool>("runningAfter");
  QTest::addColumn<int>("stepAfter");
  // The last S comes from the display being switched on again after the handler switched it off.
  // It matches the "at Steps" row of starting_data: enabling there raises OnStep, paints nothing
  // and leaves step 0.
  QTest::newRow("after-last Enabled false while continuous keeps running")
      << true << true << Handler([](ProbeKinetext& k) { k.SetEnabled(false); })
      << "P3 S A S" << true << 0;
  // Continuous changes while the pass is ending and still counts, so it has to be read after
  // OnAfterLastStep has returned.
  QTest::newRow("after-last Continuous false stops")
      << true << true << Handler([](ProbeKinetext& k) { k.SetContinuous(false); }) << "P3 S A"
      << false << 0;
  QTest::newRow("after-last Enabled true while not continuous stops")
      << false << true << Handler([](ProbeKinetext& k) { k.SetEnabled(true); }) << "P3 S A"
      << false << 0;
  // The handler's own change paints P1, then the end of the pass puts the step back to 0.
  QTest::newRow("after-last CurrentStep is overwritten with 0")
      << true << true << Handler([](ProbeKinetext& k) { k.SetCurrentStep(1); }) << "P3 S A P1"
      << true << 0;
  QTest::newRow("OnStep setting CurrentStep 0 avoids the end of the pass")
      << true << false << Handler([](ProbeKinetext& k) {
           if (k.CurrentStep() == 3) k.SetCurrentStep(0);
         })
      << "P3 S P0" << true << 0;
  // Reversing mirrors the step, 3 - 3 = 0, so the display no longer stands at its last step and no
  // A follows. Reverse does not paint, hence no P0 as in the row above.
  QTest::newRow("OnStep reversing at the last step avoids the end of the pass")
      << true << false << Handler([](ProbeKinetext& k) {
           if (k.CurrentStep() == 3) k.Reverse();
         })
      << "P3 S" << true << 0;
}

void TestSteppingEngine::reentrantHandlers() {
  QFETCH(bool, continuous);
  QFETCH(bool, inAfterLastStep);
  QFETCH(Handler, handler);
  QFETCH(QString, lastTick);
  QFETCH(bool, runningAfter);
  QFETCH(int, stepAfter);
  ProbeKinetext k(nullptr);
  k.SetSteps(3);
  k.SetContinuous(continuous);
  k.SetCurrentStep(1);
  k.SetEnabled(true);  // now at step 2
  // The handlers go in after enabling, so that the step to 2 taken there neither logs nor runs the
  // row's handler.
  k.SetOnStep([&](TObject*) {
    k.log << QStringLiteral("S");
    if (!inAfterLastStep) handler(k);
  });
  k.SetOnAfterLastStep([&](TObject*) {
    k.log << QStringLiteral("A");
    if (inAfterLastStep) handler(k);
  });
  k.log.clear();
  QCOMPARE(Ticks(k, 1), lastTick);
  QCOMPARE(k.Enabled(), runningAfter);
  QCOMPARE(k.Timer()->Enabled(), runningAfter);
  QCOMPARE(k.CurrentStep(), stepAfter);
}

void TestSteppingEngine::restartsFromAnOrdinaryTickStepAtOnce_data() {
  QTest::addColumn<bool>("continuous");
  QTest::addColumn<int>("ticks");
  QTest::addColumn<Handler>("onStep");
  QTest::addColumn<Handler>("onAfterLastStep");
  QTest::addColumn<QString>("log");
  QTest::addColumn<bool>("runningAfter");
  QTest::addColumn<int>("stepAfter");
  QTest::newRow("restarted at its last step, a display that is not continuous runs on")
      << false << 2 << Handler([](ProbeKinetext& k) {
           if (k.CurrentStep() == 3) Restart(k);
         })
      << Handler(nullptr) << "P2 S | P3 S S" << true << 0;
  QTest::newRow("what the handler sets after the restart comes after the first step")
      << true << 2 << Handler([](ProbeKinetext& k) {
           if (k.CurrentStep() != 3) return;
           Restart(k);
           k.SetCurrentStep(1);
         })
      << Handler(nullptr) << "P2 S | P3 S S P1" << true << 1;
  QTest::newRow("a tick inside OnStep that ends the pass leaves step 0")
      << true << 1 << Handler([](ProbeKinetext& k) {
           if (k.CurrentStep() == 2) k.TimerTick(nullptr);
         })
      << Handler([](ProbeKinetext& k) { k.SetEnabled(false); }) << "P2 S P3 S A S" << true << 0;
}

// A display started again from a handler of an ordinary tick takes its
// first step inside SetEnabled, and nothing is left for the event loop.
void TestSteppingEngine::restartsFromAnOrdinaryTickStepAtOnce() {
  QFETCH(bool, continuous);
  QFETCH(int, ticks);
  QFETCH(Handler, onStep);
  QFETCH(Handler, onAfterLastStep);
  QFETCH(QString, log);
  QFETCH(bool, runningAfter);
  QFETCH(int, stepAfter);
  ProbeKinetext k(nullptr);
  k.SetSteps(3);
  k.SetContinuous(continuous);
  k.SetCurrentStep(0);
  k.SetEnabled(true);  // now at step 1
  k.SetOnStep([&](TObject*) {
    k.log << QStringLiteral("S");
    if (onStep) onStep(k);
  });
  k.SetOnAfterLastStep([&](TObject*) {
    k.log << QStringLiteral("A");
    if (onAfterLastStep) onAfterLastStep(k);
  });
  k.log.clear();
  QCOMPARE(Ticks(k, ticks), log);
  QCoreApplication::processEvents();
  QCOMPARE(k.TakeLog(), QString());
  QCOMPARE(k.Enabled(), runningAfter);
  QCOMPARE(k.Timer()->Enabled(), runningAfter);
  QCOMPARE(k.CurrentStep(), stepAfter);
}

void TestSteppingEngine::restartsFromAFirstStepWaitForTheNextTick_data() {
  QTest::addColumn<bool>("restartsTheOther");
  QTest::addColumn<int>("stepsPerLaterTick");
  // The first tick's ordinary step starts the display again at once; from
  // then on each tick takes the first step that the last one left waiting.
  QTest::newRow("a display restarted in its own OnStep") << false << 1;
  // Each tick's ordinary step starts the other display at once, whose
  // first step restarts this one for its next tick.
  QTest::newRow("two displays restarting each other in OnStep") << true << 2;
}

// A handler that always starts a display again from OnStep (its own, or
// another's, as a page change does) nests one first step at most: a
// restart from inside a first step waits for the display's next tick.
void TestSteppingEngine::restartsFromAFirstStepWaitForTheNextTick() {
  QFETCH(bool, restartsTheOther);
  QFETCH(int, stepsPerLaterTick);
  ProbeKinetext a(nullptr), b(nullptr);
  a.SetEnabled(true);
  if (restartsTheOther) b.SetEnabled(true);
  int depth = 0, deepest = 0, steps = 0;
  auto restarting = [&](ProbeKinetext& target) {
    return [&](TObject*) {
      deepest = std::max(deepest, ++depth);
      ++steps;
      if (depth < 1000) Restart(target);  // bounded, so that a fault fails instead of crashing
      --depth;
    };
  };
  a.SetOnStep(restarting(restartsTheOther ? b : a));
  b.SetOnStep(restarting(restartsTheOther ? a : b));
  for (int tick = 0; tick < 40; ++tick) {
    ProbeKinetext& k = restartsTheOther && tick % 2 ? b : a;
    steps = 0;
    k.TimerTick(nullptr);
    QCOMPARE(steps, tick == 0 ? 2 : stepsPerLaterTick);
  }
  QCOMPARE(deepest, 2);
  steps = 0;
  QCoreApplication::processEvents();
  QCOMPARE(steps, 0);  // nothing waits on the event loop
  QVERIFY(a.Enabled());
  QVERIFY(a.Timer()->Enabled());
  QCOMPARE(b.Enabled(), restartsTheOther);
}

void TestSteppingEngine::waitingFirstStepIsDroppedWhenTheDisplayNoLongerRuns_data() {
  QTest::addColumn<QString>("end");
  QTest::newRow("stopped") << "stopped";
  QTest::newRow("resting after a failed end of pass") << "failed";
  QTest::newRow("destroyed") << "destroyed";
}

// A first step left waiting for the next tick raises nothing once its
// display no longer runs.
void TestSteppingEngine::waitingFirstStepIsDroppedWhenTheDisplayNoLongerRuns() {
  QFETCH(QString, end);
  TErrorLog errors;
  bool restarting = true;
  int steps = 0;
  auto owner = std::make_unique<ProbeKinetext>(nullptr);
  ProbeKinetext& k = *owner;
  k.SetSteps(3);
  k.SetCurrentStep(0);
  k.SetEnabled(true);  // now at step 1
  // The tick to step 2 restarts the display, whose first step, to the last
  // step, restarts it again: that first step waits, and the tick goes on to
  // the end of the pass.
  k.SetOnStep([&](TObject*) {
    ++steps;
    if (restarting) Restart(k);
  });
  k.SetOnAfterLastStep([&](TObject*) {
    if (end == QLatin1String("failed")) throw std::runtime_error("the pass failed to end");
  });
  CallGuarded([&] { k.TimerTick(nullptr); });
  QCOMPARE(steps, 2);
  restarting = false;
  if (end == QLatin1String("stopped")) k.SetEnabled(false);
  if (end == QLatin1String("failed")) {
    QCOMPARE(errors.Messages, QStringList{QStringLiteral("the pass failed to end")});
    QVERIFY(k.Enabled());
    QVERIFY(!k.Timer()->Enabled());
  }
  if (end == QLatin1String("destroyed")) owner.reset();
  steps = 0;
  QCoreApplication::processEvents();
  if (owner) owner->TimerTick(nullptr);  // as a tick queued before the timer stopped
  QCOMPARE(steps, 0);
}

// Restarted from every OnStep, a display on its real timer steps once per
// Interval, and the program's other timers keep firing.
void TestSteppingEngine::restartFromItsOwnStepKeepsToTheInterval() {
  constexpr int kInterval = 40;
  ProbeKinetext k(nullptr);
  k.SetInterval(kInterval);
  int steps = 0;
  k.SetOnStep([&](TObject*) {
    ++steps;
    Restart(k);
  });
  int otherTicks = 0;
  QTimer other;
  QObject::connect(&other, &QTimer::timeout, [&] { ++otherTicks; });
  other.start(1);
  QElapsedTimer clock;
  clock.start();
  k.SetEnabled(true);
  QTRY_VERIFY(steps >= 4 && otherTicks >= 20);
  // The first step comes at once, each other one a whole Interval after the
  // restart before it (one more for the clock's rounding).
  const qint64 most = 2 + clock.elapsed() / kInterval;
  QVERIFY2(steps <= most, qPrintable(QStringLiteral("%1 steps, %2 at most").arg(steps).arg(most)));
  QVERIFY(k.Enabled());
}

void TestSteppingEngine::zeroOrNegativeSteps_data() {
  QTest::addColumn<int>("steps");
  QTest::newRow("Steps 0") << 0;
  QTest::newRow("Steps -5") << -5;
}

void TestSteppingEngine::zeroOrNegativeSteps() {
  QFETCH(int, steps);
  ProbeKinetext k(nullptr);
  k.SetSteps(steps);
  k.SetCurrentStep(1);
  k.SetCurrentStep(0);
  k.LogSteppingEvents();
  k.SetEnabled(true);
  QCOMPARE(k.CurrentStep(), 0);
  k.log.clear();
  // Without a positive number of steps a tick is a whole pass by itself: it begins, steps and ends
  // at 0, with nothing painted.
  QCOMPARE(Ticks(k, 3), QStringLiteral("B S A | B S A | B S A"));
  QVERIFY(k.Enabled());
  k.SetCurrentStep(-1);
  k.SetCurrentStep(1);
  QCOMPARE(k.TakeLog(), QString());
  k.Paint();  // a platform repaint still draws a frame without fault
}

void TestSteppingEngine::stepsLoweredBelowCurrentStep() {
  ProbeKinetext k(nullptr);
  k.SetCurrentStep(50);
  k.LogSteppingEvents();
  k.SetEnabled(true);
  // Steps drops below the current step in mid-pass. The next tick ends the pass without painting,
  // and the one after starts again at step 1.
  k.SetSteps(10);
  k.log.clear();
  QCOMPARE(Ticks(k, 2), QStringLiteral("S A | B P1 S"));
}

void TestSteppingEngine::pauseNeverHolds_data() {
  QTest::addColumn<int>("steps");
  QTest::addColumn<int>("pauseTime");
  QTest::newRow("PauseTime 0") << 4 << 0;
  QTest::newRow("PauseTime -3") << 4 << -3;
  QTest::newRow("Steps 1 gives PausePosition 0") << 1 << 5;
}

void TestSteppingEngine::pauseNeverHolds() {
  QFETCH(int, steps);
  QFETCH(int, pauseTime);
  ProbeKinetext k(nullptr);
  k.SetSteps(steps);
  k.SetPauseTime(pauseTime);
  k.SetEnabled(true);
  k.SetCurrentStep(0);
  // Enough ticks for more than two passes: 10 for Steps 4, and 4 for Steps 1. The events are not
  // logged here, so an empty log means that the tick painted nothing.
  for (int i = 0; i < 2 * steps + 2; ++i) {
    k.log.clear();
    k.TimerTick(nullptr);
    QVERIFY2(!k.log.isEmpty(), "a tick held the pass");
  }
}

void TestSteppingEngine::reverse_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("stepAfter");
  QTest::addColumn<int>("directionAfter");
  // The test leaves Steps at its default, and the mirrored step 50 depends on it: a new default
  // changes the first four rows.
  QTest::newRow("right to left") << int(sdRightToLeft) << 50 << int(sdLeftToRight);
  QTest::newRow("left to right") << int(sdLeftToRight) << 50 << int(sdRightToLeft);
  QTest::newRow("top to bottom") << int(sdTopToBottom) << 50 << int(sdBottomToTop);
  QTest::newRow("bottom to top") << int(sdBottomToTop) << 50 << int(sdTopToBottom);
  QTest::newRow("static changes nothing") << int(sdStatic) << 30 << int(sdStatic);
}

void TestSteppingEngine::reverse() {
  QFETCH(int, direction);
  QFETCH(int, stepAfter);
  QFETCH(int, directionAfter);
  ProbeKinetext k(nullptr);
  k.SetScrollDirection(TScrollDirection(direction));
  k.SetCurrentStep(29);
  k.SetEnabled(true);  // step 30
  k.log.clear();
  k.Reverse();
  QCOMPARE(k.CurrentStep(), stepAfter);
  QCOMPARE(int(k.ScrollDirection()), directionAfter);
  QCOMPARE(k.TakeLog(), QString());  // nothing repainted
  // The step keeps counting up after a reversal, as only the direction turns: 50 goes to 51, and
  // the static display goes from 30 to 31.
  k.TimerTick(nullptr);
  QCOMPARE(k.TakeLog(), QStringLiteral("P%1").arg(stepAfter + 1));
}

void TestSteppingEngine::reverseAtPausePosition() {
  ProbeKinetext k(nullptr);
  k.SetSteps(10);
  k.SetPauseTime(2);
  k.SetCurrentStep(4);
  k.SetEnabled(true);  // step 5 = PausePosition
  // Set after enabling, because the step to 5 taken there would already reverse the display once.
  k.SetOnStep([&](TObject*) {
    if (k.CurrentStep() == 5) k.Reverse();
  });
  k.SetCurrentStep(4);
  k.log.clear();
  // Step 5 of 10 mirrors onto itself, so the display is still at PausePosition after reversing.
  // The pause must hold for its two ticks before step 6.
  QCOMPARE(Ticks(k, 4), QStringLiteral("P5 |  |  | P6"));
  QCOMPARE(k.ScrollDirection(), sdLeftToRight);
}

void TestSteppingEngine::tickWhileTimerOffDoesNothing() {
  ProbeKinetext k(nullptr);
  k.LogSteppingEvents();
  k.SetCurrentStep(0);
  k.log.clear();
  QCOMPARE(Ticks(k, 2), QStringLiteral(" | "));
  QCOMPARE(k.CurrentStep(), 0);
}

void TestSteppingEngine::invisibleDisplayKeepsStepping() {
  ProbeKinetext k(nullptr);
  k.SetSteps(4);
  k.SetVisible(false);
  k.LogSteppingEvents();
  k.SetEnabled(true);
  k.SetCurrentStep(0);
  k.log.clear();
  Ticks(k, 4);
  QCOMPARE(k.CurrentStep(), 0);  // a whole pass went by
  QVERIFY(k.Buffer()->Empty());  // and nothing was composed
}

void TestSteppingEngine::designTime() {
  TComponent designer(nullptr);
  // Set before the display is created with this owner, so that the display is in the design state
  // from the start.
  designer.SetDesigning(true);
  auto* k = new ProbeKinetext(&designer);
  k->SetSteps(4);
  k->SetContinuous(false);
  k->SetEnabled(true);  // from step 2 to 3
  k->log.clear();
  QCOMPARE(Ticks(*k, 1), QStringLiteral("P4 P2"));  // the pass ends, rests on the middle
  QCOMPARE(k->CurrentStep(), 2);
  QVERIFY(!k->Enabled());
  k->SetEnabled(true);
  k->log.clear();
  k->SetEnabled(false);
  // Switching off at design time also returns to the middle step, and paints it once.
  QCOMPARE(k->TakeLog(), QStringLiteral("P2"));
}

void TestSteppingEngine::throwingHandlerReachesErrorHandler() {
  TErrorLog log;
  const QStringList& errors = log.Messages;
  ProbeKinetext k(nullptr);
  k.SetInterval(1);
  // Step 1 is raised inside SetEnabled, called by the test itself, where an exception would end
  // the test. Later steps come from the timer, whose errors go to the error handler.
  k.SetOnStep([&](TObject*) {
    if (k.CurrentStep() > 1) throw std::runtime_error("step handler failed");
  });
  k.SetEnabled(true);
  QTRY_VERIFY(errors.size() >= 3);  // the timer kept running after the first error
  QCOMPARE(errors.first(), QStringLiteral("step handler failed"));
  QVERIFY(k.Timer()->Enabled());
}

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestSteppingEngine)
#include "tst_steppingengine.moc"
