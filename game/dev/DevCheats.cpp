/*
 * Carries out the developer menu's changes to ship, buildings, missions, timers, islands and
 * adverts. Most cheats follow one pattern: clamp or check the request, write the stored value,
 * then have the live objects catch up through their own methods or a scene reload. The order
 * matters, because those later steps work from what has been stored. The helpers in the unnamed
 * namespaces find the tables and objects to work on, and missing ones are mostly answered with a
 * null, an empty value or false.
 */
#include "game/dev/DevCheats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/DateTime.h"
#include "game/buildings/BuildingAcademy.h"
#include "game/buildings/BuildingBase.h"
#include "game/buildings/BuildingBrothel.h"
#include "game/buildings/BuildingLighthouse.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/buildings/CloudPrice.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/enemies/TypeEnemies.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/islands/SceneTransition.h"
#include "game/loot/ChestPoint.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionConditionBase.h"
#include "game/missions/MissionsManager.h"
#include "game/offers/GiftPopup.h"
#include "game/offers/RumAdsOffer.h"
#include "game/offers/ShipUpdrageCoinsOffer.h"
#include "game/publisher/LocalKit.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/Farming.h"
#include "game/ship/IntStats.h"
#include "game/ship/ShipProgressConfig.h"
#include "game/ship/ShipStatsHolder.h"

