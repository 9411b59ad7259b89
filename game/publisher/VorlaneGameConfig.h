#pragma once
// The game's own record inside the publisher's remote configuration. The kit fills it; the game
// reads it field by field through Vorlane::gameConfig() whenever it needs a value.

#include <string>
#include <string_view>

#include "engine/content/FieldVisitor.h"

namespace game {

/// Remote values with their built-in defaults. Empty JSON texts leave the tables built-in.
struct VorlaneGameConfig {
  std::string islandConfigData;
  std::string shipProgressConfigData;
  std::string orderIslandConfigData;
  std::string characterSkillsConfigData;
  std::string charactersConfigData;
  std::string bankChestConfigData;
  std::string MissionsIsland_0;
  std::string MissionsIsland_1;
  std::string MissionsIsland_2;
  std::string MissionsIsland_3;
  std::string MissionsIsland_4;
  std::string MissionsIsland_5;
  std::string MissionsIsland_6;
  std::string MissionsIsland_7;
  /// 1 makes the missions panel open by itself on the first islands.
  int isForceMissionPopupToggle = 1;
  /// 1 sails on to the next island by itself, 0 leaves it to the player on the sea map.
  int isAutoMapTransition = 1;
  /// Chance of the advert-paid coin chest.
  int chanceChestPremium = 0;
  /// How often a rewarded request is served by an interstitial (0: never).
  int frequencyInterAdsInstedRewarded = 0;
  /// Most rum the free rum offer gives.
  int rumOfferMaxValue = 5;

  /// Visits every field under its own name (JSON reading and writing).
  void Fields(engine::FieldVisitor& v);

  /// The text field with exactly this name ("MissionsIsland_3"), or nullptr when there is none
  /// (number fields are not text and give nullptr too).
  const std::string* TextFieldNamed(std::string_view name) const;
};

}  // namespace game
