// A display moving by Speed, driven by a clock the test owns and by calling
// the tick handler: which frames and events each frame brings, where the
// block stands, and that changes while it moves leave its leading edge in
// place. Nothing here reads the real clock.

#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <limits>

#include "kinetextgeometry.h"
#include "kinetextmirror.h"
#include "probekinetext.h"
#include "ttimer.h"

namespace {

// Time as the test says it is, in nanoseconds.
struct TestClock {
  std::int64_t Now = 1'000'000'000;
  void Advance(double Ms) { Now += static_cast<std::int64_t>(Ms * 1e6); }
};

// A display whose clock the test holds, its block measured.
struct Moving {
  explicit Moving(TestClock& Clock) {
    k.Engine()->SetClock([&Clock] { return Clock.Now; });
    k.resize(300, 40);
    k.MeasureContent();
  }
  // The pass's length across the display, logical pixels.
  double PassLength() const { return 300.0 + k.ContentWidth(); }
  // Where the leading edge stands, in the direction shown.
  double Edge() {
    k.MeasureContent();
    const TScrollDirection shown =
        KinetextGeometry::Mirrored(k.ScrollDirection(), k.layoutDirection() == Qt::RightToLeft);
    return KinetextGeometry::LeadingEdge(shown, k.Engine()->Progress(), k.width(), k.height(),
                                         k.ContentWidth(), k.ContentHeight());
  }
  ProbeKinetext k{nullptr};
};

// Runs one frame Ms after the last and returns its log.
QString Frame(TestClock& clock, ProbeKinetext& k, double Ms) {
  clock.Advance(Ms);
  k.TimerTick(nullptr);
  return k.TakeLog();
}

}  // namespace

class TestMotionByTime : public QObject {
  Q_OBJECT

 private slots:
  void passFrameByFrame();
  void aPassThatCannotMoveBeginsOnce();
  void edgeFollowsTheClock_data();
  void edgeFollowsTheClock();
  void changesWhileMovingKeepTheLeadingEdge_data();
  void changesWhileMovingKeepTheLeadingEdge();
  void aPlaceSetStandsOnTheNextFramesTrack_data();
  void aPlaceSetStandsOnTheNextFramesTrack();
  void speedTakesOverFromTheStepShown();
  void backToSteppingKeepsTheStepReached();
  void timerTicksAtTheFrameRate();
  void badSpeeds_data();
  void badSpeeds();
  void handlerThatStopsTheDisplayEndsTheFrame();
  void holdKeepsThePlace_data();
  void holdKeepsThePlace();
  void startedWhileHeldStepsAfterTheHold();
  void pausedAtTheEndOfAPassStaysOff();
  void hoverWithoutPauseOnHoverHoldsNothing();
  void overflowOnly_data();
  void overflowOnly();
  void overflowStartsAndStopsByItself();
  void hiddenStandsStillByTimeAndStepsOtherwise();
  void handlerThatPausesHoldsTheStepsToCome();
};

void TestMotionByTime::passFrameByFrame() {
  // A pass of 1 s in 4 steps, holding 100 ms half way; a frame each 100 ms.
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.SetSteps(4);
  k.SetPauseTime(1);
  k.SetInterval(100);
  k.SetSpeed(m.PassLength());
  k.LogSteppingEvents();
  k.SetEnabled(true);
  QCOMPARE(k.TakeLog(), QString());  // starting takes no step
  QStringList frames;
  for (int i = 0; i < 12; ++i) frames << Frame(clock, k, 100);
  QCOMPARE(frames.join(QStringLiteral(" | ")),
           QStringLiteral("B P0 | P0 | S P1 | P1 | S P2 | P2 | P2 | P2 | S P3 | P3 | S P4 A | "
                          "B P0"));
  // The next pass began where the last one's time ended: 0 ms over.
  QCOMPARE(k.Engine()->Progress(), 0.1);
  QVERIFY(k.Timer()->Enabled());
}

void TestMotionByTime::aPassThatCannotMoveBeginsOnce() {
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.SetScrollDirection(sdStatic);
  k.SetSpeed(80);
  k.LogSteppingEvents();
  k.SetEnabled(true);
  QStringList frames;
  for (int i = 0; i < 3; ++i) frames << Frame(clock, k, 100);
  QCOMPARE(frames.join(QStringLiteral(" | ")), QStringLiteral("B P0 | P0 | P0"));
}

