#include "engine/math/Vector2.h"

namespace engine {

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
  const float omega = 2.0f / smoothTime;
  const float k = omega * deltaTime;
  const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);

  const Vector2 goal = target;
  const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;

  const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector2 output = target + (change + temp) * decay;

  // Never overshoot: past the goal means the step crossed it, so stop on it.
  if (Dot(goal - current, output - goal) > 0.0f) {
    output = goal;
    currentVelocity = Zero();
  }
  return output;
}

}  // namespace engine
