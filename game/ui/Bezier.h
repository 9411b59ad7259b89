#pragma once
// Curve helpers for the flying icons: a collected item flies from where it was won to its
// counter along a quadratic curve whose control point is drawn at random by each caller.

#include "engine/math/Vector3.h"

namespace game {

class Bezier {
 public:
  Bezier() = delete;

  /// start + (end - start) * t.
  static engine::Vector3 GetLinearPoint(engine::Vector3 start, engine::Vector3 end, float t) {
    return start + (end - start) * t;
  }
  /// (1 - t)^2 * start + 2 (1 - t) t * pivot + t^2 * end.
  static engine::Vector3 GetQuadraticPoint(engine::Vector3 start, engine::Vector3 end,
                                           engine::Vector3 pivot, float t) {
    const float u = 1.0f - t;
    return start * (u * u) + pivot * (2.0f * u * t) + end * (t * t);
  }
  /// (1 - t)^3 * start + 3 (1 - t)^2 t * pivot1 + 3 (1 - t) t^2 * pivot2 + t^3 * end.
  static engine::Vector3 GetCubicPoint(engine::Vector3 start, engine::Vector3 end,
                                       engine::Vector3 pivot1, engine::Vector3 pivot2, float t) {
    const float u = 1.0f - t;
    return start * (u * u * u) + pivot1 * (3.0f * u * u * t) + pivot2 * (3.0f * u * t * t) +
           end * (t * t * t);
  }
};

}  // namespace game
