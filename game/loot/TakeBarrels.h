#pragma once
// Loot: a barrel pile, placed in the scene or dropped by a killed enemy. The ship takes as many
// barrels as its hold has room for; what does not fit stays in the pile, whose floating label
// shows how many are left. A full hold refuses the pile with the cargo-full warning. Taken
// barrels go to the wallet at once and fly as icons to the barrel counter; OnLootTaken reports
// the pick-up once they have landed.

#include <functional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/loot/ITakingItem.h"

namespace engine {
class GameObject;
}

namespace game {

class LootSizeUI;

class TakeBarrels : public ITakingItem {
 public:
  /// Barrels in the pile.
  int Size = 5;
  /// The pile's size as the pick-up tracks it (Size when the pile starts).
  int startSize = 0;
  /// The reason the wallet records.
  std::string Reason = "pickup";
  /// Burst at the pile when a pick-up ends.
  engine::TemplateRef _GetFX;
  /// Template of the size label (a LootSizeUI) and, once the pile has started, its copy.
  engine::TemplateRef lootSizeUI;
  engine::Ref<LootSizeUI> sizeLabel;
  /// Where the label floats (the pile itself when not set).
  engine::Ref<engine::GameObject> UIAnchor;
  /// Barrel flight: icon, progress curve, control-point offsets in screen units, size factor and
  /// curve, time per icon.
  engine::TemplateRef lootTemplate;
  engine::AnimationCurve lootMoveCurve;
  engine::Vector2 lootBezierPivotMin{-250.0f, 150.0f};
  engine::Vector2 lootBezierPivotMax{250.0f, 400.0f};
  engine::Vector2 lootScaleMinMax{0.8f, 1.1f};
  engine::AnimationCurve lootScaleCurve;
  engine::Vector2 lootTimeMinMax{0.6f, 1.0f};
  /// A pick-up of this pile is under way.
  bool isTaken = false;

  /// Raised with the pile object's id and the barrels taken once a pick-up's icons have landed.
  static inline engine::Event<int, int> OnLootTaken;

  /// Barrels a hold of `capacity` holding `held` takes from a pile of `size`: all when they fit,
  /// else exactly the room left (0 when the hold is full).
  static int Fit(int held, int capacity, int size);

  bool IsTaken() const { return isTaken; }
  /// The ship touched the pile (`other` is the pile's collider).
  void TakingItem(engine::Collider& other) override;
  /// Credits `size` barrels (the counter moves with the icons).
  void TakeLoot(int size);
  /// Flies `count` barrels to the counter; `callback` runs once they have landed.
  void FlyToUi(int count, std::function<void()> callback);
  /// Copies the size label under the main canvas and shows Size in it.
  void SpawnLootSizeUI();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowPickup(int taken);
};

}  // namespace game
