#pragma once
// Critically damped approach to a target, shared by the vector types (internal to engine/math).

namespace engine::detail {

/// One SmoothDamp step for any vector type with ClampMagnitude, Dot and Zero.
template <class V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
  const float omega = 2.0f / smoothTime;
  const float k = omega * deltaTime;
  const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);

  const V goal = target;
  const V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;

  const V temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  V output = target + (change + temp) * decay;

  // Never overshoot: past the goal means the step crossed it, so stop on it.
  if (V::Dot(goal - current, output - goal) > 0.0f) {
    output = goal;
    currentVelocity = V::Zero();
  }
  return output;
}

}  // namespace engine::detail
