// Widget displays moving by Speed on the thread's frame clock, in a real
// window on the offscreen platform: a hundred wake the program as often as
// one, their frames reach the screen in the window's one paint pass, a still
// display leaves the clock off, and a display that steps keeps its own timer
// and shows each step at once.

#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "kinetextframeclock.h"
#include "tkinetext.h"
#include "ttimer.h"

namespace {

KinetextTimerClock& Clock() {
  return KinetextTimerClock::ForThread();
}

bool ClockRuns() {
  return Clock().Timer() && Clock().Timer()->isActive();
}

// A display that counts the frames it composes.
class CountingKinetext : public TKinetext {
 public:
  using TKinetext::TKinetext;
  void Paint() override {
    ++Composed;
    TKinetext::Paint();
  }
  int Composed = 0;
};

// A window that counts its paint passes: each update request it takes,
// posted or sent by a synchronous repaint, paints and flushes what asked
// for it.
class Window : public QWidget {
 public:
  bool event(QEvent* Event) override {
    if (Event->type() == QEvent::UpdateRequest) ++Passes;
    return QWidget::event(Event);
  }
  int Passes = 0;
};

// Counts the timer events of the whole program and the paint events of
// the displays.
class EventCounter : public QObject {
 public:
  EventCounter() { qApp->installEventFilter(this); }
  ~EventCounter() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* Target, QEvent* Event) override {
    if (Event->type() == QEvent::Timer) ++Timers;
    if (Event->type() == QEvent::Paint && dynamic_cast<TKinetext*>(Target)) ++Paints;
    return false;
  }
  int Timers = 0;
  int Paints = 0;
};

// Count displays moving by Speed in a shown window, 100 x 20 pixels each,
// their text longer than they are wide.
struct Board {
  explicit Board(int Count, double Speed = 60, bool Show = true) {
    window.resize(1000, 20 * ((Count + 9) / 10));
    for (int i = 0; i < Count; ++i) {
      auto* k = new CountingKinetext(nullptr, &window);
      k->setGeometry(100 * (i % 10), 20 * (i / 10), 100, 20);
      TStringList lines;
      lines.Add(QStringLiteral("A line longer than its display is wide"));
      k->SetItems(&lines);
      k->SetSpeed(Speed);
      k->SetEnabled(true);
      displays.push_back(k);
    }
    if (Show) window.show();
  }
  int FewestComposed() const {
    int fewest = INT_MAX;
    for (const CountingKinetext* k : displays) fewest = std::min(fewest, k->Composed);
    return fewest;
  }
  void ResetComposed() {
    for (CountingKinetext* k : displays) k->Composed = 0;
  }
  Window window;
  std::vector<CountingKinetext*> displays;  // children of the window
};

// Lets Frames frames of the clock pass.
bool FramesPass(int Frames) {
  const std::uint64_t until = Clock().Frames() + Frames;
  return QTest::qWaitFor([&] { return Clock().Frames() >= until; });
}

}  // namespace

class TestWidgetFrameClock : public QObject {
  Q_OBJECT

 private slots:
  void init() { QCOMPARE(Clock().Subscribers(), 0); }
  void wakesOncePerFrameHoweverMany_data();
  void wakesOncePerFrameHoweverMany();
  void framesReachTheScreenInTheWindowsPass_data();
  void framesReachTheScreenInTheWindowsPass();
  void stillDisplayLeavesTheClockOff_data();
  void stillDisplayLeavesTheClockOff();
  void tickShowsItsFrame_data();
  void tickShowsItsFrame();
};

void TestWidgetFrameClock::wakesOncePerFrameHoweverMany_data() {
  QTest::addColumn<int>("count");
  QTest::newRow("one display") << 1;
  QTest::newRow("a hundred displays") << 100;
}

void TestWidgetFrameClock::wakesOncePerFrameHoweverMany() {
  QFETCH(int, count);
  Board board(count);
  QVERIFY(QTest::qWaitForWindowExposed(&board.window));
  QVERIFY(FramesPass(2));
  QCOMPARE(Clock().Subscribers(), count);
  EventCounter events;
  board.ResetComposed();
  const std::uint64_t from = Clock().Frames();
  QVERIFY(FramesPass(10));
  const int frames = int(Clock().Frames() - from);
  // One timer event a frame, of the one clock, whatever the count; and
  // every display moved in every frame.
  QVERIFY2(
      events.Timers <= frames + 1,
      qPrintable(QStringLiteral("%1 timer events in %2 frames").arg(events.Timers).arg(frames)));
  QVERIFY(board.FewestComposed() >= frames);
  for (const CountingKinetext* k : board.displays) QVERIFY(!k->Timer()->Active());
}

