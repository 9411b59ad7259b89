#pragma once
// Missions: quiet scene lookups. Conditions also run where a scene lacks an object (tests, a
// scene without a building), so a missing one is an answer here, not a warning.

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace game {

/// The first live T of the current scene, or nullptr (no runtime, or none in the scene).
template <class T>
T* FindInScene() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  return runtime ? runtime->GetScene().template FindObjectOfType<T>() : nullptr;
}

}  // namespace game
