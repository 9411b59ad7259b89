/*
 * Turns deaths at sea into loot requests and lost-cargo piles, holding no state but its two
 * events. SpawnLoot only packs its arguments and announces them, while SpawnLostLoot builds a
 * pile, writes its size and then announces it.
 */
#include "game/enemies/LootSeam.h"

#include <string>
#include <vector>

#include "engine/content/JsonFields.h"
#include "engine/content/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/ui/TemplateResolver.h"

namespace game {

void LootSeam::SpawnLoot(int barrels, int coins, float x, float y, float z,
                         const engine::Template* pileTemplate) {
  LootDrop drop;
  drop.barrels = barrels;
  drop.coins = coins;
  drop.position = engine::Vector3{x, y, z};
  // Without a template the name stays empty, which listeners can read as no pile chosen.
  if (pileTemplate) drop.templateName = pileTemplate->Name();
  OnSpawnLoot.Raise(drop);
}

engine::GameObject* LootSeam::SpawnLostLoot(engine::Scene& scene, engine::Vector3 position,
                                            int size) {
  engine::GameObject* pile = nullptr;
  if (GameData* data = scene.FindObjectOfType<GameData>(true)) {
    if (const engine::Template* tmpl = TemplateResolver::Resolve(data->lostLoot))
      pile = scene.Instantiate(*tmpl, position, engine::Quaternion::Identity());
  }
  if (pile) {
    const std::string fields = "{\"Size\": " + std::to_string(size) + "}";
    std::vector<engine::Component*> parts;
    // The component is matched by type name, so its class need not be known here. For a size of 5
    // the text is {"Size": 5}, read back through each match's own Fields.
    for (const auto& component : pile->Components())
      if (component->TypeName() == "TakeLostedLoot") parts.push_back(component.get());
    for (engine::Component* part : parts)
      engine::ReadJsonFields(fields, "lost loot",
                             [part](engine::FieldVisitor& v) { part->Fields(v); });
  }
  // Raised after Size is written, so listeners see the finished pile; it is raised with nullptr
  // when none was built.
  OnLostLootSpawned.Raise(pile, size);
  return pile;
}

}  // namespace game
