/*
 * Gives each report its event name and argument order, then hands it on. Senders that take a tag
 * go through IslandTagEvent, the plain ones through ContextEvent; both add a fresh ship context
 * and pass to AnalyticsWrap, which also logs a debug line. SendBuildingItem is the exception: it
 * calls Vorlane directly, with neither context nor debug line.
 */
#include "game/analytics/AnalyticsEvents.h"

#include <string>

#include "game/analytics/AnalyticsContextCreator.h"
#include "game/analytics/AnalyticsWrap.h"
#include "game/core/StringExtensions.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

// The returned views point at string literals, so they stay valid after the call.
std::string_view Mode(bool automatic) {
  return automatic ? "auto" : "manual";
}

void IslandTagEvent(std::string_view name, std::string_view islandTag, std::string_view text) {
  AnalyticsWrap::SendTagEvent(name, islandTag, 0, 0, text, AnalyticsContextCreator::ShipContext());
}

void ContextEvent(std::string_view name, int number, std::string_view text) {
  AnalyticsWrap::SendEvent(name, number, 0, text, AnalyticsContextCreator::ShipContext());
}

}  // namespace

void AnalyticsEvents::SendSeaStarted(std::string_view islandTag, bool automatic) {
  IslandTagEvent(kSeaStarted, islandTag, Mode(automatic));
}

void AnalyticsEvents::SendSeaFinished(std::string_view islandTag, bool automatic) {
  IslandTagEvent(kSeaFinished, islandTag, Mode(automatic));
}

void AnalyticsEvents::SendMapOpened(std::string_view islandTag, bool automatic) {
  IslandTagEvent(kMapOpened, islandTag, Mode(automatic));
}

void AnalyticsEvents::SendAllQuestsDone(std::string_view islandTag) {
  IslandTagEvent(kAllQuestsDone, islandTag, "");
}

void AnalyticsEvents::SendEnterButtonPressed(std::string_view islandTag) {
  IslandTagEvent(kEnterButtonPressed, islandTag, "");
}

void AnalyticsEvents::SendRewardedInterstitial(std::string_view rewardedPlacement) {
  IslandTagEvent(kRewardedInterstitial, "", rewardedPlacement);
}

std::string_view AnalyticsEvents::BuildingAnalyticsName(BuildingType type) {
  switch (type) {
    case BuildingType::Academy:
      return "academy";
    case BuildingType::Brothel:
      return "brothel";
    case BuildingType::Lighthouse:
      return "lighthouse";
    case BuildingType::Shipyard:
      return "shipyard";
    default:
      return {};
  }
}

void AnalyticsEvents::SendBuild(BuildingType type, int levelBefore) {
  const std::string_view name = BuildingAnalyticsName(type);
  // An empty name marks a building kind that is not reported, so a new kind stays silent here
  // until BuildingAnalyticsName gets a case for it.
  if (name.empty()) return;
  // The level goes out twice, as the number and inside the text: a shipyard at level 1 gives 1 and
  // "shipyard_1".
  ContextEvent(kBuild, levelBefore, std::string(name) + "_" + std::to_string(levelBefore));
}

void AnalyticsEvents::SendUpgrade(int newLevel, std::string_view parameter) {
  ContextEvent(kUprade, newLevel, parameter);
}

void AnalyticsEvents::SendLevel(int newShipLevel) {
  ContextEvent(kLevel, newShipLevel, "");
}

void AnalyticsEvents::SendDeath(int enemyLevel, std::string_view enemyTypeName) {
  ContextEvent(kDeath, enemyLevel, StringExtensions::ToSnakeCase(enemyTypeName));
}

void AnalyticsEvents::SendKill(int enemyLevel, std::string_view enemyTypeName) {
  ContextEvent(kKill, enemyLevel, enemyTypeName);
}

void AnalyticsEvents::SendChestPickup(int gold) {
  ContextEvent(kChestPickup, gold, "");
}

void AnalyticsEvents::SendExchange(int barrels) {
  ContextEvent(kExchange, barrels, "");
}

void AnalyticsEvents::SendBuildingItem(BuildingType type, int newLevel) {
  // Uses the enumeration's own spelling and the level reached, unlike SendBuild: going from level
  // 1 to 2 gives "Shipyard_2" here and "shipyard_1" there. Kinds without an analytics name are
  // tracked too.
  Vorlane::trackItem(std::string(engine::EnumToName(type)) + "_" + std::to_string(newLevel));
}

}  // namespace game
