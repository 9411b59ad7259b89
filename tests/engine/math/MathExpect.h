/*
 * Gives the math tests tolerant checks that return a gtest AssertionResult, so a failing
 * EXPECT_TRUE prints the values involved. Vectors are compared per component, with the 2D overload
 * lifted to z = 0 and passed to the 3D one. Rotations and angles have their own checks because
 * different numbers can describe the same orientation.
 */
#pragma once

// Tolerant comparisons for math tests; failures print both values.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::test {

inline constexpr float kTol = 1e-4f;

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tol = kTol) {
  // Written as "within tolerance" so that a NaN component makes the comparison false and ends in
  // the failure branch.
  if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol &&
      std::fabs(actual.z - expected.z) <= tol) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), want (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tol = kTol) {
  return Near(Vector3{actual.x, actual.y, 0.0f}, Vector3{expected.x, expected.y, 0.0f}, tol);
}

// q and -q are the same rotation, so compare |dot| against 1 rather than the components.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                               float tol = kTol) {
  const float d = std::fabs(Quaternion::Dot(actual.Normalized(), expected.Normalized()));
  // The dot is the cosine of half the angle between the rotations, so the default 1e-4 admits
  // about 1.6 degrees.
  if (1.0f - d <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
         << "), want (" << expected.x << ", " << expected.y << ", " << expected.z << ", "
         << expected.w << ")";
}

// Angles compared on the circle, so 359.99 and 0 are close.
inline ::testing::AssertionResult NearAngle(float actualDeg, float expectedDeg, float tol = 1e-2f) {
  float d = std::fmod(std::fabs(actualDeg - expectedDeg), 360.0f);
  // Takes the shorter way round: 350 against 10 differs by 340, which becomes 20.
  if (d > 180.0f) d = 360.0f - d;
  if (d <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << actualDeg << " deg, want " << expectedDeg;
}

}  // namespace engine::test
