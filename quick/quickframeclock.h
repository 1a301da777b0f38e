#pragma once

#include <Kinetext/kinetextquick_export.h>

#include <memory>

#include "kinetextframeclock.h"

class QAbstractAnimation;

/// The Qt Quick items' clock: one running animation per thread, which Qt
/// Quick's render loop advances once per frame of its windows (at their
/// vertical sync where the platform gives one). Every item moving by time
/// moves in that one advance and asks for the same frame; while nothing is
/// subscribed the animation is stopped, so that it keeps no window
/// drawing.
class KINETEXT_QUICK_EXPORT QuickFrameClock final : public KinetextFrameClock {
 public:
  QuickFrameClock();
  ~QuickFrameClock() override;
  /// The clock of the calling thread.
  static QuickFrameClock& ForThread();
  /// The animation is running.
  bool Running() const;

 protected:
  void RunSource(int IntervalMs) override;

 private:
  class Animation;
  friend class Animation;
  std::unique_ptr<Animation> FAnimation;  // made at the first subscriber
};
