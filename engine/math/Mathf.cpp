#include "engine/math/Mathf.h"

namespace engine::Mathf {

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
  // A paused or reversed frame must not divide by zero below; the spring simply holds.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
  const float omega = 2.0f / smoothTime;
  // Cheap, stable approximation of exp(-omega * dt) for a critically damped spring.
  const float k = omega * deltaTime;
  const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);

  const float goal = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;

  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;

  // Never overshoot: if we crossed the goal this step, stop exactly on it.
  if ((goal - current > 0.0f) == (output > goal)) {
    output = goal;
    currentVelocity = 0.0f;
  }
  return output;
}

}  // namespace engine::Mathf
