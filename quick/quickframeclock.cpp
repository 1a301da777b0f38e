#include "quickframeclock.h"

#include <QAbstractAnimation>

// Runs for ever; each advance of the thread's animation timer is a frame.
class QuickFrameClock::Animation final : public QAbstractAnimation {
 public:
  explicit Animation(QuickFrameClock& Clock) : FClock(Clock) {}
  int duration() const override { return -1; }
  /// Starts without a tick: starting sets the time to 0 at once, inside
  /// the subscription that asked for it.
  void Begin() {
    FStarting = true;
    start();
    FStarting = false;
  }

 protected:
  void updateCurrentTime(int) override {
    if (!FStarting) FClock.TickAll();
  }

 private:
  QuickFrameClock& FClock;
  bool FStarting = false;
};

QuickFrameClock::QuickFrameClock() = default;

QuickFrameClock::~QuickFrameClock() = default;

QuickFrameClock& QuickFrameClock::ForThread() {
  thread_local QuickFrameClock clock;
  return clock;
}

bool QuickFrameClock::Running() const {
  return FAnimation && FAnimation->state() == QAbstractAnimation::Running;
}

void QuickFrameClock::RunSource(int IntervalMs) {
  // The render loop sets the pace: the interval only says whether to run.
  // Stopped, not deleted: the last subscriber may leave inside its tick.
  if (IntervalMs <= 0) {
    if (FAnimation) FAnimation->stop();
    return;
  }
  if (!FAnimation) FAnimation = std::make_unique<Animation>(*this);
  if (FAnimation->state() != QAbstractAnimation::Running) FAnimation->Begin();
}
