/*
 * Finds the parts of the island scene that pick-ups need, starting from the GameData object and
 * searching afresh on each call, since nothing is cached here. Ship parts share one helper that
 * prefers the ship GameData names. Callers must be ready for nullptr.
 */
#include "game/loot/LootScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameData.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"
#include "game/ui/HealthBar.h"
#include "game/ui/TemplateResolver.h"

namespace game {
namespace {

constexpr float kBurstLifetime = 2.0f;

// The named ship is asked first, because a scene search could meet a T on some other object. The
// search runs when GameData, its character or the part on it is missing.
template <class T>
T* ShipPart(engine::Scene& scene) {
  if (GameData* data = LootScene::Data(scene))
    if (engine::GameObject* ship = data->character.Get())
      if (T* part = ship->GetComponent<T>()) return part;
  return scene.FindObjectOfType<T>(true);
}

}  // namespace

GameData* LootScene::Data(engine::Scene& scene) {
  return scene.FindObjectOfType<GameData>(true);
}

Farming* LootScene::Hold(engine::Scene& scene) {
  return ShipPart<Farming>(scene);
}

CharacterShooting* LootScene::Gunnery(engine::Scene& scene) {
  return ShipPart<CharacterShooting>(scene);
}

HealthBar* LootScene::ShipBar(engine::Scene& scene) {
  const CharacterHealth* health = ShipPart<CharacterHealth>(scene);
  return health ? health->hpBar() : nullptr;
}

engine::Transform* LootScene::MainCanvas(engine::Scene& scene) {
  GameData* data = Data(scene);
  engine::Canvas* canvas = data ? data->canvas.Get() : nullptr;
  return canvas ? &canvas->transform() : nullptr;
}

void LootScene::Burst(engine::Scene& scene, engine::TemplateRef& fx, const engine::Transform& at) {
  if (const engine::Template* burstTemplate = TemplateResolver::Resolve(fx)) {
    // The removal is booked right here, so the caller may destroy its own object straight
    // afterwards.
    if (engine::GameObject* burst = scene.Instantiate(*burstTemplate, at.Position(), at.Rotation()))
      scene.Destroy(*burst, kBurstLifetime);
  }
}

}  // namespace game
