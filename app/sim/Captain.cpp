/*
 * Plays island after island by choosing errands at the buildings and leaving the fighting and
 * looting to the Bot. Each frame AfterFrame checks whether the island's missions are done, and if
 * not lets RunErrand pick an errand, set the Bot's destination and call Act once the building's
 * window shows. Choosing asks MissionErrand first and SpareErrand second, and the first tells the
 * second what to save. Wallet and building events, together with the Bot's counters, feed the
 * figures of the current island, the last entry of islands_. These end up in a report line per
 * island and, if wanted, in a timeline of comma-separated rows.
 */
#include "app/sim/Captain.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/sim/Bot.h"
#include "app/sim/StateSnapshot.h"
#include "app/sim/WindowPress.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/buildings/AcademyBuffsConfig.h"
#include "game/buildings/AcademyPopup.h"
#include "game/buildings/AcademyPopupCell.h"
#include "game/buildings/BoardShipPopupCell.h"
#include "game/buildings/BoardUpgradeShipPopup.h"
#include "game/buildings/BrothelWindow.h"
#include "game/buildings/BuildingAcademy.h"
#include "game/buildings/BuildingBrothel.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/buildings/BuildingUI.h"
#include "game/buildings/ExchangeWindow.h"
#include "game/buildings/IEnterBuildingPlaceholders.h"
#include "game/core/Currency.h"
#include "game/core/GameData.h"
#include "game/core/ShipBuffsStatsHolder.h"
#include "game/core/Wallet.h"
#include "game/islands/MapPopupContent.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/islands/SceneTransition.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionConditionBuild.h"
#include "game/missions/MissionConditionExchangeBarrels.h"
#include "game/missions/MissionConditionKill.h"
#include "game/missions/MissionConditionUpgradeShip.h"
#include "game/missions/MissionConditionsBrothelCapacity.h"
#include "game/missions/MissionConditionsBrothelIncome.h"
#include "game/missions/MissionsManager.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/Farming.h"
#include "game/ship/IntStats.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {

using game::BuildingType;
using game::CellType;
using game::Currency;

// The order is a preference: SpareErrand takes the first building in it that the barrels can pay
// for, so a later one has to wait while an earlier one is affordable.
constexpr BuildingType kBuildOrder[] = {BuildingType::Shipyard, BuildingType::Marketplace,
                                        BuildingType::Lighthouse, BuildingType::Brothel,
                                        BuildingType::Academy};
// What a stat is worth to the bot against its price: damage and health decide the fights, the
// hold sets the trips home, speed matters least.
struct StatWeight {
  // The price is divided by the weight and the lowest result wins, so a weight of 0.5 makes a stat
  // count as twice as dear.
  CellType stat;
  float weight;
};
constexpr StatWeight kStatWeights[] = {{CellType::Damage, 1.0f},
                                       {CellType::Health, 1.0f},
                                       {CellType::Guns, 0.8f},
                                       {CellType::Hold, 0.6f},
                                       {CellType::Speed, 0.5f}};
constexpr game::BuffType kBuffOrder[] = {game::BuffType::CritChance, game::BuffType::Luck,
                                         game::BuffType::Intimidation, game::BuffType::SpawnReduce};

// Without a wallet every currency counts as 0, so nothing with a price above zero looks
// affordable.
int Count(Currency currency) {
  const game::Wallet* wallet = game::Wallet::Instance();
  return wallet ? wallet->GetCount(currency) : 0;
}

// Null both when the building is missing and when the object found is of another class.
template <class T>
T* BuildingAs(BuildingType type) {
  game::BuildingBase* building = BuildingOf(type);
  return building ? dynamic_cast<T*>(building) : nullptr;
}

int Level(BuildingType type) {
  return game::GameData::GetBuildingLevel(type);
}

