// A drawing hook that changes its own display: the change shows in a later
// frame, composed from the event loop; no frame is composed inside another.

#include <QtTest>
#include <functional>
#include <utility>

#include "tkinetext.h"

namespace {

// Counts how deep frames are composed inside each other.
class NestingProbe : public TKinetext {
 public:
  using TKinetext::TKinetext;
  void Paint() override {
    ++depth;
    deepest = std::max(deepest, depth);
    ++frames;
    TKinetext::Paint();
    --depth;
  }
  int depth = 0;
  int deepest = 0;
  int frames = 0;
};

using Change = std::function<void(NestingProbe&)>;

}  // namespace

class TestHookChanges : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void changeShowsInTheNextFrame_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("step");  // where the display stands afterwards
    QTest::newRow("restart") << Change([](NestingProbe& k) {
      k.SetEnabled(false);
      k.SetEnabled(true);
    }) << 1;  // its first step waits for its next tick
    QTest::newRow("current step") << Change([](NestingProbe& k) { k.SetCurrentStep(5); }) << 5;
    QTest::newRow("reverse") << Change([](NestingProbe& k) { k.Reverse(); }) << 9;
  }

  void changeShowsInTheNextFrame() {
    QFETCH(Change, change);
    QFETCH(int, step);
    NestingProbe k(nullptr);
    k.SetSteps(10);
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    bool once = true;
    k.SetOnDrawTextLine([&](TObject*, QString&, TFont*, TTextStyle, int, double) {
      if (!once) return;
      once = false;
      change(k);
    });
    k.SetCurrentStep(1);
    QCOMPARE(k.deepest, 1);
    QCOMPARE(k.CurrentStep(), step);
    const int frames = k.frames;
    // The frame of the new step follows from the event loop.
    QTRY_VERIFY(k.frames > frames);
    QCOMPARE(k.deepest, 1);
    k.SetEnabled(false);
  }

  // A display started from a drawing hook steps at its next tick, not
  // inside the frame: the frame in hand shows the step it was composed for.
  void restartFromAHookStepsAtTheNextTick() {
    NestingProbe k(nullptr);
    k.SetSteps(10);
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    int steps = 0;
    k.SetOnStep([&](TObject*) { ++steps; });
    bool once = true;
    k.SetOnDrawTextLine([&](TObject*, QString&, TFont*, TTextStyle, int, double) {
      if (!std::exchange(once, false)) return;
      k.SetEnabled(false);
      k.SetEnabled(true);
    });
    k.SetCurrentStep(3);
    QCOMPARE(k.CurrentStep(), 3);
    QCOMPARE(steps, 0);
    QVERIFY(k.Enabled());
    k.Engine()->TimerTick();
    QCOMPARE(k.CurrentStep(), 4);
    QCOMPARE(steps, 1);
    k.SetOnStep({});
    k.SetEnabled(false);
  }

  // A line hook and a step handler that both restart the display: each
  // turn of the event loop takes a bounded number of steps, not more each
  // turn than the turn before.
  void restartsFromHookAndStepStayBounded() {
    NestingProbe k(nullptr);
    k.SetQtItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    const auto restart = [&] {
      k.SetEnabled(false);
      k.SetEnabled(true);
    };
    int steps = 0;
    k.SetOnStep([&](TObject*) {
      ++steps;
      restart();
    });
    k.SetOnDrawTextLine([&](TObject*, QString&, TFont*, TTextStyle, int, double) { restart(); });
    k.SetEnabled(true);
    for (int turn = 0; turn < 12; ++turn) {
      steps = 0;
      QCoreApplication::processEvents();
      QVERIFY2(steps <= 8, qPrintable(QStringLiteral("%1 steps in turn %2").arg(steps).arg(turn)));
    }
    k.SetOnStep({});
    k.SetOnDrawTextLine({});
    k.SetEnabled(false);
  }
};

QTEST_MAIN(TestHookChanges)

#include "tst_hookchanges.moc"
