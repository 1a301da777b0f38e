#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

/// One source of frames for every display of a thread that moves by time:
/// each frame it runs the tick of every subscriber, one after the other, so
/// that a window's displays all move in the same frame and reach the screen
/// together. Its source (a timer, a window's animation) runs only while
/// something is subscribed.
class KINETEXT_ENGINE_EXPORT KinetextFrameClock {
 public:
  using Tick = std::function<void()>;

  /// A place among a clock's subscribers; unsubscribes when it ends.
  class KINETEXT_ENGINE_EXPORT Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& Other) noexcept;
    Subscription& operator=(Subscription&& Other) noexcept;
    ~Subscription();
    /// Subscribed to a clock.
    bool Active() const { return FClock != nullptr; }
    /// Milliseconds between frames that the subscriber asked for.
    int IntervalMs() const { return FIntervalMs; }
    /// The clock subscribed to.
    const KinetextFrameClock* Clock() const { return FClock; }
    /// Leaves the clock, if subscribed.
    void Reset();

   private:
    friend class KinetextFrameClock;
    KinetextFrameClock* FClock = nullptr;
    std::uint64_t FKey = 0;
    int FIntervalMs = 0;
  };

  KinetextFrameClock() = default;
  KinetextFrameClock(const KinetextFrameClock&) = delete;
  KinetextFrameClock& operator=(const KinetextFrameClock&) = delete;
  virtual ~KinetextFrameClock();

  /// Runs Tick at every frame from the next on, at least IntervalMs apart
  /// where the source keeps time itself, until the subscription ends. An
  /// error raised by a tick goes to the application's error handler; the
  /// others still tick.
  [[nodiscard]] Subscription Subscribe(Tick Tick, int IntervalMs);
  /// Ticks subscribed now.
  int Subscribers() const { return static_cast<int>(FSubscribers.size()); }
  /// Frames ticked so far, with at least one subscriber each.
  std::uint64_t Frames() const { return FFrames; }

 protected:
  /// Starts the source, or changes its period, so that frames come every
  /// IntervalMs (the smallest subscribed); 0 stops it.
  virtual void RunSource(int IntervalMs) = 0;
  /// One frame: every subscriber ticks once, those subscribed during it
  /// from the next frame on.
  void TickAll();

 private:
  struct Subscriber {
    std::uint64_t Key;
    int IntervalMs;
    Tick Run;
  };
  void Unsubscribe(std::uint64_t Key);
  /// Tells the source the period the subscribers need now.
  void SourceChanged();

  std::vector<Subscriber> FSubscribers;
  std::uint64_t FNextKey = 1;
  std::uint64_t FFrames = 0;
  int FSourceMs = 0;  // the period the source runs at; 0 when stopped
};

/// The widget hosts' clock: one precise QTimer at the refresh rate of the
/// fastest screen asked for (the smallest interval subscribed), running
/// only while something is subscribed. Its frames keep to the screen's own
/// period rather than to the whole milliseconds asked for: at 60 Hz they
/// come 17, 17 and 16 ms apart, 60 a second.
class KINETEXT_ENGINE_EXPORT KinetextTimerClock final : public KinetextFrameClock {
 public:
  KinetextTimerClock();
  ~KinetextTimerClock() override;
  /// The clock of the calling thread.
  static KinetextTimerClock& ForThread();
  /// The timer that ticks; nullptr until the clock first runs.
  const QTimer* Timer() const { return FTimer.get(); }

  /// The period, in nanoseconds, of frames asked for IntervalMs apart: that
  /// of a screen whose refresh IntervalMs is (rounded up to whole
  /// milliseconds, as hosts ask), otherwise IntervalMs itself.
  static std::int64_t PeriodNs(int IntervalMs);
  /// The frame after the one due at Deadline, a Period on, or a Period from
  /// Now when that has passed already (a late frame does not bring a burst).
  static std::int64_t NextDeadline(std::int64_t Deadline, std::int64_t Now, std::int64_t Period);
  /// Whole milliseconds from Now to Deadline, the nearest, at least 1.
  static int DelayMs(std::int64_t Now, std::int64_t Deadline);

 protected:
  void RunSource(int IntervalMs) override;

 private:
  /// One frame: the subscribers tick, then the timer waits for the next.
  void Frame();

  std::unique_ptr<QTimer> FTimer;
  std::int64_t FPeriodNs = 0;  // while running
  std::int64_t FDeadline = 0;  // of the frame the timer waits for, on the steady clock
  bool FRunning = false;
  bool FInFrame = false;
};
