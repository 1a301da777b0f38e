/*
 * Ticks many displays in one shared frame: each subscriber hands in a callback and an interval,
 * and the source runs at the shortest of them. Subscribing and leaving both pass through
 * SourceChanged, which calls RunSource only when that shortest interval changes.
 * KinetextTimerClock supplies the source with a single-shot timer, set anew after each frame
 * against a deadline on the steady clock. A Subscription holds a bare pointer to its clock, so the
 * clock must outlive it.
 */
#include "kinetextframeclock.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "errorhandler.h"
#include "steadyclock_p.h"

// --- Subscription ------------------------------------------------------------

KinetextFrameClock::Subscription::Subscription(Subscription&& Other) noexcept
    : FClock(std::exchange(Other.FClock, nullptr)),
      FKey(Other.FKey),
      FIntervalMs(Other.FIntervalMs) {}

KinetextFrameClock::Subscription& KinetextFrameClock::Subscription::operator=(
    Subscription&& Other) noexcept {
  if (this == &Other) return *this;
  // Ends the subscription held so far; overwriting its key would leave its callback on the list
  // with nothing to remove it.
  Reset();
  FClock = std::exchange(Other.FClock, nullptr);
  FKey = Other.FKey;
  FIntervalMs = Other.FIntervalMs;
  return *this;
}

KinetextFrameClock::Subscription::~Subscription() {
  Reset();
}

void KinetextFrameClock::Subscription::Reset() {
  // FClock is cleared before the call, so a second Reset, or the destructor after one, does
  // nothing.
  if (KinetextFrameClock* clock = std::exchange(FClock, nullptr)) clock->Unsubscribe(FKey);
}

// --- Clock -----------------------------------------------------------------------

KinetextFrameClock::~KinetextFrameClock() = default;

KinetextFrameClock::Subscription KinetextFrameClock::Subscribe(Tick Run, int IntervalMs) {
  Subscription s;
  s.FClock = this;
  s.FKey = FNextKey++;
  // At least 1, because SourceChanged reads 0 as no subscriber.
  s.FIntervalMs = std::max(1, IntervalMs);
  FSubscribers.push_back({s.FKey, s.FIntervalMs, std::move(Run)});
  SourceChanged();
  return s;
}

void KinetextFrameClock::Unsubscribe(std::uint64_t Key) {
  // Keys only grow and are appended: the list stays sorted by key.
  const auto at = std::lower_bound(FSubscribers.begin(), FSubscribers.end(), Key,
                                   [](const Subscriber& s, std::uint64_t k) { return s.Key < k; });
  if (at == FSubscribers.end() || at->Key != Key) return;
  FSubscribers.erase(at);
  SourceChanged();
}

void KinetextFrameClock::SourceChanged() {
  int ms = 0;
  // Intervals 16, 7 and 33 give 7; an empty list leaves 0, which stops the source.
  for (const Subscriber& s : FSubscribers) ms = ms == 0 ? s.IntervalMs : std::min(ms, s.IntervalMs);
  if (ms == FSourceMs) return;
  FSourceMs = ms;
  RunSource(ms);
}

void KinetextFrameClock::TickAll() {
  if (FSubscribers.empty()) return;
  ++FFrames;
  // A tick may subscribe others, unsubscribe itself or others (a handler
  // that deletes displays): those subscribed when the frame began tick,
  // unless they left before their turn.
  const std::uint64_t last = FSubscribers.back().Key;
  std::uint64_t next = FSubscribers.front().Key;
  while (true) {
    // Looked up by key each turn, since a tick may change the list. With keys 3, 5 and 8, if 3
    // removes 5 and adds 9, the search from 4 finds 8, then 9 lies past last and waits for the
    // next frame.
    const auto at =
        std::lower_bound(FSubscribers.begin(), FSubscribers.end(), next,
                         [](const Subscriber& s, std::uint64_t k) { return s.Key < k; });
    if (at == FSubscribers.end() || at->Key > last) break;
    next = at->Key + 1;
    // A copy: the tick may end its own subscription while it runs.
    const Tick run = at->Run;
    CallGuarded(run);
  }
}

// --- Timer clock -------------------------------------------------------------------

KinetextTimerClock::KinetextTimerClock() = default;

KinetextTimerClock::~KinetextTimerClock() = default;

KinetextTimerClock& KinetextTimerClock::ForThread() {
  thread_local KinetextTimerClock clock;
  return clock;
}

void KinetextTimerClock::RunSource(int IntervalMs) {
  const bool was = FRunning;
  FRunning = IntervalMs > 0;
  if (!FRunning) {
    // Stopped, not deleted: the last subscriber may leave inside its tick.
    if (FTimer) FTimer->stop();
    return;
  }
  // Taken even while running: the wait already set keeps its old deadline, and Frame applies the
  // new period after it.
  FPeriodNs = PeriodNs(IntervalMs);
  if (!FTimer) {
    FTimer = std::make_unique<QTimer>();
    FTimer->setTimerType(Qt::PreciseTimer);
    FTimer->setSingleShot(true);
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] { Frame(); });
  }
  // Inside a frame the timer is set when the frame ends.
  if (was || FInFrame) return;
  const std::int64_t now = SteadyNanoseconds();
  FDeadline = now + FPeriodNs;
  FTimer->start(DelayMs(now, FDeadline));
}

void KinetextTimerClock::Frame() {
  FInFrame = true;
  TickAll();
  FInFrame = false;
  // The last subscriber may have left during TickAll.
  if (!FRunning) return;
  const std::int64_t now = SteadyNanoseconds();
  FDeadline = NextDeadline(FDeadline, now, FPeriodNs);
  FTimer->start(DelayMs(now, FDeadline));
}

std::int64_t KinetextTimerClock::PeriodNs(int IntervalMs) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    const double rate = screen->refreshRate();
    // At 60 Hz, 1000 / 60 rounds up to 17, so an interval of 17 yields the true period of
    // 16,666,667 ns instead of 17 ms.
    if (rate >= 1 && static_cast<int>(std::ceil(1000.0 / rate)) == IntervalMs)
      return std::llround(1e9 / rate);
  }
  return std::int64_t{IntervalMs} * 1'000'000;
}

std::int64_t KinetextTimerClock::NextDeadline(std::int64_t Deadline, std::int64_t Now,
                                              std::int64_t Period) {
  const std::int64_t next = Deadline + Period;
  // Keeps to the grid of deadlines unless a whole period was missed: with deadline 100 and period
  // 16, now 105 gives 116, but now 120 gives 136, with no burst to catch up.
  return next > Now ? next : Now + Period;
}

int KinetextTimerClock::DelayMs(std::int64_t Now, std::int64_t Deadline) {
  // Rounds to the nearest millisecond; the error does not add up, as each wait is measured from
  // the deadline.
  const std::int64_t ms = (Deadline - Now + 500'000) / 1'000'000;
  return static_cast<int>(std::clamp<std::int64_t>(ms, 1, 60'000));
}