void TestMotionByTime::edgeFollowsTheClock_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<double>("speed");
  QTest::newRow("right to left at 60 px/s") << int(sdRightToLeft) << 60.0;
  QTest::newRow("left to right at 250 px/s") << int(sdLeftToRight) << 250.0;
  QTest::newRow("top to bottom at 33.3 px/s") << int(sdTopToBottom) << 33.3;
  QTest::newRow("bottom to top at 10,000 px/s") << int(sdBottomToTop) << 10000.0;
}

void TestMotionByTime::edgeFollowsTheClock() {
  QFETCH(int, direction);
  QFETCH(double, speed);
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.resize(300, 300);
  k.SetScrollDirection(TScrollDirection(direction));
  k.SetSpeed(speed);
  k.SetEnabled(true);
  const double start = m.Edge();
  const bool toward = direction == sdLeftToRight || direction == sdTopToBottom;
  const double travel = KinetextGeometry::PassLength(
      TScrollDirection(direction), k.width(), k.height(), k.ContentWidth(), k.ContentHeight());
  // Uneven frames, as a loaded machine gives them; within one pass.
  double ms = 0;
  for (double frame : {16.7, 3.0, 40.0, 16.6, 100.0}) {
    if ((ms + frame) / 1000 * speed >= travel) break;
    ms += frame;
    (void)Frame(clock, k, frame);
    const double moved = (toward ? 1 : -1) * (m.Edge() - start);
    QVERIFY2(std::abs(moved - speed * ms / 1000) < 1e-6,
             qPrintable(QStringLiteral("%1 px after %2 ms").arg(moved).arg(ms)));
  }
  QVERIFY(ms > 0);
}

void TestMotionByTime::changesWhileMovingKeepTheLeadingEdge_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<bool>("mirrored");  // laid out right to left
  QTest::addColumn<QString>("change");
  for (const auto& [name, d] :
       {std::pair{"right to left", sdRightToLeft}, std::pair{"left to right", sdLeftToRight},
        std::pair{"bottom to top", sdBottomToTop}})
    for (const char* change : {"speed", "wider", "narrower", "taller", "longer text", "font"})
      QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, change)))
          << int(d) << false << QString::fromLatin1(change);
  for (const auto& [name, d] :
       {std::pair{"right to left", sdRightToLeft}, std::pair{"left to right", sdLeftToRight}})
    for (const char* change : {"wider", "narrower"})
      QTest::newRow(qPrintable(QStringLiteral("mirrored %1, %2").arg(name, change)))
          << int(d) << true << QString::fromLatin1(change);
}

void TestMotionByTime::changesWhileMovingKeepTheLeadingEdge() {
  QFETCH(int, direction);
  QFETCH(bool, mirrored);
  QFETCH(QString, change);
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.resize(300, 300);
  if (mirrored) k.setLayoutDirection(Qt::RightToLeft);
  k.SetScrollDirection(TScrollDirection(direction));
  k.SetSpeed(90);
  k.SetEnabled(true);
  (void)Frame(clock, k, 1000);
  const double before = m.Edge();
  if (change == "speed") {
    clock.Advance(100);  // at the old speed until the change
    k.SetSpeed(30);
    const double caughtUp = m.Edge();
    QVERIFY(std::abs(std::abs(caughtUp - before) - 9) < 1e-6);
    (void)Frame(clock, k, 1000);
    QVERIFY(std::abs(std::abs(m.Edge() - caughtUp) - 30) < 1e-6);
    return;
  }
  if (change == "wider") k.resize(420, 300);
  if (change == "narrower") k.resize(250, 300);
  if (change == "taller") k.resize(300, 380);
  if (change == "longer text")
    k.Items()->SetStrings(0, QStringLiteral("A much longer line than before"));
  if (change == "font") k.Font()->SetSize(24);
  k.LogSteppingEvents();
  QSignalSpy stepChanged(&k, &TKinetext::currentStepChanged);
  const int stepBefore = k.CurrentStep();
  k.Paint();  // the frame after the change
  QCOMPARE(m.Edge(), before);
  // The step shown is the one the block now stands at, told as a change
  // and not as a step reached.
  QCOMPARE(k.CurrentStep(), int(std::floor(k.Engine()->Progress() * k.Steps() + 1e-9)));
  QTRY_COMPARE(stepChanged.count(), k.CurrentStep() == stepBefore ? 0 : 1);
  QVERIFY(!k.TakeLog().contains(QLatin1Char('S')));
}

void TestMotionByTime::aPlaceSetStandsOnTheNextFramesTrack_data() {
  QTest::addColumn<QString>("place");
  QTest::addColumn<double>("progress");
  QTest::newRow("speed taken over from the step shown") << QStringLiteral("speed") << 0.1;
  QTest::newRow("a step set") << QStringLiteral("step") << 0.5;
  QTest::newRow("reversed") << QStringLiteral("reverse") << 0.8;
}