// The barrels the next level costs; nullopt at the last level or without the building.
std::optional<int> BuildPrice(BuildingType type) {
  // An empty result means that there is nothing to build here, which callers treat differently
  // from a price that is too high: a kill mission looks only at whether the lighthouse has a price
  // at all.
  game::BuildingBase* building = BuildingOf(type);
  if (!building || building->IsLastLevel()) return std::nullopt;
  // Only the lighthouse's panel serves levels past the first.
  if (type != BuildingType::Lighthouse && building->BuildingLevel() >= 1) return std::nullopt;
  game::BuildingUI* panel = building->buildingUI.Get();
  return panel ? std::optional<int>(panel->buildPrice) : std::nullopt;
}

std::optional<int> StatPrice(CellType stat) {
  auto* shipyard = BuildingAs<game::BuildingShipyard>(BuildingType::Shipyard);
  // No stat has a price until the shipyard stands, since its popup is where stats are bought.
  if (!shipyard || Level(BuildingType::Shipyard) < 1) return std::nullopt;
  // The price sits in the row of the level to be reached: with level 2 stored, row 3 is read. No
  // such row means that the stat has no further level to buy.
  const game::IntStats* next = game::BuildingShipyard::Row(
      shipyard->ProgressConfig(), stat, game::BuildingShipyard::StoredLevel(stat) + 1);
  return next ? std::optional<int>(next->Price) : std::nullopt;
}

std::optional<int> BrothelPrice(bool income) {
  auto* brothel = BuildingAs<game::BuildingBrothel>(BuildingType::Brothel);
  if (!brothel || Level(BuildingType::Brothel) < 1) return std::nullopt;
  const int level =
      income ? game::GameData::BrothelIncomeLevel() : game::GameData::BrothelCapacityLevel();
  // Income and capacity have separate levels and separate last levels, so one can be finished
  // while the other still has a price.
  const int last = income ? brothel->IncomeLastLevel() : brothel->CapasityLastLevel();
  if (level >= last) return std::nullopt;
  return income ? brothel->IncomePrice() : brothel->CapacityPrice();
}

std::optional<int> BuffPrice(game::BuffType type) {
  auto* academy = BuildingAs<game::BuildingAcademy>(BuildingType::Academy);
  if (!academy || Level(BuildingType::Academy) < 1) return std::nullopt;
  // The levels are loaded anew on each call, so a buff bought on the previous errand is already
  // counted. A negative level gives no price.
  game::ShipBuffsStatsHolder levels;
  if (levels[type] < 0) return std::nullopt;
  const game::FloatStats* next = academy->Config().GetBuffByLevel(type, levels[type] + 1);
  return next ? std::optional<int>(next->Price) : std::nullopt;
}

// Maps a stat to its cell in the popup; a stat without a cell gives null, and Act then presses
// nothing and reports a failed purchase.
game::BoardShipPopupCell* CellOf(game::BoardUpgradeShipPopup& popup, CellType stat) {
  switch (stat) {
    case CellType::Damage:
      return popup.damageCell.Get();
    case CellType::Guns:
      return popup.gunsCell.Get();
    case CellType::Speed:
      return popup.speedCell.Get();
    case CellType::Health:
      return popup.healthCell.Get();
    case CellType::Hold:
      return popup.holdCell.Get();
    default:
      return nullptr;
  }
}

game::AcademyPopupCell* CellOf(game::AcademyPopup& popup, game::BuffType buff) {
  switch (buff) {
    case game::BuffType::CritChance:
      return popup.critChanceCell.Get();
    case game::BuffType::Luck:
      return popup.luckCell.Get();
    case game::BuffType::Intimidation:
      return popup.intimidationCell.Get();
    case game::BuffType::SpawnReduce:
      return popup.spawnReduceCell.Get();
    default:
      return nullptr;
  }
}

}  // namespace

