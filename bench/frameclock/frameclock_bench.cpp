// What the frame clock gives a window full of moving displays, measured in
// a real window (scripts/frameclock.sh runs it under Xvfb): the time between
// each display's frames against the screen's frame period, and how often the
// program wakes up. After a warm-up it watches for a given time, prints one
// "name value" line per figure and quits.
//   frameclock_bench widget|quick COUNT SECONDS [STATE]
// STATE is moving (the default), paused, stopped, hidden or fitting, or
// stepping: Speed 0 and an Interval of one frame, each display on a timer
// of its own, for comparison.
// Widgets' frames are timed when they reach the window (their paint
// events), items' when they are composed for the window's next frame; the
// window's frames are its paint passes (widgets) or swapped frames (Qt
// Quick).
// Wakeups are counted two ways: the timer events Qt dispatches (the
// harness's own two timers left out) and the voluntary context switches of
// the program's main thread and of the whole process.

#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "kinetextitem.h"
#include "tkinetext.h"
#include "tstringlist.h"

namespace {

constexpr int kWarmUpMs = 1000;
constexpr double kSpeed = 60;  // logical pixels a second
constexpr int kStepMs = 17;    // of a display that steps: a frame at 60 Hz
const QString kLong = QStringLiteral("A line of news far longer than its display is wide");
const QString kShort = QStringLiteral("Fits");

// The voluntary context switches of the calling thread.
long ThreadSwitches() {
  std::ifstream status("/proc/thread-self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(line.substr(24));
  return -1;
}

long ProcessSwitches() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_nvcsw;
}

// When each display showed its frames, in nanoseconds of one clock.
struct FrameTimes {
  QElapsedTimer clock;
  bool watching = false;
  std::vector<std::vector<qint64>> shown;
  void Shown(std::size_t Display) {
    if (watching) shown[Display].push_back(clock.nsecsElapsed());
  }
};

// Counts the timer events that Qt dispatches, but those of the harness,
// and the paint passes of a widget window (each flushes it once).
class EventCounts : public QObject {
 public:
  std::vector<const QObject*> own;
  const QObject* window = nullptr;
  long timers = 0;
  long passes = 0;
  bool watching = false;
  bool eventFilter(QObject* Target, QEvent* Event) override {
    if (!watching) return false;
    if (Event->type() == QEvent::Timer && std::find(own.begin(), own.end(), Target) == own.end())
      ++timers;
    if (Event->type() == QEvent::UpdateRequest && Target == window) ++passes;
    return false;
  }
};

// A widget display that reports each paint event, the frame reaching the
// window.
class TimedKinetext : public TKinetext {
 public:
  TimedKinetext(QWidget* Parent, FrameTimes& Times, std::size_t Index)
      : TKinetext(nullptr, Parent), FTimes(Times), FIndex(Index) {}

 protected:
  void paintEvent(QPaintEvent* Event) override {
    FTimes.Shown(FIndex);
    TKinetext::paintEvent(Event);
  }

 private:
  FrameTimes& FTimes;
  std::size_t FIndex;
};

// An item that reports each frame composed (its first line drawn).
class TimedItem : public KinetextItem {
 public:
  TimedItem(QQuickItem* Parent, FrameTimes& Times, std::size_t Index)
      : KinetextItem(Parent), FTimes(Times), FIndex(Index) {}

 protected:
  void doDrawTextLine(QString&, TFont*, TTextStyle, int LineIndex, double) override {
    if (LineIndex == 0) FTimes.Shown(FIndex);
  }