void TestMotionByTime::aPlaceSetStandsOnTheNextFramesTrack() {
  // A place set after the display's size changed, before any frame showed
  // the block on the new size, is not moved again to keep a leading edge
  // that was never on screen.
  QFETCH(QString, place);
  QFETCH(double, progress);
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.SetSteps(10);
  if (place != "speed") {
    k.SetSpeed(m.PassLength());  // a pass a second
    k.SetEnabled(true);
    (void)Frame(clock, k, 200);
  }
  k.resize(420, 40);
  if (place == "speed") {
    k.SetEnabled(true);  // the first step: 1 of 10
    k.SetSpeed(90);
    k.resize(250, 40);
  }
  if (place == "step") k.SetCurrentStep(5);
  if (place == "reverse") k.Reverse();
  k.LogSteppingEvents();
  (void)Frame(clock, k, 0);
  QCOMPARE(k.Engine()->Progress(), progress);
  QCOMPARE(k.CurrentStep(), int(progress * 10));
  QVERIFY(!k.TakeLog().contains(QLatin1Char('S')));
  // Shown, the place is followed again from there.
  const double edge = m.Edge();
  k.resize(500, 40);
  k.Paint();
  QCOMPARE(m.Edge(), edge);
}

void TestMotionByTime::speedTakesOverFromTheStepShown() {
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.SetSteps(10);
  k.SetEnabled(true);
  k.TimerTick(nullptr);
  k.TimerTick(nullptr);
  QCOMPARE(k.CurrentStep(), 3);
  k.TakeLog();
  k.SetSpeed(50);
  QCOMPARE(k.Engine()->Progress(), 0.3);
  QCOMPARE(k.CurrentStep(), 3);
  QCOMPARE(k.PauseCount(), 0);
}

void TestMotionByTime::backToSteppingKeepsTheStepReached() {
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.SetSteps(10);
  k.SetSpeed(m.PassLength());  // a pass a second
  k.SetEnabled(true);
  (void)Frame(clock, k, 450);
  QCOMPARE(k.CurrentStep(), 4);
  k.SetSpeed(0);
  QCOMPARE(k.Timer()->Interval(), k.Interval());
  k.LogSteppingEvents();
  QCOMPARE(Frame(clock, k, 0), QStringLiteral("P5 S"));
}

void TestMotionByTime::timerTicksAtTheFrameRate() {
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.SetInterval(250);
  k.SetSpeed(40);
  QVERIFY(k.Timer()->Interval() < 250);
  QVERIFY(k.Timer()->Interval() >= 1);
  // Interval now times the pause; the frames keep their period.
  const int frame = k.Timer()->Interval();
  k.SetInterval(500);
  QCOMPARE(k.Timer()->Interval(), frame);
}

void TestMotionByTime::badSpeeds_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<double>("kept");
  const double inf = std::numeric_limits<double>::infinity();
  QTest::newRow("NaN is ignored") << std::numeric_limits<double>::quiet_NaN() << 20.0;
  QTest::newRow("negative is ignored") << -5.0 << 20.0;
  QTest::newRow("minus infinity is ignored") << -inf << 20.0;
  QTest::newRow("above 10,000 is kept at 10,000") << 1e9 << 10000.0;
  QTest::newRow("infinity is kept at 10,000") << inf << 10000.0;
  QTest::newRow("0 steps again") << 0.0 << 0.0;
  QTest::newRow("minus 0 is 0") << -0.0 << 0.0;
  QTest::newRow("a fraction is kept") << 0.5 << 0.5;
}

void TestMotionByTime::badSpeeds() {
  QFETCH(double, value);
  QFETCH(double, kept);
  // Through the C++ setter and through the Qt property alike.
  for (const bool qt : {false, true}) {
    TKinetext k(nullptr);
    k.SetSpeed(20);
    QSignalSpy changed(&k, &TKinetext::speedChanged);
    if (qt)
      k.setProperty("Speed", value);
    else
      k.SetSpeed(value);
    QCOMPARE(k.Speed(), kept);
    QCOMPARE(std::signbit(k.Speed()), std::signbit(kept));
    QCOMPARE(changed.count(), kept == 20.0 ? 0 : 1);
  }
}

