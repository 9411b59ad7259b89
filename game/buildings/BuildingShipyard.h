#pragma once
// The shipyard: built once with barrels, then its zone opens the ship-upgrade popup where gold
// buys levels of the five ship stats. It also applies the stored stat levels to the ship: when it
// starts, after every upgrade and on CheckShipLevel (stats, full repair, model, gun ports).

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/buildings/BuildingBase.h"
#include "game/buildings/CellType.h"
#include "game/buildings/ShipyarsdSettings.h"
#include "game/ship/MovementJoystick.h"

namespace engine {
class Animator;
}

namespace game {

class ShipProgressConfig;
class ShipStatsHolder;
struct IntStats;

class BuildingShipyard : public BuildingBase {
 public:
  /// Raised after every ship upgrade.
  static inline engine::Event<> upgradeShip;

  /// Build price and look per shipyard level.
  std::vector<ShipyarsdSettings> shipyardSettings;
  /// Name of the ship-progress table this island's shipyard uses (assets/tables/<name>.json).
  std::string shipProgressConfig = "ship_progress_config";
  /// The ship model's animator.
  engine::Ref<engine::Animator> anim;

  /// The table named by shipProgressConfig.
  const ShipProgressConfig& ProgressConfig() const;

  // --- one stat level for gold; true when bought ---
  bool TryUpgradeHealthLevel() { return TryUpgrade(CellType::Health); }
  bool UpgradeDamageLevel() { return TryUpgrade(CellType::Damage); }
  bool TryUpgradeGunsLevel() { return TryUpgrade(CellType::Guns); }
  bool TryUpgradeSpeedLevel() { return TryUpgrade(CellType::Speed); }
  bool TryUpgradeHoldLevel() { return TryUpgrade(CellType::Hold); }
  /// Buys the next row of a stat: gold, experience, the apply step, upgradeShip, analytics.
  bool TryUpgrade(CellType stat);
  /// The same, warning "warning_text_not_enough_coins" when it fails (button actions).
  void ProcessUpgrade(CellType stat);
  void ProcessHealthUpgrade() { ProcessUpgrade(CellType::Health); }
  void ProcessDamageUpgrade() { ProcessUpgrade(CellType::Damage); }
  void ProcessGunsUpgrade() { ProcessUpgrade(CellType::Guns); }
  void ProcessSpeedUpgrade() { ProcessUpgrade(CellType::Speed); }
  void ProcessHoldUpgrade() { ProcessUpgrade(CellType::Hold); }
  void NotifyNeedUpgradeShipyard();

  /// Re-applies every stat to the ship (after bonuses changed).
  void CheckShipLevel();
  /// Starts the apply routine and raises upgradeShip.
  void HandleUpgrade();
  /// Waits for the publisher kit (tables may be overridden remotely), then Apply().
  engine::Routine ApplyWhenReady();
  /// Stats from the stored levels plus the bonuses, full repair, model, gun ports.
  void Apply();
  /// The popup's ship picture follows the ship level.
  void CheckShipImage();
  /// Health of the stored level; the ship repaired fully.
  void HealthBarUpdate();
  /// Activates the first n gun ports of the guns row; none when n does not fit.
  void AddGunsToShip();

  /// The apply step on any ship object (CharacterShooting, CharacterMovement, Farming and
  /// CharacterHealth on it): returns the new model's animator. Used by the shipyard and by
  /// scenes and tests that place a ship without one.
  static engine::Animator* ApplyShipStats(engine::GameObject& ship,
                                          const ShipProgressConfig& config);
  /// Activates the first `guns` ports of the ship; none when `guns` is not in 1..ports.
  static void AddGunsToShip(engine::GameObject& ship, int guns);
  /// The row of a stat at a level, nullptr past the table.
  static const IntStats* Row(const ShipProgressConfig& config, CellType stat, int level);
  /// The stored level of a stat.
  static int StoredLevel(CellType stat);
  /// Stores `level` as the stat's level in `stats` (the store the ship reads).
  static void StoreLevel(ShipStatsHolder& stats, CellType stat, int level);

  // --- building hooks ---
  bool IsLastLevel() const override;
  void StartBuilding() override;
  /// The ship model of the ship level (the shipyard's own look follows its settings rows).
  void UpdateVisual() override;
  void UpgradeCustom() override;
  /// Price and look of the level; once built the panel's button is dropped.
  void CheckShipyardProperty();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;

  static constexpr const char* kCloseInterstitial = "ad_interstitial_ship_upgraded";
  static constexpr const char* kNotEnoughCoins = "warning_text_not_enough_coins";

 private:
  const ShipyarsdSettings* SettingsRow() const;
  void ReplaceShipyardLook();
  engine::GameObject* Ship() const;

  MovementJoystick joystick_;
  engine::Subscription popupClosed_;
};

}  // namespace game