Captain::Captain(engine::Runtime& runtime, Bot& bot, int untilIsland,
                 std::function<void(const std::string&)> report)
    : runtime_(runtime), bot_(bot), untilIsland_(untilIsland), report_(std::move(report)) {
  // Gold counts only between BeginIsland and EndIsland, so what comes in during the trip belongs
  // to no island.
  earned_ = engine::Subscription(game::Wallet::OnCurrencyIncreased, [this](Currency c, int n) {
    if (c == Currency::Gold && onIsland_ && !islands_.empty()) islands_.back().goldEarned += n;
  });
  // Gold and black marks leaving the wallet mark a purchase. Spent barrels do not, because selling
  // them at the marketplace is no purchase; buildings, which are paid in barrels, are noted by the
  // subscription below.
  spent_ = engine::Subscription(game::Wallet::OnCurrencyDecreased, [this](Currency c, int n) {
    if (!onIsland_ || islands_.empty()) return;
    if (c == Currency::Gold) islands_.back().goldSpent += n;
    if (c == Currency::Gold || c == Currency::BlackMark) NotePurchase();
  });
  built_ = engine::Subscription(game::BuildingBase::OnBuildingUpgrade,
                                [this](BuildingType) { NotePurchase(); });
}

Captain::~Captain() = default;

float Captain::Now() const {
  return runtime_.Clock().Time();
}

// The stream is kept as a plain pointer and must outlive the writing; null turns the timeline off.
// The sixteen columns named here must stay in the order of WriteRow's values.
void Captain::WriteTimeline(std::ostream* out, float everySeconds) {
  timeline_ = out;
  timelineEvery_ = everySeconds;
  if (timeline_)
    *timeline_ << "time,island,island_time,gold,barrels,black_marks,ship_level,damage,guns,speed,"
                  "health,hold,mission,kills,deaths,since_purchase\n";
}

// Keeps the longest gap between purchases, the first one measured from arrival. Arriving at 0 and
// buying at 60 and 100 gives gaps of 60 and 40, so 60 stays.
void Captain::NotePurchase() {
  if (islands_.empty()) return;
  const float now = Now();
  IslandFigures& figures = islands_.back();
  figures.longestWait = std::max(figures.longestWait, now - lastPurchase_);
  lastPurchase_ = now;
}

void Captain::AfterFrame() {
  // While the scene is changing, or once the run is finished, no errand is chosen and no figure is
  // touched. The Bot still gets its step unless the run is finished.
  game::SceneTransition* transition = game::SceneTransition::Instance();
  if (finished_ || !transition || !transition->IsReady() || !game::GameData::Instance()) {
    // When map pages do not turn by themselves, each page that wants its move button pressed is
    // moved on here, but only on a trip that SailOn started.
    if (sailing_ && game::Vorlane::gameConfig().isAutoMapTransition == 0) {
      pages_.clear();
      runtime_.GetScene().FindObjectsOfType(pages_, true);
      for (game::MapPopupContent* page : pages_)
        if (page->IsMoveButtonWanted()) page->TransitionToNextIsland();
    }
    // The old destination belongs to a building of the island being left, so it must not steer the
    // ship any longer.
    bot_.SetErrand(std::nullopt);
    if (!finished_) bot_.AfterFrame();
    return;
  }
  // Runs on the first ready frame of an island. The comparison of numbers also catches an island
  // that changed without EndIsland.
  if (!onIsland_ || island_ != game::GameData::IslandNumber()) BeginIsland();
  if (timeline_ && Now() >= nextRow_) WriteRow();

  game::MissionsManager* missions = game::MissionsManager::Instance();
  if (missions && missions->IsAvailableNextIsland()) {
    // The figures are closed before leaving, while the levels and missions they read are still
    // those of this island.
    EndIsland();
    // The limit itself is not played: with untilIsland_ at 3 the run finishes after island 2,
    // because 2 + 1 reaches 3. The number of islands in the order ends it in the same way.
    if (island_ + 1 >= untilIsland_ || island_ + 1 >= transition->OrderConfig().TotalIslands()) {
      finished_ = true;
      return;
    }
    SailOn();
    return;
  }
  // The errand is settled before the Bot's step, so the Bot steers by this frame's destination
  // instead of the last one.
  if (!RunErrand()) bot_.SetErrand(std::nullopt);
  bot_.AfterFrame();
}

