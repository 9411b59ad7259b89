#pragma once
// The brothel: the island's passive income. Once built it fills with gold at Income per minute
// up to Capacity, also while the game is closed (from stored moments); the player empties it from
// the brothel window, at face value or doubled after an advert. Income and capacity have levels
// of their own, bought with gold in the window.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "game/buildings/BrothelConfig.h"
#include "game/buildings/BuildingBase.h"

namespace game {

class BrothelEarnedCoinsUI;

class BuildingBrothel : public BuildingBase {
 public:
  /// Name of the brothel table (assets/tables/<name>.json).
  std::string brothelConfig = "brothel_config";
  /// Look and build price per building level.
  std::vector<BrothelSettings> brothelSettings;
  /// The floating counter over the building, made once it is built.
  engine::TemplateRef earnedCoinsUITemplate;
  engine::Ref<BrothelEarnedCoinsUI> earnedCoinsUI;
  engine::Ref<engine::GameObject> coinUIPoint;
  /// Seconds since the last income tick.
  float timer = 0.0f;
  /// Part of a coin earned but not yet added.
  float partCoin = 0.0f;
  /// Gold of a freshly built brothel.
  float StartGold = 0.0f;
  /// Stable id of the stored moments (copies of a template get fresh object ids).
  int timerId = 9006;

  const BrothelConfig& Config() const;
  // --- derived values with the island's multipliers ---
  float Income() const;
  float Capacity() const;
  int IncomePrice() const;
  int CapacityPrice() const;
  float IncomeNextLevel() const;
  float CapacityNextLevel() const;
  int IncomeLastLevel() const;
  int CapasityLastLevel() const;

  /// The waiting gold (stored).
  int CurrentGoldCoun() const;
  /// One frame of income.
  void GenerateGold();
  /// Stores the waiting gold and refreshes the counter.
  void UpdateEarnedCoins(int count);
  void UpdateEarnedCoinsUI(int prevCount);
  /// Stores now as the moment the brothel was last emptied.
  void SaveTakenDate();
  /// A new game stores the moment; otherwise the time away is credited.
  void CheckStartGame();
  /// Credits the time away (at Income / 60 per second, up to Capacity).
  void CheckOffline();
  /// StartGold from the starting share.
  void Percent();
  /// Price and look of the building level; once built the panel's button is dropped.
  void CheckBrothelProperty();
  /// Empties the brothel into the wallet (twice the gold when `doubled`).
  void Collect(bool doubled = false);
  void CollectDoubleCoins() { Collect(true); }

  bool IsLastLevel() const override;
  void UpgradeCustom() override;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  const BrothelSettings* SettingsRow() const;
  /// The stored moment the game was last seen running (paused, closed).
  int LastSeenId() const { return timerId + 1; }
  void SaveLastSeen();
};

}  // namespace game
