/*
 * Decides whether a world point is hidden by its distance from the origin, in two separate steps:
 * one looks up the range in the scene, the other is pure arithmetic on it. A caller can therefore
 * fetch the range once and test many points.
 */
#include "game/ui/FogOfWar.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/BuildingLighthouse.h"
#include "game/core/GameData.h"
#include "game/ship/CharacterMovement.h"

namespace game {

bool FogOfWar::IsInFog(engine::Vector3 point, float additionalIslandDistance, float rangeForClip) {
  const float horizontal = std::sqrt(point.x * point.x + point.z * point.z);
  // With a range of 50 and an extra of 5, the point (33, 9, 44) is 55 away and still visible,
  // since equality does not count as fog.
  return horizontal > additionalIslandDistance + rangeForClip;
}

float FogOfWar::RangeForClip(engine::Scene& scene) {
  if (auto* lighthouse = scene.FindObjectOfType<BuildingLighthouse>(true))
    return static_cast<float>(lighthouse->RangeForClip);
  const CharacterMovement* movement = nullptr;
  if (GameData* data = scene.FindObjectOfType<GameData>(true)) {
    if (engine::GameObject* ship = data->character.Get())
      movement = ship->GetComponent<CharacterMovement>();
  }
  // The ship linked in the game data comes first; this search only covers a missing link or
  // component.
  if (!movement) movement = scene.FindObjectOfType<CharacterMovement>(true);
  return movement ? movement->maxDistaceFromIsland : engine::Mathf::kInfinity;
}

}  // namespace game
