/*
 * Steps Vector2 damping through the shared template, which updates currentVelocity in place, so
 * callers must keep it between steps.
 */
#include "engine/math/Vector2.h"

#include "engine/math/SmoothDamp.h"

namespace engine {

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  return detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed,
                                  deltaTime);
}

}  // namespace engine
