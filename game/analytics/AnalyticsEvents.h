#pragma once
// Analytics: the catalogue of every event the game reports, as names and as ready senders. The
// senders add the ship context where the catalogue carries it; Parts that report call these so
// names and argument orders live in one place.
//
// Sections: tag events (island tag or empty tag), plain events with the context, direct facade
// events (names only; their owners call Vorlane with them), items.

#include <string_view>

#include "game/core/BuildingType.h"

namespace game {

class AnalyticsEvents {
 public:
  AnalyticsEvents() = delete;

  // --- tag events: island tag (or empty), 0, 0, a text, the ship context ---
  static constexpr std::string_view kSeaStarted = "sea_started";
  static constexpr std::string_view kSeaFinished = "sea_finished";
  static constexpr std::string_view kMapOpened = "map_opened";
  static constexpr std::string_view kAllQuestsDone = "all_quests_done";
  static constexpr std::string_view kEnterButtonPressed = "enter_button_pressed";
  static constexpr std::string_view kRewardedInterstitial = "rewarded_interstitial";
  // Crew and bank tag events carry the mission tag; AnalyticsCrew and AnalyticsBank send them.
  static constexpr std::string_view kPirateGet = "pirate_get";
  static constexpr std::string_view kPirateLevelup = "pirate_levelup";
  static constexpr std::string_view kPirateEquipped = "pirate_equipped";
  static constexpr std::string_view kPirateUnequipped = "pirate_unequipped";
  static constexpr std::string_view kCrewState = "crew_state";
  static constexpr std::string_view kChestOpened = "chest_opened";

  /// "sea_started" with the island's tag and "auto" or "manual".
  static void SendSeaStarted(std::string_view islandTag, bool automatic);
  /// "sea_finished" with the tag of the island being left and "auto" or "manual".
  static void SendSeaFinished(std::string_view islandTag, bool automatic);
  /// "map_opened" with the island's tag and "auto" or "manual".
  static void SendMapOpened(std::string_view islandTag, bool automatic);
  /// "all_quests_done" with the island's tag and an empty text.
  static void SendAllQuestsDone(std::string_view islandTag);
  /// "enter_button_pressed" with the island's tag and an empty text.
  static void SendEnterButtonPressed(std::string_view islandTag);
  /// "rewarded_interstitial" with an empty tag and the rewarded placement it stood in for.
  static void SendRewardedInterstitial(std::string_view rewardedPlacement);

  // --- plain events: a number, 0, a text, the ship context ---
  static constexpr std::string_view kBuild = "build";
  static constexpr std::string_view kUprade = "uprade";
  static constexpr std::string_view kLevel = "level";
  static constexpr std::string_view kDeath = "death";
  static constexpr std::string_view kKill = "kill";
  static constexpr std::string_view kChestPickup = "chest_pickup";
  static constexpr std::string_view kExchange = "exchange";

  /// "build" with the level before the upgrade and "<analytics name>_<that level>"; buildings
  /// without an analytics name (the marketplace) send nothing.
  static void SendBuild(BuildingType type, int levelBefore);
  /// The building's analytics name ("academy", "brothel", "lighthouse", "shipyard"); empty for
  /// the others.
  static std::string_view BuildingAnalyticsName(BuildingType type);
  /// "uprade" with the parameter's new level and its text ("damage", "speed", "hold", "health",
  /// "guns").
  static void SendUpgrade(int newLevel, std::string_view parameter);
  /// "level" with the new ship level and an empty text.
  static void SendLevel(int newShipLevel);
  /// "death" with the attacker's level and its enemy type name in snake case ("EnemyShip" gives
  /// enemy_ship).
  static void SendDeath(int enemyLevel, std::string_view enemyTypeName);
  /// "kill" with the enemy's level and its enemy type name as spelled ("EnemyShip").
  static void SendKill(int enemyLevel, std::string_view enemyTypeName);
  /// "chest_pickup" with the chest's gold (0 when the cover opens) and an empty text.
  static void SendChestPickup(int gold);
  /// "exchange" with the barrels exchanged and an empty text.
  static void SendExchange(int barrels);

  // --- items ---
  /// Vorlane::trackItem with the building type's name, "_" and the new level ("Shipyard_2").
  static void SendBuildingItem(BuildingType type, int newLevel);

  // --- direct facade events (their owners call Vorlane::trackEvent with these names) ---
  /// Ship stat levels: the new value alone (health, guns) or with the island number (others).
  static constexpr std::string_view kShipHealthLevelChanged = "ship_health_level_changed";
  static constexpr std::string_view kShipGunsLevelChanged = "ship_guns_level_changed";
  static constexpr std::string_view kShipSpeedLevelChanged = "ship_speed_level_changed";
  static constexpr std::string_view kShipDamageLevelChanged = "ship_damage_level_changed";
  static constexpr std::string_view kShipHoldLevelChanged = "ship_hold_level_changed";
  static constexpr std::string_view kShipExperienceLevelChanged = "ship_experience_level_changed";
  static constexpr std::string_view kShipUpgradesCountChanged = "ship_upgrades_count_changed";
  /// Academy buff levels: the new level and the island number.
  static constexpr std::string_view kBuffIntimidation = "buff_intimidation_level_key";
  static constexpr std::string_view kBuffSpawnReduce = "buff_spawn_reguce_level_key";
  static constexpr std::string_view kBuffLuck = "buff_luck_level_key";
  static constexpr std::string_view kBuffCritChance = "buff_crit_chance_level_key";
  static constexpr std::string_view kBuffCrit = "buff_crit_level_key";
  /// Mission panel click target (with the mission tag as the screen).
  static constexpr std::string_view kFindMissionTarget = "find_mission_target";
};

}  // namespace game
