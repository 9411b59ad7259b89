#pragma once
// Player ship: the cargo hold. Computes how many barrels the ship may carry (the wallet's barrel
// count is the cargo; the pick-up parts enforce the limit) and hands every pick-up that touches
// the hold's volume to that pick-up. The volume is a child trigger carrying FarmingVolume, so the
// ship's other volumes (the firing sphere) never take loot.

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class Farming : public engine::Component {
 public:
  /// Last computed hold size.
  int holdSize = 0;
  /// Crew cargo bonus, percent.
  int cargoMultiplier = 0;
  /// Crew ergonomics bonus, percent.
  int ergonomics = 0;
  /// Hold size from the hold level plus the hold bonus (the shipyard writes it).
  int sizeFromShipyard = 0;
  /// Crew barrel-search bonus; stored for the crew screens, no rule of the ship reads it.
  int bonusSearchBarrelMultiplier = 0;
  /// The lighthouse's "not enough" text, taken on creation.
  /// SEAM: the lighthouse (BuildingLighthouse) is a later subsystem; until then this stays as
  /// the scene sets it.
  std::string notEnough;

  /// round((1 + (cargoMultiplier + ergonomics) * 0.01) * sizeFromShipyard), halves to even.
  int HoldSize() const;
  /// Stores the size and announces it as the barrel counter's maximum.
  void SetHoldSize(int value);
  /// Writes the computed size and announces it once more (after a hold upgrade or a crew change).
  void UpdateHoldSize();
  /// Finishes every running currency-counter animation.
  void CheckProperty();
  /// The localised "warning_text_not_cargo_is_full" (pick-ups show it when the hold is full).
  std::string cargoIsFull() const;
  /// The same text written into `out`, keeping its buffer (pick-ups touch a full hold often).
  void cargoIsFull(std::string& out) const;

  /// The hold's volume was entered by `other`: a pick-up on that object gets TakingItem(other).
  void TakeItem(engine::Collider& other);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace game
