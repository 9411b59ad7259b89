#pragma once
// Real frame deltas as the game gets them: a long stall (a dragged window, a breakpoint) must not
// arrive as one huge step that flings the ship across the sea.

#include <cmath>

namespace desktop {

/// Longest frame the game is told about, in seconds.
inline constexpr double kMaxFrameSeconds = 0.1;

/// The measured delta limited to 0..kMaxFrameSeconds; a clock going backwards or NaN gives 0.
inline float ClampFrameDelta(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0) return 0.0f;
  return static_cast<float>(seconds < kMaxFrameSeconds ? seconds : kMaxFrameSeconds);
}

}  // namespace desktop
