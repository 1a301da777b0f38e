#include "kinetextmotion.h"

#include <algorithm>
#include <cmath>

namespace {

// Progress made of fractions of a pass may fall a hair short of the place a
// step, the pause or the end names: that near counts as there.
constexpr double kSlack = 1e-9;

bool Holds(const KinetextMotionPlan& Plan) {
  return Plan.HoldMs > 0 && Plan.PauseAt > 0 && Plan.PauseAt < 1;
}

}  // namespace

void KinetextMotion::SetProgress(double Value, const KinetextMotionPlan& Plan) {
  FProgress = std::isnan(Value) ? 0 : std::clamp(Value, 0.0, 1.0);
  FHoldLeft = 0;
  FHeld = Holds(Plan) && FProgress > Plan.PauseAt;
}

void KinetextMotion::Follow(double Value) {
  FProgress = std::isnan(Value) ? 0 : std::clamp(Value, 0.0, 1.0);
}

void KinetextMotion::Restart() {
  FProgress = 0;
  FHoldLeft = 0;
  FHeld = false;
}

std::optional<double> KinetextMotion::Advance(double Ms, const KinetextMotionPlan& Plan) {
  if (!(Plan.Speed > 0) || !(Plan.PassLength > 0) || !(Ms > 0)) return std::nullopt;
  // Milliseconds the block takes to cover a fraction of the pass.
  const double msPerPass = Plan.PassLength / Plan.Speed * 1000.0;
  while (Ms > 0) {
    if (FHoldLeft > 0) {
      const double held = std::min(Ms, FHoldLeft);
      FHoldLeft -= held;
      Ms -= held;
      continue;
    }
    const double target = FProgress + Ms / msPerPass;
    if (!FHeld && Holds(Plan) && FProgress <= Plan.PauseAt && target >= Plan.PauseAt - kSlack) {
      Ms -= (Plan.PauseAt - FProgress) * msPerPass;
      FProgress = Plan.PauseAt;
      FHeld = true;
      FHoldLeft = Plan.HoldMs;
      continue;
    }
    if (target >= 1 - kSlack) {
      const double left = Ms - (1 - FProgress) * msPerPass;
      FProgress = 1;
      return std::max(0.0, left);
    }
    FProgress = target;
    Ms = 0;
  }
  return std::nullopt;
}

int KinetextMotion::StepReached(int Steps) const {
  if (Steps <= 0) return 0;
  const double steps = FProgress * Steps + kSlack;
  return std::clamp(static_cast<int>(std::floor(steps)), 0, Steps);
}