void TestWidgetFrameClock::framesReachTheScreenInTheWindowsPass_data() {
  QTest::addColumn<double>("speed");
  QTest::newRow("within a pass") << 60.0;
  // A pass of a few frames: each display's pass ends, and the next
  // begins, in the frames watched.
  QTest::newRow("passes ending every few frames") << 10000.0;
}

void TestWidgetFrameClock::framesReachTheScreenInTheWindowsPass() {
  QFETCH(double, speed);
  Board board(100, speed);
  QVERIFY(QTest::qWaitForWindowExposed(&board.window));
  QVERIFY(FramesPass(2));
  EventCounter events;
  const int passes = board.window.Passes;
  const std::uint64_t from = Clock().Frames();
  QVERIFY(FramesPass(10));
  const int frames = int(Clock().Frames() - from);
  // No display flushes on its own; the window paints them all in at most
  // one pass per frame.
  QVERIFY2(
      board.window.Passes - passes <= frames + 1,
      qPrintable(
          QStringLiteral("%1 passes in %2 frames").arg(board.window.Passes - passes).arg(frames)));
  QVERIFY(events.Paints >= 100 * (frames - 1));
}

void TestWidgetFrameClock::stillDisplayLeavesTheClockOff_data() {
  QTest::addColumn<QString>("state");
  QTest::addColumn<bool>("runs");
  QTest::newRow("moving: the clock runs") << "moving" << true;
  QTest::newRow("paused") << "paused" << false;
  QTest::newRow("stopped") << "stopped" << false;
  QTest::newRow("hidden") << "hidden" << false;
  QTest::newRow("hidden before its window is shown") << "hidden first" << false;
  QTest::newRow("fitting with overflow only") << "fitting" << false;
  QTest::newRow("pointer over a display that pauses on hover") << "hovered" << false;
}

void TestWidgetFrameClock::stillDisplayLeavesTheClockOff() {
  QFETCH(QString, state);
  QFETCH(bool, runs);
  const bool first = state == QLatin1String("hidden first");
  Board board(1, 60, !first);
  CountingKinetext& k = *board.displays.front();
  if (first) {
    k.hide();
    board.window.show();
  }
  QVERIFY(QTest::qWaitForWindowExposed(&board.window));
  if (!first) QTRY_VERIFY(ClockRuns());
  if (state == QLatin1String("paused")) k.SetPaused(true);
  if (state == QLatin1String("stopped")) k.SetEnabled(false);
  if (state == QLatin1String("hidden")) k.hide();
  if (state == QLatin1String("fitting")) {
    TStringList lines;
    lines.Add(QStringLiteral("Fits"));
    k.SetItems(&lines);
    k.SetOverflowOnly(true);
  }
  if (state == QLatin1String("hovered")) {
    k.SetPauseOnHover(true);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&k, &enter);
  }
  // Fitting is found when the next frame is composed.
  QTRY_COMPARE(ClockRuns(), runs);
  QCOMPARE(Clock().Subscribers(), runs ? 1 : 0);
  QVERIFY(!k.Timer()->Active());  // its own timer never ticks by time
  QCOMPARE(k.Timer()->Enabled(), runs);
}

void TestWidgetFrameClock::tickShowsItsFrame_data() {
  QTest::addColumn<double>("speed");
  QTest::newRow("stepping: its own timer, each step shown at once") << 0.0;
  QTest::newRow("by time: the frame clock, shown with the window") << 60.0;
}

void TestWidgetFrameClock::tickShowsItsFrame() {
  QFETCH(double, speed);
  const bool byTime = speed > 0;
  Board board(1, speed);
  QVERIFY(QTest::qWaitForWindowExposed(&board.window));
  CountingKinetext& k = *board.displays.front();
  QCOMPARE(k.Timer()->Active(), !byTime);
  QCOMPARE(Clock().Subscribers(), byTime ? 1 : 0);
  QTRY_VERIFY(k.Composed > 0);  // the first frames are on the screen
  EventCounter events;
  const int composed = k.Composed;
  k.TimerTick(k.Timer());  // the entry that either source calls
  QCOMPARE(k.Composed, composed + 1);
  // A step reaches the screen before the tick returns; a frame by time
  // waits for the window's pass.
  QCOMPARE(events.Paints, byTime ? 0 : 1);
  if (byTime) QTRY_VERIFY(events.Paints > 0);
}

QTEST_MAIN(TestWidgetFrameClock)
#include "tst_widgetframeclock.moc"
