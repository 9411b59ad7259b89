#pragma once
// Loot: a barrel pile, placed in the scene or dropped by a killed enemy. What does not fit in the
// hold stays in the pile, whose floating label shows how many are left. Taken barrels go to the
// wallet at once and the counter moves with the icons; OnLootTaken reports the pick-up once they
// have landed.

#include <functional>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/loot/BarrelPickup.h"

namespace engine {
class GameObject;
}

namespace game {

class LootSizeUI;

class TakeBarrels : public BarrelPickup {
 public:
  /// Template of the size label (a LootSizeUI) and, once the pile has started, its copy.
  engine::TemplateRef lootSizeUI;
  engine::Ref<LootSizeUI> sizeLabel;
  /// Where the label floats (the pile itself when not set).
  engine::Ref<engine::GameObject> UIAnchor;

  /// Raised with the pile object's id and the barrels taken once a pick-up's icons have landed.
  static inline engine::Event<int, int> OnLootTaken;

  /// The ship touched the pile (`other` is the pile's collider).
  void TakingItem(engine::Collider& other) override;
  /// Credits `size` barrels (the counter moves with the icons).
  void TakeLoot(int size) override;
  void FlyToUi(int count, std::function<void()> callback) override;
  /// Copies the size label under the main canvas and shows Size in it.
  void SpawnLootSizeUI();

  void Fields(engine::FieldVisitor& v) override;
  /// A reused pile is whole again and has no label yet.
  void ResetForReuse();
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