void TestMotionByTime::handlerThatStopsTheDisplayEndsTheFrame() {
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.SetSteps(10);
  k.SetSpeed(m.PassLength());
  k.SetOnStep([&k](TObject*) {
    k.log << QStringLiteral("S%1").arg(k.CurrentStep());
    if (k.CurrentStep() == 2) k.SetEnabled(false);
  });
  k.SetEnabled(true);
  // A frame that reaches four steps at once: stopped at the second, the
  // rest are not raised.
  QCOMPARE(Frame(clock, k, 450), QStringLiteral("S1 S2"));
  QVERIFY(!k.Timer()->Enabled());
  QCOMPARE(k.CurrentStep(), 2);
}

void TestMotionByTime::holdKeepsThePlace_data() {
  QTest::addColumn<double>("speed");
  QTest::addColumn<QString>("hold");
  for (const double speed : {0.0, 120.0})
    for (const char* hold : {"Paused", "pointer over"})
      QTest::newRow(
          qPrintable(QStringLiteral("%1, %2").arg(speed > 0 ? "by time" : "stepping", hold)))
          << speed << QString::fromLatin1(hold);
}

void TestMotionByTime::holdKeepsThePlace() {
  QFETCH(double, speed);
  QFETCH(QString, hold);
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.SetSteps(100);
  k.SetSpeed(speed);
  const bool byPause = hold == "Paused";
  auto holdIt = [&](bool On) {
    if (byPause) return k.SetPaused(On);
    QEvent event(On ? QEvent::Enter : QEvent::Leave);
    QCoreApplication::sendEvent(&k, &event);
  };
  k.SetPauseOnHover(!byPause);
  k.SetEnabled(true);
  (void)Frame(clock, k, 200);
  (void)Frame(clock, k, 200);
  const int step = k.CurrentStep();
  const double progress = k.Engine()->Progress();
  k.LogSteppingEvents();
  holdIt(true);
  QVERIFY(!k.Timer()->Enabled());
  QVERIFY(k.Enabled());
  // A tick queued before the hold, and time going by, move nothing.
  QCOMPARE(Frame(clock, k, 5000), QString());
  if (speed > 0) {
    // Nor does a change of speed while held.
    k.SetSpeed(speed * 2);
    k.SetSpeed(speed);
  }
  holdIt(false);
  QCOMPARE(k.TakeLog(), QString());  // no extra step on letting go
  QVERIFY(k.Timer()->Enabled());
  QCOMPARE(k.CurrentStep(), step);
  QCOMPARE(k.Engine()->Progress(), progress);
  const QString next = Frame(clock, k, 100);
  if (speed > 0) {
    const double travelled = (k.Engine()->Progress() - progress) * m.PassLength();
    QVERIFY2(std::abs(travelled - speed * 0.1) < 1e-6, qPrintable(QString::number(travelled)));
  } else {
    QCOMPARE(next, QStringLiteral("P%1 S").arg(step + 1));
  }
}

void TestMotionByTime::startedWhileHeldStepsAfterTheHold() {
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.LogSteppingEvents();
  k.SetPaused(true);
  k.SetEnabled(true);
  QCOMPARE(k.TakeLog(), QString());
  QVERIFY(!k.Timer()->Enabled());
  k.SetPaused(false);
  QCOMPARE(k.TakeLog(), QString());
  QCOMPARE(Frame(clock, k, 100), QStringLiteral("P1 S"));
  QCOMPARE(Frame(clock, k, 100), QStringLiteral("P2 S"));
}

void TestMotionByTime::pausedAtTheEndOfAPassStaysOff() {
  for (const double speed : {0.0, 500.0}) {
    TestClock clock;
    Moving m(clock);
    ProbeKinetext& k = m.k;
    k.SetSteps(2);
    k.SetSpeed(speed);
    k.SetOnAfterLastStep([&k](TObject*) { k.SetPaused(true); });
    k.SetEnabled(true);
    for (int i = 0; i < 4 && k.CurrentStep() < 2; ++i) (void)Frame(clock, k, 1000);
    QVERIFY(k.Paused());
    QVERIFY(k.Enabled());
    QVERIFY2(!k.Timer()->Enabled(), speed > 0 ? "by time" : "stepping");
  }
}

void TestMotionByTime::hoverWithoutPauseOnHoverHoldsNothing() {
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.SetEnabled(true);
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(&k, &enter);
  QVERIFY(k.Timer()->Enabled());
  // Turned on with the pointer already over the display, it holds at once.
  k.SetPauseOnHover(true);
  QVERIFY(!k.Timer()->Enabled());
  QVERIFY(!k.Paused());
}