void Captain::BeginIsland() {
  onIsland_ = true;
  sailing_ = false;
  island_ = game::GameData::IslandNumber();
  islandStart_ = Now();
  // Arrival starts the first wait for a purchase, so time spent sailing between islands does not
  // count as waiting.
  lastPurchase_ = islandStart_;
  // The Bot counts over the whole run. Keeping its totals from the start of the island lets
  // FillFigures report the difference: 45 kills now against 30 at arrival are 15 here.
  killsAtStart_ = bot_.Kills();
  deathsAtStart_ = bot_.Sinkings();
  errand_ = {};
  IslandFigures figures;
  figures.island = island_;
  islands_.push_back(figures);
  if (report_) report_("arrived on island " + std::to_string(island_));
}

void Captain::FillFigures() {
  if (!onIsland_ || islands_.empty()) return;
  IslandFigures& figures = islands_.back();
  const float now = Now();
  figures.activeSeconds = now - islandStart_;
  // The stretch since the last purchase counts too, or an island that ends after a long time
  // without buying would look better than it was. Taking the maximum lets this run more than once.
  figures.longestWait = std::max(figures.longestWait, now - lastPurchase_);
  figures.kills = bot_.Kills() - killsAtStart_;
  figures.deaths = bot_.Sinkings() - deathsAtStart_;
  game::MissionsManager* missions = game::MissionsManager::Instance();
  figures.missionsTotal = missions ? missions->GetMissionsCount() : 0;
  // The index of the current mission doubles as the number done: at index 3, missions 0 to 2 are
  // behind.
  figures.missionsDone = missions ? game::MissionsManager::GetCurrentMissionIdx() : 0;
  figures.shipLevel = game::GameData::GetShipLevel();
  figures.buildings = BuildingsLine();
}

void Captain::EndIsland() {
  FillFigures();
  IslandFigures& figures = islands_.back();
  figures.finished = true;
  if (timeline_) WriteRow();
  if (report_) report_(Line(figures));
  // Cleared last, because FillFigures returns without doing anything once this is false.
  onIsland_ = false;
}

void Captain::SailOn() {
  // Lets AfterFrame turn the map pages until BeginIsland clears it on arrival.
  sailing_ = true;
  bot_.SetErrand(std::nullopt);
  if (game::SceneTransition* transition = game::SceneTransition::Instance())
    transition->GoingToNextIsland();
}

std::string Captain::BuildingsLine() const {
  std::string out;
  for (BuildingType type : kBuildOrder) {
    if (!out.empty()) out += " ";
    out += std::string(engine::EnumToName(type)) + "=" + std::to_string(Level(type));
  }
  return out;
}

std::string Captain::Line(const IslandFigures& f) {
  char text[400];
  // Times are kept in seconds and printed in minutes, so 90 becomes 1.5. A line longer than the
  // buffer is cut.
  std::snprintf(text, sizeof text,
                "island %d: %s %.1f min active, %d kills, %d deaths, gold earned %lld spent %lld, "
                "missions %d/%d, ship level %d, longest wait for a purchase %.1f min, %s",
                f.island, f.finished ? "finished in" : "unfinished after",
                static_cast<double>(f.activeSeconds) / 60.0, f.kills, f.deaths, f.goldEarned,
                f.goldSpent, f.missionsDone, f.missionsTotal, f.shipLevel,
                static_cast<double>(f.longestWait) / 60.0, f.buildings.c_str());
  return text;
}

void Captain::WriteRow() {
  // The next row is due one interval after this one, so the extra row written at the end of an
  // island also pushes the schedule back.
  nextRow_ = Now() + timelineEvery_;
  using game::BuildingShipyard;
  char row[320];
  std::snprintf(row, sizeof row, "%.1f,%d,%.1f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%.1f\n",
                static_cast<double>(Now()), island_, static_cast<double>(Now() - islandStart_),
                Count(Currency::Gold), Count(Currency::Barrel), Count(Currency::BlackMark),
                game::GameData::GetShipLevel(), BuildingShipyard::StoredLevel(CellType::Damage),
                BuildingShipyard::StoredLevel(CellType::Guns),
                BuildingShipyard::StoredLevel(CellType::Speed),
                BuildingShipyard::StoredLevel(CellType::Health),
                BuildingShipyard::StoredLevel(CellType::Hold),
                game::MissionsManager::GetCurrentMissionIdx(), bot_.Kills() - killsAtStart_,
                bot_.Sinkings() - deathsAtStart_, static_cast<double>(Now() - lastPurchase_));
  *timeline_ << row;
}

