#pragma once
// Player ship: the persisted stat levels, experience, upgrade count and ship level. Every
// property reads and writes its preferences key at each access (nothing is cached) and every
// write is reported to analytics. Stat levels are zero-based row indices of ShipProgressConfig;
// the ship level is one-based and follows from the experience through ShipExperienceConfig.

#include <memory>
#include <string_view>
#include <vector>

namespace game {

class ShipExperienceConfig;

class ShipStatsHolder {
 public:
  /// Wraps the store with this experience table (nullptr: every experience gives level 1).
  explicit ShipStatsHolder(std::shared_ptr<const ShipExperienceConfig> experienceConfig);

  /// The holder over the current runtime's experience table (the one GameData names, or
  /// "ship_experience_config" without a GameData). GameData.ShipStats hands this out.
  static ShipStatsHolder ForCurrentRuntime();

  // --- stat levels; writes report ("ship_<stat>_level_changed", value[, island number]) ---
  int Health() const;
  void SetHealth(int value);
  int Guns() const;
  void SetGuns(int value);
  int Speed() const;
  void SetSpeed(int value);
  int Damage() const;
  void SetDamage(int value);
  int Hold() const;
  void SetHold(int value);
  /// Experience; a write reports it and then recomputes the level from the stored experience,
  /// also when the value did not change.
  int Experience() const;
  void SetExperience(int value);
  int UpgradesCount() const;
  void SetUpgradesCount(int value);
  /// The ship level (1 on a fresh install); a write sends the "level" event with the context.
  int Level() const;
  void SetLevel(int value);

  /// Walks the experience table and writes the level when it differs from the stored one.
  void UpdateLevelByExperience(int shipExperience);
  /// The level that `shipExperience` reaches in `levelUpNeededExperience` (1 to its length).
  static int LevelForExperience(const std::vector<int>& levelUpNeededExperience,
                                int shipExperience);
  /// Moving to the next island: every stat, experience and count to 0, level to 1, in that order,
  /// each write reporting.
  void ResetData();
  /// Removes the eight keys (progress reset from the developer menu).
  void DeleteStats();

  const ShipExperienceConfig* ExperienceConfig() const { return experienceConfig_.get(); }

  static constexpr std::string_view kHealthKey = "ship_health";
  static constexpr std::string_view kGunsKey = "ship_guns";
  static constexpr std::string_view kSpeedKey = "ship_speed";
  static constexpr std::string_view kDamageKey = "ship_damage";
  static constexpr std::string_view kHoldKey = "ship_hold";
  static constexpr std::string_view kExperienceKey = "ship_experience";
  static constexpr std::string_view kUpgradesKey = "ship_upgrades";
  static constexpr std::string_view kLevelKey = "_ship_level";

 private:
  std::shared_ptr<const ShipExperienceConfig> experienceConfig_;
};

}  // namespace game
