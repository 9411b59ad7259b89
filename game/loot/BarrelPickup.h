#pragma once
// Loot: what a barrel pile and a lost-cargo pile share. The ship takes as many barrels as its
// hold has room for (a full hold refuses with the cargo-full warning), the barrels fly as icons
// to the counter and a burst and a pop-up over the ship mark the pick-up. How the counter moves
// and what happens to the pile afterwards is each pile's own.

#include <functional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/FieldVisitor.h"
#include "engine/math/Vector2.h"
#include "game/loot/ITakingItem.h"
#include "game/loot/LootFlight.h"

namespace game {

class BarrelPickup : public ITakingItem {
 public:
  /// Barrels in the pile.
  int Size = 5;
  /// The pile's size as the pick-up tracks it (Size when the pile starts).
  int startSize = 0;
  /// The reason the wallet records.
  std::string Reason = "pickup";
  /// Burst at the pile when a pick-up ends.
  engine::TemplateRef _GetFX;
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

  /// Barrels a hold of `capacity` holding `held` takes from a pile of `size`: all when they fit,
  /// else exactly the room left (0 when the hold is full).
  static int Fit(int held, int capacity, int size);

  bool IsTaken() const { return isTaken; }
  /// Credits `size` barrels.
  virtual void TakeLoot(int size) = 0;
  /// Flies `count` barrels to the counter; `callback` runs once they have landed.
  virtual void FlyToUi(int count, std::function<void()> callback) = 0;

 protected:
  /// Size, Reason and _GetFX.
  void PileFields(engine::FieldVisitor& v);
  /// The flight fields.
  void FlightFields(engine::FieldVisitor& v);
  /// The flight of `count` barrels from the pile (resolves the icon template on first use).
  FlyingIcons::Settings FlightSettings(int count);
  /// Takes what fits of `pile` (the pile on the collider that touched the hold).
  void Take(BarrelPickup* pile);
  /// Credits `size` barrels; `refreshCounter` moves the counter at once instead of with the
  /// icons.
  void Credit(int size, bool refreshCounter);

 private:
  void ShowPickup(int taken);
};

}  // namespace game
