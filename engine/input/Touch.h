#pragma once
// Fingers on the screen: what the app reports (TouchPoint) and what a frame reads (Touch).

#include "engine/math/Vector2.h"

namespace engine {

/// Where a finger is in its life, as seen by one frame.
enum class TouchPhase {
  Began = 0,       ///< put down since the last frame
  Moved = 1,       ///< still down, moved since the last frame
  Stationary = 2,  ///< still down, did not move
  Ended = 3,       ///< lifted since the last frame (seen for one frame)
  Canceled = 4,    ///< taken away by the system (the app was paused; seen for one frame)
};

/// A finger the app reports: an id stable while it stays down, and its pixel position.
struct TouchPoint {
  int fingerId = 0;
  Vector2 position;
};

/// A finger as the current frame sees it; positions are screen pixels, bottom-left origin.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  /// Movement since the last frame.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
