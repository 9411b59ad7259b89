#pragma once
// Loot: the lost-cargo pile a sunk ship leaves where it sank, with an edge marker that shows the
// way to it from anywhere. The ship takes as much of it as fits in the hold; the pile goes after
// any pick-up, so barrels that did not fit are lost for good.

#include <functional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/loot/ITakingItem.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class TakeLostedLoot : public ITakingItem {
 public:
  /// Barrels in the pile (the sinking ship sets it).
  int Size = 5;
  int startSize = 0;
  std::string Reason = "pickup";
  engine::TemplateRef _GetFX;
  /// Template of the edge marker (a UIIslandMarker); its copy lives while the pile does.
  engine::TemplateRef Marker;
  /// Barrel flight, as for a barrel pile.
  engine::TemplateRef lootTemplate;
  engine::AnimationCurve lootMoveCurve;
  engine::Vector2 lootBezierPivotMin{-250.0f, 150.0f};
  engine::Vector2 lootBezierPivotMax{250.0f, 400.0f};
  engine::Vector2 lootScaleMinMax{0.8f, 1.1f};
  engine::AnimationCurve lootScaleCurve;
  engine::Vector2 lootTimeMinMax{0.6f, 1.0f};
  bool isTaken = false;

  /// Leaves GameData.lostLoot at `position` holding `size` barrels; nullptr without GameData or
  /// its template.
  static engine::GameObject* SpawnLostLoot(engine::Scene& scene, engine::Vector3 position,
                                           int size);

  bool IsTaken() const { return isTaken; }
  /// The marker's copy, or nullptr.
  engine::GameObject* MarkerObject() const;
  void TakingItem(engine::Collider& other) override;
  /// Credits `size` barrels and refreshes the counter at once.
  void TakeLoot(int size);
  /// Flies `count` barrels to the counter, then removes the pile and its marker and calls
  /// `callback`.
  void FlyToUi(int count, std::function<void()> callback);

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowPickup(int taken);

  engine::Ref<engine::GameObject> marker_;
};

}  // namespace game
