#pragma once
// The academy: built with barrels; once built its zone opens the academy popup, where black marks
// buy levels of four buffs (more gold from chests and enemies, shorter enemy respawn, dodge and
// critical-hit chance). The buffs reach the rest of the game through GameData and the ship.

#include <string>

#include "engine/core/Event.h"
#include "game/buildings/AcademyBuffsConfig.h"
#include "game/buildings/BuildingBase.h"

namespace game {

class BuildingAcademy : public BuildingBase {
 public:
  /// Raised after every buff purchase.
  static inline engine::Event<> UpgradeBuffs;

  /// Name of this island's academy table (assets/tables/<name>.json).
  std::string academyBuffsConfig = "academy_buffs_tutorial_island";

  const AcademyBuffsConfig& Config() const;
  /// The row in force for a kind (at its stored level), or nullptr.
  const FloatStats* Current(BuffType type) const;

  /// Buys the next row of a kind for black marks; false (and a warning when short) otherwise.
  bool TryUpgradeBuff(BuffType type);
  /// Dodge, critical chance and critical value of the ship from the stored levels.
  void CheckUpgrade();
  /// Max state, look and price of the building level.
  void CheckProperty();

  bool IsLastLevel() const override;
  void StartBuilding() override;
  void CheckLastLevel() override;
  void UpgradeCustom() override;
  /// The academy's looks come from its level rows.
  void UpdateVisual() override {}

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  static constexpr const char* kNotEnoughBlackMarks = "warning_text_not_enough_black_marks";

 private:
  const AcademyUpgradeSettings* SettingsRow() const;
};

}  // namespace game