// ------------------------------------------------------------------------------ choosing

std::optional<Captain::Errand> Captain::MissionErrand(bool& reserveBarrels, int& keepGold) {
  // Cleared on every choice, so the Bot stops hunting a kind of enemy once the mission asking for
  // it is over.
  bot_.SetWantedEnemy(std::nullopt, 0);
  game::MissionsManager* missions = game::MissionsManager::Instance();
  game::Mission* mission = missions ? missions->GetCurrentMission() : nullptr;
  if (!mission || mission->IsFinished || !mission->condition) return std::nullopt;
  game::MissionConditionBase* condition = mission->condition.Get();
  const int barrels = Count(Currency::Barrel);
  const int gold = Count(Currency::Gold);
  // A building the mission needs first is built first.
  auto build = [&](BuildingType type) -> std::optional<Errand> {
    // Set even when the barrels do not suffice yet: SpareErrand then neither spends them on
    // another building nor sells them while the mission is still saving.
    reserveBarrels = true;
    const std::optional<int> price = BuildPrice(type);
    if (price && barrels >= *price) return Errand{Job::Build, type};
    return std::nullopt;
  };
  if (auto* kill = dynamic_cast<game::MissionConditionKill*>(condition)) {
    // Killing needs no errand, since the Bot does it by itself once it knows the kind and level.
    bot_.SetWantedEnemy(kill->enemyType, kill->level);
    // Out of reach: the lighthouse's range opens the farther sea.
    if (!bot_.WantedEnemyInReach() && BuildPrice(BuildingType::Lighthouse))
      return build(BuildingType::Lighthouse);
    return std::nullopt;
  }
  if (auto* b = dynamic_cast<game::MissionConditionBuild*>(condition))
    return build(b->buildingType);
  if (auto* up = dynamic_cast<game::MissionConditionUpgradeShip*>(condition)) {
    if (Level(BuildingType::Shipyard) < 1) return build(BuildingType::Shipyard);
    const std::optional<int> price = StatPrice(up->upgradeType);
    // Saved for even when it can be paid at once. Without a price it is 0, which SpareErrand reads
    // as nothing to save for.
    keepGold = price.value_or(0);
    if (price && gold >= *price)
      return Errand{Job::ShipStat, BuildingType::Shipyard, up->upgradeType};
    return std::nullopt;
  }
  // Both brothel missions share one path; this flag picks the price to look at and the button that
  // Act presses later.
  const bool income = dynamic_cast<game::MissionConditionsBrothelIncome*>(condition) != nullptr;
  if (income || dynamic_cast<game::MissionConditionsBrothelCapacity*>(condition)) {
    if (Level(BuildingType::Brothel) < 1) return build(BuildingType::Brothel);
    const std::optional<int> price = BrothelPrice(income);
    keepGold = price.value_or(0);
    if (price && gold >= *price)
      return Errand{income ? Job::BrothelIncome : Job::BrothelCapacity, BuildingType::Brothel};
    return std::nullopt;
  }
  if (dynamic_cast<game::MissionConditionExchangeBarrels*>(condition)) {
    if (Level(BuildingType::Marketplace) < 1) return build(BuildingType::Marketplace);
    reserveBarrels = true;
    // Sells once the barrels cover what the mission still needs or fill the hold, whichever is
    // less. With 12 still wanted and a hold of 8 the ship goes at 8 barrels; with 3 wanted it goes
    // at 3.
    const int wanted = condition->Target() - condition->CurrentProgress();
    const auto* hold = game::GameData::Instance()->character.Get();
    const auto* farming = hold ? hold->GetComponent<game::Farming>() : nullptr;
    const int size = farming ? farming->HoldSize() : 1;
    if (barrels >= std::min(wanted, size)) return Errand{Job::Exchange, BuildingType::Marketplace};
    return std::nullopt;
  }
  return std::nullopt;  // gold: fight, collect and empty the brothel as usual
}

