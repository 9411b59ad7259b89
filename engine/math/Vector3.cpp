/*
 * Moves vectors by limited steps: RotateTowards bounds the change of direction and of length
 * separately, while SmoothDamp passes everything to a shared helper.
 */
#include "engine/math/Vector3.h"

#include "engine/math/SmoothDamp.h"

namespace engine {

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  const float currentLength = current.Magnitude();
  const float targetLength = target.Magnitude();
  // Without a direction on either side there is nothing to turn; just move.
  if (currentLength <= Mathf::kEpsilon || targetLength <= Mathf::kEpsilon) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  const Vector3 from = current / currentLength;
  const Vector3 to = target / targetLength;
  const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);

  // Rounding can push the dot product just past 1, where acos gives NaN.
  const float cosAngle = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
  const float angle = std::acos(cosAngle);
  // A negative limit counts as no turn; the length may still change.
  const float step = maxRadiansDelta > 0.0f ? maxRadiansDelta : 0.0f;
  if (angle <= step) return to * length;

  // Turn within the plane of both directions; opposite directions pick any perpendicular.
  Vector3 perpendicular = to - from * cosAngle;
  if (perpendicular.SqrMagnitude() < Mathf::kEpsilon * Mathf::kEpsilon) {
    // Crossing a nearly vertical direction with Up would give almost zero, so Right stands in.
    perpendicular = Cross(from, std::fabs(from.y) < 0.99f ? Up() : Right());
  }
  perpendicular = perpendicular.Normalized();
  // Two unit vectors at right angles mix to unit length: Forward toward Right with step 0.5 gives
  // about (0.48, 0, 0.88).
  const Vector3 direction = from * std::cos(step) + perpendicular * std::sin(step);
  return direction * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  return detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed,
                                  deltaTime);
}

}  // namespace engine
