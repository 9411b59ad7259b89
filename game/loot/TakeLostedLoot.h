#pragma once
// Loot: the lost-cargo pile a sunk ship leaves where it sank, with an edge marker that shows the
// way to it from anywhere. The ship takes as much of it as fits in the hold; the pile goes after
// any pick-up, so barrels that did not fit are lost for good.

#include <functional>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/loot/BarrelPickup.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class TakeLostedLoot : public BarrelPickup {
 public:
  /// Template of the edge marker (a UIIslandMarker); its copy lives while the pile does.
  engine::TemplateRef Marker;

  /// Leaves GameData.lostLoot at `position` holding `size` barrels; nullptr without GameData or
  /// its template.
  static engine::GameObject* SpawnLostLoot(engine::Scene& scene, engine::Vector3 position,
                                           int size);

  /// The marker's copy, or nullptr.
  engine::GameObject* MarkerObject() const;
  void TakingItem(engine::Collider& other) override;
  /// Credits `size` barrels and refreshes the counter at once.
  void TakeLoot(int size) override;
  /// Flies `count` barrels to the counter, then removes the pile and its marker and calls
  /// `callback`.
  void FlyToUi(int count, std::function<void()> callback) override;

  void Fields(engine::FieldVisitor& v) override;
  /// A reused pile is whole again, not being taken, and shows no marker until enabled.
  void ResetForReuse();
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::GameObject> marker_;
};

}  // namespace game