std::optional<Captain::Errand> Captain::SpareErrand(bool reserveBarrels, int keepGold) {
  const int barrels = Count(Currency::Barrel);
  const int gold = Count(Currency::Gold);
  // Barrels are dealt with first, gold second, black marks third, and the brothel's till is
  // emptied only when nothing can be bought.
  if (!reserveBarrels) {
    for (BuildingType type : kBuildOrder)
      if (const std::optional<int> price = BuildPrice(type); price && barrels >= *price)
        return Errand{Job::Build, type};
    // A full hold with nothing to build is sold.
    const auto* ship = game::GameData::Instance()->character.Get();
    // A hold of size 0 would count as full with no barrels on board, hence the extra test for more
    // than zero.
    const auto* farming = ship ? ship->GetComponent<game::Farming>() : nullptr;
    if (farming && Level(BuildingType::Marketplace) >= 1 && barrels >= farming->HoldSize() &&
        barrels > 0)
      return Errand{Job::Exchange, BuildingType::Marketplace};
  }
  // Gold the mission is saving for still buys small things: a player does not sit on it.
  auto spare = [&](int price) { return gold >= price && (keepGold == 0 || price * 3 <= keepGold); };
  {
    // The best stat for its price, then the brothel when it is cheaper still.
    std::optional<Errand> best;
    float bestCost = 0.0f;
    // A stat must pass spare() to compete. With 300 gold kept for a mission, a price of 100
    // passes, since three times 100 is still within 300, while 101 does not.
    for (const StatWeight& entry : kStatWeights)
      if (const std::optional<int> price = StatPrice(entry.stat); price && spare(*price)) {
        // Damage at 100 costs 100 / 1.0 = 100 and speed at 60 costs 60 / 0.5 = 120, so damage wins
        // although it takes more gold. On a tie the earlier entry stays.
        const float cost = static_cast<float>(*price) / entry.weight;
        if (!best || cost < bestCost) {
          best = Errand{Job::ShipStat, BuildingType::Shipyard, entry.stat};
          bestCost = cost;
        }
      }
    // The brothel's plain price competes with the stat's weighted cost. If speed at 60 leads with
    // a cost of 120, a brothel level at 110 still replaces it.
    for (bool income : {true, false})
      if (const std::optional<int> price = BrothelPrice(income);
          price && spare(*price) && (!best || static_cast<float>(*price) < bestCost)) {
        best = Errand{income ? Job::BrothelIncome : Job::BrothelCapacity, BuildingType::Brothel};
        bestCost = static_cast<float>(*price);
      }
    if (best) return best;
  }
  // Reached only when no gold purchase was found. Buffs cost black marks, so the gold kept for a
  // mission plays no part, and the first affordable one in the order is taken.
  for (game::BuffType buff : kBuffOrder)
    if (const std::optional<int> price = BuffPrice(buff);
        price && Count(Currency::BlackMark) >= *price)
      return Errand{Job::Academy, BuildingType::Academy, CellType::None, buff};
  // The brothel's gold once it fills half its capacity.
  if (auto* brothel = BuildingAs<game::BuildingBrothel>(BuildingType::Brothel);
      brothel && Level(BuildingType::Brothel) >= 1 &&
      static_cast<float>(brothel->CurrentGoldCoun()) >= 0.5f * brothel->Capacity())
    return Errand{Job::BrothelCollect, BuildingType::Brothel};
  return std::nullopt;
}

