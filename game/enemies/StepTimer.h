#pragma once
// Timers counted in physics steps: 0.02 s steps add up to a hair below a whole period in float
// (15 steps make 0.29999998 s), so a timer within a tenth of a millisecond of its period counts as
// due. Without the slack a 0.3 s tick would land a step late, every time.

namespace game {

class StepTimer {
 public:
  StepTimer() = delete;

  /// Seconds below the period that still count as having reached it.
  static constexpr float kSlack = 1e-4f;

  /// True when `elapsed` has reached `period` (within the slack).
  static bool Reached(float elapsed, float period) { return elapsed + kSlack >= period; }
};

}  // namespace game