namespace game {
namespace {

const ShipProgressConfig& ShipTable(engine::Scene& scene) {
  // A shipyard in the scene decides which table counts; the default table serves only islands
  // without one.
  if (auto* shipyard = scene.FindObjectOfType<BuildingShipyard>(true))
    return shipyard->ProgressConfig();
  return *TableLoader::Load<ShipProgressConfig>(ShipProgressConfig::kDefaultName);
}

// Experience of every row bought above the first, as the shipyard pays it out one purchase at
// a time.
int EarnedExperience(const ShipProgressConfig& table, CellType stat, int level) {
  int sum = 0;
  // Row 0 is the starting row and was never bought, so level 3 adds up rows 1, 2 and 3, and level
  // 0 gives 0. A row missing from the table adds nothing.
  for (int row = 1; row <= level; ++row)
    if (const IntStats* stats = BuildingShipyard::Row(table, stat, row)) sum += stats->Experience;
  return sum;
}

engine::GameObject* PlayerShip(engine::Scene& scene) {
  // The registered character comes first; failing that, the object carrying the Farming component
  // is taken as the ship. The result is null when neither exists.
  if (GameData* data = GameData::Instance())
    if (engine::GameObject* ship = data->character.Get()) return ship;
  auto* hold = scene.FindObjectOfType<Farming>(true);
  return hold ? &hold->gameObject() : nullptr;
}

int LastIndex(size_t count) {
  // An empty table gives -1, which BuildingMaxLevel raises to 0.
  return static_cast<int>(count) - 1;
}

// The level at which the building's IsLastLevel holds: one below the number of its rows.
int LastLevelOf(const BuildingBase& building) {
  // These four kinds keep their rows in settings lists of their own, so the concrete type has to
  // be found first. Other buildings are measured by their visuals: four entries mean last level 3.
  if (auto* shipyard = dynamic_cast<const BuildingShipyard*>(&building))
    return LastIndex(shipyard->shipyardSettings.size());
  if (auto* lighthouse = dynamic_cast<const BuildingLighthouse*>(&building))
    return LastIndex(lighthouse->lightHouseSettings.size());
  if (auto* brothel = dynamic_cast<const BuildingBrothel*>(&building))
    return LastIndex(brothel->brothelSettings.size());
  if (auto* academy = dynamic_cast<const BuildingAcademy*>(&building))
    return LastIndex(academy->Config().academyUpgradeSettings.size());
  return LastIndex(building.visualsByLevel.size());
}

// One level up as the panel's button gives it, without the barrels.
void UpgradeOnce(BuildingBase& building) {
  building.UpgradeBase();
  building.UpgradeCustom();
  if (Farming* hold = building.farming.Get()) hold->CheckProperty();
  if (CloudPrice* cloud = building.cloud.Get())
    if (engine::GameObject* barrels = cloud->barrel.Get())
      barrels->SetActive(building.BuildingLevel() == 0);
}

OrderIslandConfig* Order() {
  // The running transition's table is preferred over the loaded default. Callers check the result
  // for null.
  if (SceneTransition* transition = SceneTransition::Instance()) return &transition->OrderConfig();
  return TableLoader::Load<OrderIslandConfig>(OrderIslandConfig::kDefaultName).get();
}

}  // namespace

// ----------------------------------------------------------------------------- ship

int DevCheats::ShipStatLevel(CellType stat) {
  return BuildingShipyard::StoredLevel(stat);
}

int DevCheats::ShipStatMaxLevel(CellType stat) const {
  const ShipProgressConfig& table = ShipTable(runtime_.GetScene());
  // Counts upwards until the first missing row: with rows 1 to 4 present the result is 4. A gap in
  // the table would end the count there, and row 0 is not checked.
  int level = 0;
  while (BuildingShipyard::Row(table, stat, level + 1)) ++level;
  return level;
}

int DevCheats::SetShipStatLevel(CellType stat, int level) {
  level = std::clamp(level, 0, ShipStatMaxLevel(stat));
  engine::Scene& scene = runtime_.GetScene();
  const ShipProgressConfig& table = ShipTable(scene);
  ShipStatsHolder stats = GameData::ShipStats();
  // Has to come before the loop below, which reads the stored levels back, this one included.
  BuildingShipyard::StoreLevel(stats, stat, level);
  int experience = 0;
  int upgrades = 0;
  // Both totals are rebuilt from the five stored levels instead of being adjusted by a difference,
  // so lowering a stat works like raising it. Levels 2, 0, 1, 0, 0 give an upgrade count of 3.
  for (CellType each : kShipStats) {
    const int stored = ShipStatLevel(each);
    experience += EarnedExperience(table, each, stored);
    upgrades += stored;
  }
  stats.SetExperience(experience);
  stats.SetUpgradesCount(upgrades);
  // A live shipyard handles the follow-up itself. Without one, the branch below applies the stats
  // directly and raises the event by hand, even if no ship was found, so listeners still hear of
  // the change.
  if (auto* shipyard = scene.FindObjectOfType<BuildingShipyard>()) {
    shipyard->HandleUpgrade();
  } else {
    if (engine::GameObject* ship = PlayerShip(scene))
      BuildingShipyard::ApplyShipStats(*ship, table);
    BuildingShipyard::upgradeShip.Raise();
  }
  return level;
}

// ----------------------------------------------------------------------------- buildings

BuildingBase* DevCheats::Building(BuildingType type) const {
  for (BuildingBase* building : runtime_.GetScene().FindObjectsOfType<BuildingBase>(true))
    if (building->buildingType == type) return building;
  return nullptr;
}

int DevCheats::BuildingLevel(BuildingType type) {
  return GameData::GetBuildingLevel(type);
}

int DevCheats::BuildingMaxLevel(BuildingType type) const {
  const BuildingBase* building = Building(type);
  // Raised to at least 0 so that a building without rows is not mistaken for a missing one, which
  // gives -1.
  return building ? std::max(0, LastLevelOf(*building)) : -1;
}

LevelChange DevCheats::SetBuildingLevel(BuildingType type, int level) {
  BuildingBase* building = Building(type);
  if (!building) return LevelChange::None;
  // The null check above matters here too: for a missing building the upper bound would be -1, and
  // std::clamp is undefined when the upper bound lies below the lower.
  level = std::clamp(level, 0, BuildingMaxLevel(type));
  const int current = building->BuildingLevel();
  if (level == current) return LevelChange::None;
  if (level > current) {
    // Going from level 1 to 3 runs the upgrade twice, for steps 1 and 2, so the effects of each
    // intermediate level take place.
    for (int step = current; step < level; ++step) UpgradeOnce(*building);
    return LevelChange::Upgraded;
  }
  // A building has no steps that take a level back: the island is rebuilt from the store.
  building->SetBuildingLevel(level);
  // Comes after the lower level is stored, since the reloaded scene takes its state from there.
  SceneTransition::LoadIslandScene(runtime_.ActiveSceneNumber());
  return LevelChange::Reloaded;
}

// ----------------------------------------------------------------------------- missions

namespace {

MissionConditionBase* LiveCondition() {
  // The manager, the mission and its condition may each be absent; the result is then null, which
  // both callers treat as no live mission.
  MissionsManager* manager = MissionsManager::Instance();
  Mission* mission = manager ? manager->GetCurrentMission() : nullptr;
  return mission ? mission->condition.Get() : nullptr;
}

}  // namespace

std::string DevCheats::LiveMissionText() const {
  const MissionConditionBase* condition = LiveCondition();
  if (!condition) return {};
  // A condition at 3 of 10 ends in " 3/10" after its description.
  return condition->Description() + " " + std::to_string(condition->CurrentProgress()) + "/" +
         std::to_string(condition->Target());
}

bool DevCheats::CompleteLiveMission() {
  MissionConditionBase* condition = LiveCondition();
  if (!condition || condition->IsFinished()) return false;
  // The progress is written directly, so the change handler has to be called by hand afterwards.
  // The return value asks the condition again rather than assuming that reaching the target
  // finished it.
  condition->currentProgress = condition->Target();
  condition->OnCurrentProgressChanged();
  return condition->IsFinished();
}

// ----------------------------------------------------------------------------- timers

SkippedTimers DevCheats::SkipAllTimers() {
  engine::Scene& scene = runtime_.GetScene();
  // Counts only what was really waiting or short, although stored moments are cleared more widely.
  // Chests and enemy points follow the same steps: clear the stored time, zero the live timer,
  // then reset those that wait.
  SkippedTimers skipped;
  // The stored moments go back to "never", which every point reads as a wait long over.
  for (ChestPoint* point : scene.FindObjectsOfType<ChestPoint>(true)) {
    GameData::SetTime(point->PointId(), engine::DateTime::MinValue());
    point->timer = 0.0f;
    // Asked only after the stored time and the timer have been cleared; a point that is not
    // waiting keeps the cleared time but is not counted.
    if (point->IsWaiting()) {
      point->ResetTimer();
      ++skipped.chests;
    }
  }
  for (TypeEnemies* point : scene.FindObjectsOfType<TypeEnemies>(true)) {
    GameData::SetTime(point->SpawnId(), engine::DateTime::MinValue());
    point->timer = 0.0f;
    if (point->IsWaiting()) {
      point->ResetTimer();
      ++skipped.enemies;
    }
  }
  for (BuildingBrothel* brothel : scene.FindObjectsOfType<BuildingBrothel>(true)) {
    // nearbyint follows the current rounding mode, by default to the nearest whole number with
    // halves going to the even one: 100.5 gives 100.
    const int full = static_cast<int>(std::nearbyint(brothel->Capacity()));
    // An unbuilt brothel, at level 0, earns nothing here, and one already at capacity is neither
    // changed nor counted.
    if (brothel->BuildingLevel() < 1 || brothel->CurrentGoldCoun() >= full) continue;
    brothel->UpdateEarnedCoins(full);
    ++skipped.brothels;
  }
  // The rum stock lives in the store; the crew screen's panel redraws when it is there.
  if (GameData::AllowCountWatchAdsFreeRum() < RumAdsOffer::maxCount()) {
    GameData::SetAllowCountWatchAdsFreeRum(RumAdsOffer::maxCount());
    // Adds one however many rums were missing, so a stock going from 1 to 3 still counts as a
    // single timer.
    ++skipped.rumOffers;
  }
  for (RumAdsOffer* offer : scene.FindObjectsOfType<RumAdsOffer>(true)) {
    // Done for each panel found, even if the stock was already full, so the timer and the number
    // shown agree with the store.
    offer->timer = offer->startTotalSeconds;
    offer->UpdateCountValue();
  }
  // Written outside the loop so that the cooldown is cleared in the preferences even when no offer
  // object is in the scene.
  runtime_.Prefs().SetString(ShipUpdrageCoinsOffer::kLastOpenKey, "0");
  for (ShipUpdrageCoinsOffer* offer : scene.FindObjectsOfType<ShipUpdrageCoinsOffer>(true)) {
    if (offer->state != StateTimer::Timer) continue;
    offer->lastOpen = 0;
    // Run after lastOpen is cleared, so the offer works out its state from the new value at once.
    offer->TimerUpdate();
    ++skipped.coinChests;
  }
  for (GiftPopup* gift : scene.FindObjectsOfType<GiftPopup>(true)) {
    if (gift->state != StateGift::Closed) continue;
    // The wait for the next gift and the opening cooldowns count as over: it shows at the next
    // physics step.
    gift->currentAppearTimer = static_cast<float>(gift->showTime);
    // The largest finite float is not below any finite cooldown, so the configured lengths need
    // not be known here.
    gift->currentFirstStartCooldown = std::numeric_limits<float>::max();
    gift->currentInitalCooldown = std::numeric_limits<float>::max();
    ++skipped.gifts;
  }
  return skipped;
}

// ----------------------------------------------------------------------------- islands

int DevCheats::IslandCount() const {
  OrderIslandConfig* order = Order();
  return order ? order->TotalIslands() : 0;
}

std::string DevCheats::IslandTag(int islandNumber) const {
  OrderIslandConfig* order = Order();
  // Valid numbers run from 0 to one below the total; with 10 islands, 9 has a tag and 10 gives an
  // empty string.
  if (!order || islandNumber < 0 || islandNumber >= order->TotalIslands()) return {};
  return order->TagOfIsland(islandNumber);
}

bool DevCheats::JumpToIsland(int islandNumber) {
  SceneTransition* transition = SceneTransition::Instance();
  // An empty order table is refused here, which keeps the upper bound of the clamp below from
  // falling under 0. With 10 islands a request for 12 becomes 9.
  if (!transition || !transition->IsReady() || IslandCount() < 1) return false;
  islandNumber = std::clamp(islandNumber, 0, IslandCount() - 1);
  // The island is played from its first mission, as on a first visit.
  const int scene = transition->OrderConfig().GetOrderIsland(islandNumber);
  // Mission progress is stored under the scene number from the order table, not under the island
  // number. Both values are written before the jump, so they are in place when the scene loads.
  GameData::SetCurrentMission(scene, 0);
  GameData::SetMissionConditionProgress(scene, 0);
  return transition->JumpToIsland(islandNumber);
}

// ----------------------------------------------------------------------------- adverts

std::optional<AdvertOutcome> DevCheats::CurrentAdvertOutcome() {
  LocalKit* kit = Vorlane::KitAs<LocalKit>();
  if (!kit) return std::nullopt;
  const LocalKitSettings& settings = kit->Settings();
  // Availability is tested first, so an unavailable advert is reported as such whatever
  // advertsWatched holds.
  if (!settings.advertsAvailable) return AdvertOutcome::Unavailable;
  return settings.advertsWatched ? AdvertOutcome::Watched : AdvertOutcome::Skipped;
}

bool DevCheats::SetAdvertOutcome(AdvertOutcome outcome) {
  LocalKit* kit = Vorlane::KitAs<LocalKit>();
  if (!kit) return false;
  LocalKitSettings& settings = kit->Settings();
  // Packs the outcome into two flags: Watched sets both, Skipped leaves only advertsAvailable set,
  // and Unavailable clears both. CurrentAdvertOutcome reads them back in the same way.
  settings.advertsAvailable = outcome != AdvertOutcome::Unavailable;
  settings.advertsWatched = outcome == AdvertOutcome::Watched;
  return true;
}

std::string_view DevCheats::OutcomeName(AdvertOutcome outcome) {
  switch (outcome) {
    case AdvertOutcome::Watched:
      return "watched";
    case AdvertOutcome::Skipped:
      return "skipped";
    case AdvertOutcome::Unavailable:
      return "unavailable";
  }
  // Reached only by a value outside the three enumerators, which gets an empty name.
  return {};
}

}  // namespace game