Captain::Errand Captain::ChooseErrand() {
  bool reserveBarrels = false;
  int keepGold = 0;
  // Has to come first: it fills in the two reservations that SpareErrand needs. It also runs
  // during a pause, so the Bot's wanted enemy stays up to date while errands are blocked.
  std::optional<Errand> mission = MissionErrand(reserveBarrels, keepGold);
  if (Now() < blockedUntil_) return {};
  if (mission) return *mission;
  if (std::optional<Errand> errand = SpareErrand(reserveBarrels, keepGold)) return *errand;
  return {};
}

// ------------------------------------------------------------------------------ doing

bool Captain::RunErrand() {
  const float now = Now();
  // An errand once chosen is kept until Act finishes it or it is given up; prices are not compared
  // again on the way.
  if (errand_.job == Job::None) {
    // A player looks at the prices now and then, not every frame (and the look-ups read the
    // store, which is not free).
    if (now < nextChoice_) return false;
    nextChoice_ = now + kChoiceSeconds;
    errand_ = ChooseErrand();
    errandSince_ = now;
    // A negative value means that the ship has not reached the zone on this errand yet.
    inZoneSince_ = -1.0f;
    if (errand_.job == Job::None) return false;
  }
  game::BuildingBase* building = BuildingOf(errand_.where);
  game::IEnterBuildingPlaceholders* zone = building ? building->Placeholder() : nullptr;
  engine::GameObject* ship = game::GameData::Instance()->character.Get();
  // A missing zone or ship ends the errand at once, and a trip that takes too long ends it as
  // well. The pause that follows keeps the same errand from being chosen again immediately. Past
  // this point the building is known to exist, which Act relies on.
  if (!zone || !ship || now - errandSince_ > kErrandSeconds) {
    if (report_)
      report_("gave up sailing to " + std::string(engine::EnumToName(errand_.where)) + "\n" +
              StateSnapshot(runtime_));
    errand_ = {};
    blockedUntil_ = now + 30.0f;
    return false;
  }
  // Tried before steering, so a window that is already showing is used at once, wherever the ship
  // is.
  if (Act()) {
    // Done: the next frame chooses again (often at the same building). A press that bought
    // nothing (a price the table and the window disagree on) pauses the errands a while.
    if (!bought_) blockedUntil_ = now + 5.0f;
    errand_ = {};
    return true;
  }
  const engine::Vector3 target = zone->transform().Position();
  const engine::Vector3 at = ship->transform().Position();
  const float dx = target.x - at.x;
  const float dz = target.z - at.z;
  // Compares squares and ignores height: the limit is 5 units, so offsets of 3 and 3 (18) are
  // inside, while 3 and 4 (25) are just outside.
  if (dx * dx + dz * dz < 25.0f) {
    // In the zone, but the window did not show (it was open already when the level changed):
    // a tap on the building shows it, as for a player.
    if (inZoneSince_ < 0.0f) inZoneSince_ = now;
    // The timer starts over after each tap, so the tap is repeated about once a second until the
    // window shows or the errand runs out of time.
    if (now - inZoneSince_ > 1.0f) {
      building->OpenBuildingPopup();
      inZoneSince_ = now;
    }
  }
  // Set again on every frame of the trip; returning true keeps AfterFrame from clearing it.
  bot_.SetErrand(target);
  return true;
}

