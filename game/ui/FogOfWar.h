#pragma once
// The fog-of-war rule for world labels: a label whose point lies farther from the island (the
// world origin, measured in the sea plane) than the lighthouse's range plus the label's own extra
// distance is hidden, so markers never give away what the fog covers.

#include "engine/math/Vector3.h"

namespace engine {
class Scene;
}

namespace game {

class FogOfWar {
 public:
  FogOfWar() = delete;

  /// True when `point` (y ignored) lies strictly farther from the origin than
  /// `additionalIslandDistance` + `rangeForClip`.
  static bool IsInFog(engine::Vector3 point, float additionalIslandDistance, float rangeForClip);

  /// The lighthouse's current range (BuildingLighthouse.RangeForClip); without a lighthouse the
  /// ship's sailing range, and with no ship either, nothing is fogged (infinity).
  static float RangeForClip(engine::Scene& scene);
};

}  // namespace game
