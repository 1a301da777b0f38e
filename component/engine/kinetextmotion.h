#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <optional>

/// What a display moving by time travels: its speed, the pass's length and
/// the hold of the pass at its pause position.
struct KINETEXT_ENGINE_EXPORT KinetextMotionPlan {
  double Speed = 0;       ///< logical pixels per second
  double PassLength = 0;  ///< logical pixels from the start of a pass to its end
  double PauseAt = -1;    ///< progress at which the pass holds; outside 0 to 1: none
  double HoldMs = 0;      ///< how long it holds there
};

/// How far a display moving by time is through its pass, as a fraction of
/// the pass: 0 where the block stands just outside its entry edge, 1 where
/// it has just left by the far edge. Time moves it on at the plan's speed;
/// on the way it holds once per pass at the pause position. Plain
/// arithmetic with no clock: the caller says how much time passed.
class KINETEXT_ENGINE_EXPORT KinetextMotion {
 public:
  /// The fraction of the pass behind the block, 0 to 1.
  double Progress() const { return FProgress; }
  /// Puts the block at a fraction of its pass (brought into 0 to 1); the
  /// hold counts as taken once the block stands past the pause position.
  void SetProgress(double Value, const KinetextMotionPlan& Plan);
  /// Moves the block to a fraction of its pass (brought into 0 to 1) that
  /// is the same place on a changed track: the hold stays as it was.
  void Follow(double Value);
  /// A new pass from its start, its hold not yet taken.
  void Restart();
  /// Milliseconds of the hold still to come; 0 when not holding.
  double HoldLeft() const { return FHoldLeft; }

  /// Moves on by Ms milliseconds of the plan. Returns the milliseconds
  /// left over when the pass ended on the way (Progress is then 1), and
  /// nothing while the pass goes on. A plan with no speed or no length
  /// does not move.
  std::optional<double> Advance(double Ms, const KinetextMotionPlan& Plan);

  /// The step of Steps that Progress has reached: Progress x Steps rounded
  /// down, 0 to Steps; 0 when Steps is 0 or less.
  int StepReached(int Steps) const;

 private:
  double FProgress = 0;
  double FHoldLeft = 0;
  bool FHeld = false;  // the hold of this pass has begun
};