void TestMotionByTime::overflowOnly_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<double>("speed");
  QTest::addColumn<QString>("line");
  QTest::addColumn<bool>("overflowing");
  const QString shortLine = QStringLiteral("Short");
  const QString longLine(80, QLatin1Char('W'));
  for (const double speed : {0.0, 70.0}) {
    const QString how = speed > 0 ? QStringLiteral("by time") : QStringLiteral("stepping");
    QTest::newRow(qPrintable(how + ", across, fits"))
        << int(sdRightToLeft) << speed << shortLine << false;
    QTest::newRow(qPrintable(how + ", across, too long"))
        << int(sdLeftToRight) << speed << longLine << true;
    QTest::newRow(qPrintable(how + ", down, a long line fits"))
        << int(sdTopToBottom) << speed << longLine << false;
  }
}

void TestMotionByTime::overflowOnly() {
  QFETCH(int, direction);
  QFETCH(double, speed);
  QFETCH(QString, line);
  QFETCH(bool, overflowing);
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.resize(300, 60);
  k.SetScrollDirection(TScrollDirection(direction));
  k.SetSpeed(speed);
  k.Items()->SetStrings(0, line);
  k.SetOverflowOnly(true);
  k.SetEnabled(true);
  (void)Frame(clock, k, 300);
  (void)Frame(clock, k, 300);
  k.Paint();
  QCOMPARE(k.Overflowing(), overflowing);
  QCOMPARE(k.Timer()->Enabled(), overflowing);
  if (overflowing) return;
  // Still, it shows the frame a display held by sdStatic shows.
  TKinetext still(nullptr);
  still.resize(k.size());
  still.SetScrollDirection(sdStatic);
  still.Items()->SetStrings(0, line);
  still.Paint();
  QCOMPARE(k.Buffer()->Image(), still.Buffer()->Image());
}

void TestMotionByTime::overflowStartsAndStopsByItself() {
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.SetSpeed(50);
  k.SetOverflowOnly(true);
  k.SetEnabled(true);
  k.Paint();
  QVERIFY(!k.Overflowing());
  QVERIFY(!k.Timer()->Enabled());
  QSignalSpy changed(&k, &TKinetext::overflowingChanged);
  k.Items()->SetStrings(0, QString(80, QLatin1Char('W')));
  k.Paint();
  QVERIFY(k.Overflowing());
  QVERIFY(k.Timer()->Enabled());
  QTRY_COMPARE(changed.count(), 1);
  k.resize(4000, 40);
  k.Paint();
  QVERIFY(!k.Overflowing());
  QVERIFY(!k.Timer()->Enabled());
  QTRY_COMPARE(changed.count(), 2);
}

void TestMotionByTime::hiddenStandsStillByTimeAndStepsOtherwise() {
  for (const double speed : {0.0, 80.0}) {
    TestClock clock;
    Moving m(clock);
    ProbeKinetext& k = m.k;
    k.SetSpeed(speed);
    k.show();
    k.SetEnabled(true);
    (void)Frame(clock, k, 100);
    const double progress = k.Engine()->Progress();
    k.hide();
    // Stepping goes on hidden, as ever; moving by time waits to be seen.
    QCOMPARE(k.Timer()->Enabled(), speed == 0);
    k.show();
    QVERIFY(k.Timer()->Enabled());
    QCOMPARE(k.Engine()->Progress(), progress);
    k.SetSpeed(0);
    k.hide();
    QVERIFY(k.Timer()->Enabled());
    // Moving by time again while hidden: still, whatever else it is told.
    k.SetSpeed(40);
    QVERIFY(!k.Timer()->Enabled());
    QEvent palette(QEvent::PaletteChange);
    QCoreApplication::sendEvent(&k, &palette);
    QVERIFY(!k.Timer()->Enabled());
  }
}

void TestMotionByTime::handlerThatPausesHoldsTheStepsToCome() {
  TestClock clock;
  Moving m(clock);
  ProbeKinetext& k = m.k;
  k.SetSteps(10);
  k.SetSpeed(m.PassLength());
  k.SetOnStep([&k](TObject*) {
    k.log << QStringLiteral("S%1").arg(k.CurrentStep());
    if (k.CurrentStep() == 2) k.SetPaused(true);
  });
  k.SetEnabled(true);
  QCOMPARE(Frame(clock, k, 450), QStringLiteral("S1 S2 P2"));
  QVERIFY(!k.Timer()->Enabled());
  k.SetPaused(false);
  // The steps the block reached while the handler held it come first.
  QCOMPARE(Frame(clock, k, 50), QStringLiteral("S3 S4 S5 P5"));
}

QTEST_MAIN(TestMotionByTime)
#include "tst_motionbytime.moc"
