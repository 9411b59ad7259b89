/*
 * Ties the record's members to their names in two ways. Fields hands each member to a visitor,
 * texts and numbers alike, while TextFieldNamed looks up the text members alone at run time. The
 * two lists are separate, so a new text field has to be added to both to be visited and also found
 * by name.
 */
#include "game/publisher/VorlaneGameConfig.h"

namespace game {

// The quoted names are the keys the visitor sees, so changing a spelling here, even an odd one,
// stops existing JSON from matching its field.
void VorlaneGameConfig::Fields(engine::FieldVisitor& v) {
  v.Field("islandConfigData", islandConfigData);
  v.Field("shipProgressConfigData", shipProgressConfigData);
  v.Field("orderIslandConfigData", orderIslandConfigData);
  v.Field("characterSkillsConfigData", characterSkillsConfigData);
  v.Field("charactersConfigData", charactersConfigData);
  v.Field("bankChestConfigData", bankChestConfigData);
  v.Field("MissionsIsland_0", MissionsIsland_0);
  v.Field("MissionsIsland_1", MissionsIsland_1);
  v.Field("MissionsIsland_2", MissionsIsland_2);
  v.Field("MissionsIsland_3", MissionsIsland_3);
  v.Field("MissionsIsland_4", MissionsIsland_4);
  v.Field("MissionsIsland_5", MissionsIsland_5);
  v.Field("MissionsIsland_6", MissionsIsland_6);
  v.Field("MissionsIsland_7", MissionsIsland_7);
  v.Field("isForceMissionPopupToggle", isForceMissionPopupToggle);
  v.Field("isAutoMapTransition", isAutoMapTransition);
  v.Field("chanceChestPremium", chanceChestPremium);
  v.Field("frequencyInterAdsInstedRewarded", frequencyInterAdsInstedRewarded);
  v.Field("rumOfferMaxValue", rumOfferMaxValue);
}

const std::string* VorlaneGameConfig::TextFieldNamed(std::string_view name) const {
  struct Entry {
    std::string_view name;
    const std::string VorlaneGameConfig::*member;
  };
  // Member pointers belong to the class and not to one object, so a single static table serves
  // every instance.
  static constexpr Entry kTexts[] = {
      {"islandConfigData", &VorlaneGameConfig::islandConfigData},
      {"shipProgressConfigData", &VorlaneGameConfig::shipProgressConfigData},
      {"orderIslandConfigData", &VorlaneGameConfig::orderIslandConfigData},
      {"characterSkillsConfigData", &VorlaneGameConfig::characterSkillsConfigData},
      {"charactersConfigData", &VorlaneGameConfig::charactersConfigData},
      {"bankChestConfigData", &VorlaneGameConfig::bankChestConfigData},
      {"MissionsIsland_0", &VorlaneGameConfig::MissionsIsland_0},
      {"MissionsIsland_1", &VorlaneGameConfig::MissionsIsland_1},
      {"MissionsIsland_2", &VorlaneGameConfig::MissionsIsland_2},
      {"MissionsIsland_3", &VorlaneGameConfig::MissionsIsland_3},
      {"MissionsIsland_4", &VorlaneGameConfig::MissionsIsland_4},
      {"MissionsIsland_5", &VorlaneGameConfig::MissionsIsland_5},
      {"MissionsIsland_6", &VorlaneGameConfig::MissionsIsland_6},
      {"MissionsIsland_7", &VorlaneGameConfig::MissionsIsland_7},
  };
  // The match is exact and case-sensitive: "MissionsIsland_7" gives that member's address,
  // "MissionsIsland_8" falls through to nullptr. The result points into this object and must not
  // outlive it.
  for (const Entry& entry : kTexts)
    if (entry.name == name) return &(this->*entry.member);
  return nullptr;
}

}  // namespace game
