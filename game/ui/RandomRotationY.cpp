/*
 * Start draws one angle from the runtime's random generator and adds it to the current rotation.
 */
#include "game/ui/RandomRotationY.h"

#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace game {

void RandomRotationY::Start() {
  transform().Rotate(engine::Vector3{0.0f, runtime().Rng().Range(-180.0f, 180.0f), 0.0f});
}

}  // namespace game