 private:
  FrameTimes& FTimes;
  std::size_t FIndex;
};

QRect Cell(int Index) {
  return QRect(100 * (Index % 10), 24 * (Index / 10), 100, 24);
}

double Percentile(std::vector<double> Values, double P) {
  if (Values.empty()) return 0;
  std::sort(Values.begin(), Values.end());
  const auto at = static_cast<std::size_t>(P * double(Values.size() - 1) + 0.5);
  return Values[std::min(at, Values.size() - 1)];
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  bool countOk = false, secondsOk = false;
  const QString mode = args.value(1);
  const int count = args.value(2).toInt(&countOk);
  const double seconds = args.value(3).toDouble(&secondsOk);
  const QString state = args.value(4, QStringLiteral("moving"));
  const QStringList states = {"moving", "paused", "stopped", "hidden", "fitting", "stepping"};
  if (args.size() < 4 || args.size() > 5 || (mode != "widget" && mode != "quick") || !countOk ||
      count < 0 || !secondsOk || seconds <= 0 || !states.contains(state)) {
    std::fprintf(stderr,
                 "usage: frameclock_bench widget|quick COUNT SECONDS "
                 "[moving|paused|stopped|hidden|fitting|stepping]\n");
    return 2;
  }
  FrameTimes times;
  times.shown.resize(std::size_t(count));
  const QSize size(1000, 24 * std::max(1, (count + 9) / 10));
  long windowFrames = 0;

  // The window and its displays, each put in the state asked for.
  QWidget widgetWindow;
  QQuickWindow quickWindow;
  if (mode == "widget") {
    widgetWindow.resize(size);
    for (int i = 0; i < count; ++i) {
      auto* k = new TimedKinetext(&widgetWindow, times, std::size_t(i));
      k->setGeometry(Cell(i));
      TStringList lines;
      lines.Add(state == "fitting" ? kShort : kLong);
      k->SetItems(&lines);
      k->SetOverflowOnly(state == "fitting");
      k->SetSpeed(state == "stepping" ? 0 : kSpeed);
      k->SetInterval(kStepMs);
      k->SetPaused(state == "paused");
      k->SetEnabled(state != "stopped");
      if (state == "hidden") k->hide();
    }
    widgetWindow.show();
  } else {
    quickWindow.resize(size);
    for (int i = 0; i < count; ++i) {
      auto* item = new TimedItem(quickWindow.contentItem(), times, std::size_t(i));
      item->setPosition(Cell(i).topLeft());
      item->setSize(Cell(i).size());
      item->setItems({state == "fitting" ? kShort : kLong});
      item->setOverflowOnly(state == "fitting");
      item->setSpeed(state == "stepping" ? 0 : kSpeed);
      item->setInterval(kStepMs);
      item->setPaused(state == "paused");
      item->setRunning(state != "stopped");
      item->setVisible(state != "hidden");
    }
    QObject::connect(&quickWindow, &QQuickWindow::frameSwapped, [&] { ++windowFrames; });
    quickWindow.show();
  }

  EventCounts events;
  app.installEventFilter(&events);
  QTimer warmUp, end;
  events.own = {&warmUp, &end};
  events.window = &widgetWindow;
  warmUp.setSingleShot(true);
  end.setSingleShot(true);
  long threadStart = 0, processStart = 0, windowFramesStart = 0;
  QElapsedTimer wall;
  QObject::connect(&warmUp, &QTimer::timeout, [&] {
    times.clock.start();
    times.watching = true;
    events.watching = true;
    windowFramesStart = windowFrames;
    threadStart = ThreadSwitches();
    processStart = ProcessSwitches();
    wall.start();
    end.start(static_cast<int>(seconds * 1000));
  });
  QObject::connect(&end, &QTimer::timeout, [&] {
    const long threadSwitches = ThreadSwitches() - threadStart;
    const long processSwitches = ProcessSwitches() - processStart;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const QScreen* screen = mode == "widget" ? widgetWindow.screen() : quickWindow.screen();
    const double rate = screen ? screen->refreshRate() : 60;
    const double period = 1000.0 / (rate >= 1 ? rate : 60);
    std::vector<double> gaps;
    std::size_t frames = 0;
    for (const std::vector<qint64>& shown : times.shown) {
      frames += shown.size();
      for (std::size_t i = 1; i < shown.size(); ++i)
        gaps.push_back(double(shown[i] - shown[i - 1]) / 1e6);
    }
    std::printf("mode %s\ndisplays %d\nstate %s\nseconds %.1f\n", qPrintable(mode), count,
                qPrintable(state), elapsed);
    std::printf("frame_period_ms %.2f\n", period);
    std::printf("display_frames_per_s %.1f\n", count ? double(frames) / count / elapsed : 0.0);
    if (mode == "quick") windowFrames -= windowFramesStart;
    if (mode == "widget") windowFrames = events.passes;
    std::printf("window_frames_per_s %.1f\n", double(windowFrames) / elapsed);
    std::printf("gap_p50_ms %.2f\ngap_p99_ms %.2f\np99_over_period %.2f\n", Percentile(gaps, 0.5),
                Percentile(gaps, 0.99), Percentile(gaps, 0.99) / period);
    std::printf("timer_events %ld\nmain_thread_wakeups %ld\nprocess_wakeups %ld\n", events.timers,
                threadSwitches, processSwitches);
    std::fflush(stdout);
    app.quit();
  });
  warmUp.start(kWarmUpMs);
  return app.exec();
}