// False means that the window is not showing yet and the trip goes on. True means that the visit
// is over, whether or not it worked; bought_ carries that answer to RunErrand.
bool Captain::Act() {
  game::BuildingBase* building = BuildingOf(errand_.where);
  bought_ = false;
  switch (errand_.job) {
    case Job::Build: {
      game::BuildingUI* panel = building->buildingUI.Get();
      if (!panel || !panel->gameObject().ActiveInHierarchy()) return false;
      engine::GameObject* button = panel->UpgradeButton.Get();
      const int before = building->BuildingLevel();
      Press(runtime_, button ? button->GetComponent<engine::Button>() : nullptr);
      // The level before and after decides, so a press that was taken but built nothing still
      // counts as a failure and leads to the pause.
      bought_ = building->BuildingLevel() > before;
      if (report_)
        report_(std::string(bought_ ? "built " : "could not build ") +
                std::string(engine::EnumToName(errand_.where)) + " level " +
                std::to_string(building->BuildingLevel()));
      return true;
    }
    case Job::ShipStat: {
      auto* popup =
          ShownWindow<game::BoardUpgradeShipPopup>(&game::UIManager::boardUpgraadeShipPopup);
      if (!popup) return false;
      game::BoardShipPopupCell* cell = CellOf(*popup, errand_.stat);
      const int before = game::BuildingShipyard::StoredLevel(errand_.stat);
      if (cell) Press(runtime_, cell->buyButton.Get());
      bought_ = game::BuildingShipyard::StoredLevel(errand_.stat) > before;
      if (report_)
        report_(std::string(bought_ ? "bought ship " : "could not buy ship ") +
                std::string(engine::EnumToName(errand_.stat)) + " level " +
                std::to_string(game::BuildingShipyard::StoredLevel(errand_.stat)));
      return true;
    }
    case Job::BrothelIncome:
    case Job::BrothelCapacity:
    case Job::BrothelCollect: {
      auto* window = ShownWindow<game::BrothelWindow>(&game::UIManager::brothelWindow);
      if (!window) return false;
      const int gold = Count(Currency::Gold);
      const int levels =
          game::GameData::BrothelIncomeLevel() + game::GameData::BrothelCapacityLevel();
      // An upgrade visit empties the till too, and does so before the upgrade is pressed.
      Press(runtime_, window->collectButton.Get());
      if (errand_.job == Job::BrothelIncome) Press(runtime_, window->IncomeBtn.Get());
      if (errand_.job == Job::BrothelCapacity) Press(runtime_, window->CapacityBtn.Get());
      // Collecting is judged by the gold, an upgrade by the sum of both levels, because gold can
      // rise and fall within one upgrade visit. Income 3 and capacity 2 make 5 before, and 6 after
      // either upgrade.
      bought_ =
          errand_.job == Job::BrothelCollect
              ? Count(Currency::Gold) > gold
              : game::GameData::BrothelIncomeLevel() + game::GameData::BrothelCapacityLevel() >
                    levels;
      if (report_)
        report_(std::string(errand_.job == Job::BrothelCollect ? "collected the brothel"
                                                               : "upgraded the brothel") +
                ", income level " + std::to_string(game::GameData::BrothelIncomeLevel()) +
                ", capacity level " + std::to_string(game::GameData::BrothelCapacityLevel()));
      return true;
    }
    case Job::Exchange: {
      auto* window = ShownWindow<game::ExchangeWindow>(&game::UIManager::exchangeWindow);
      if (!window) return false;
      const int before = Count(Currency::Barrel);
      // Selling everything is tried first; the smallest trade is the fallback when that press is
      // not taken.
      if (!Press(runtime_, window->allExchengeButton.Get()))
        Press(runtime_, window->minExchengeButton.Get());
      bought_ = Count(Currency::Barrel) < before;
      if (report_)
        report_("sold " + std::to_string(before - Count(Currency::Barrel)) +
                " barrels at the marketplace");
      return true;
    }
    case Job::Academy: {
      auto* popup = ShownWindow<game::AcademyPopup>(&game::UIManager::academyPopup);
      if (!popup) return false;
      game::AcademyPopupCell* cell = CellOf(*popup, errand_.buff);
      const int marks = Count(Currency::BlackMark);
      if (cell) Press(runtime_, cell->buyButton.Get());
      // Fewer black marks than before is the proof of purchase here, where the other upgrades
      // compare levels.
      bought_ = Count(Currency::BlackMark) < marks;
      if (report_)
        report_(std::string(bought_ ? "bought buff " : "could not buy buff ") +
                std::string(engine::EnumToName(errand_.buff)));
      return true;
    }
    case Job::None:
      // Counts as success, so an empty errand would not cause a pause.
      bought_ = true;
      return true;
  }
  return true;
}

}  // namespace app
