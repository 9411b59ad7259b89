/*
 * Turns a tour of the island into a queue of timed steps and plays it back. AfterFrame waits until
 * the island is ready, reports a first summary and lets Plan fill steps_ once; from then on it
 * counts wait_ down and runs the next step. Steps come mainly in pairs: SailInto puts the ship
 * into a building's zone, and the step after it looks up the window that should have opened and
 * clicks in it. Every outcome goes through Press, which keeps the count of refusals. The last step
 * moves the ship out and reports a second summary.
 */
#include "app/sim/Builder.h"

#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/buildings/AcademyPopup.h"
#include "game/buildings/AcademyPopupCell.h"
#include "game/buildings/BoardShipPopupCell.h"
#include "game/buildings/BoardUpgradeShipPopup.h"
#include "game/buildings/BrothelWindow.h"
#include "game/buildings/BuildingBrothel.h"
#include "game/buildings/BuildingLighthouse.h"
#include "game/buildings/BuildingUI.h"
#include "game/buildings/ExchangeWindow.h"
#include "game/buildings/IEnterBuildingPlaceholders.h"
#include "game/core/GameData.h"
#include "game/core/ShipBuffsStatsHolder.h"
#include "game/core/Wallet.h"
#include "game/islands/SceneTransition.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"
#include "game/ship/ShipStatsHolder.h"
#include "game/ui/UIManager.h"

namespace app {

namespace {

using game::BuildingType;

constexpr int kSettle = 10;       // frames for the zone's trigger and the window to open
constexpr int kLighthouse = 260;  // frames for a lighthouse level's demonstration

// Gives null when there is no game data, no object for the type or no building component on it, so
// callers test one pointer only.
game::BuildingBase* BuildingOf(BuildingType type) {
  game::GameData* data = game::GameData::Instance();
  engine::GameObject* object = data ? data->BuildingObject(type) : nullptr;
  return object ? object->GetComponent<game::BuildingBase>() : nullptr;
}

// The slot is a pointer to a UIManager member, so one template serves each window. A hidden window
// gives null just like a missing one, which is how a step learns that entering the zone did not
// open it.
template <class T>
T* Window(engine::Ref<engine::GameObject> game::UIManager::*slot) {
  game::UIManager* manager = game::UIManager::Find();
  engine::GameObject* object = manager ? (manager->*slot).Get() : nullptr;
  return object && object->ActiveInHierarchy() ? object->GetComponent<T>() : nullptr;
}

}  // namespace

Builder::Builder(engine::Runtime& runtime, std::function<void(const std::string&)> report)
    : runtime_(runtime), report_(std::move(report)) {}

// The verdict is the caller's: some pass on whether the click was taken, others whether a level or
// the wallet really changed.
void Builder::Press(const std::string& what, bool pressed) {
  if (!pressed) ++refused_;
  report_(what + (pressed ? "" : " (refused)"));
}

// The type arrives as an int because the header does not know the game's enum. Without a ship or a
// zone this returns silently, and the step that follows has to notice.
void Builder::SailInto(int buildingType) {
  game::BuildingBase* building = BuildingOf(static_cast<BuildingType>(buildingType));
  game::GameData* data = game::GameData::Instance();
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  game::IEnterBuildingPlaceholders* zone = building ? building->Placeholder() : nullptr;
  if (!ship || !zone) return;
  // Out to sea first, so entering the zone is a fresh entry.
  ship->transform().SetPosition(engine::Vector3{0, 0, -70});
  // The frames must run between the two moves. Without them the game would only see the ship's
  // final place, and a ship already in the zone would not enter it again.
  runtime_.RunFrames(3, 1.0f / 60.0f);
  ship->transform().SetPosition(zone->transform().Position());
}

void Builder::Plan() {
  // A missing button counts as a refused click. The lambda holds only `this` and is copied into
  // the steps, so they still work after Plan has returned.
  auto click = [this](engine::Button* button) {
    return button && runtime_.Service<engine::UiSystem>().Click(*button);
  };
  auto sail = [this](BuildingType type) {
    steps_.push_back({[this, type] { SailInto(static_cast<int>(type)); }, kSettle});
  };
  // Queues two steps, the trip and the press; `wait` is the pause after the press.
  auto build = [this, click, sail](BuildingType type, int wait) {
    sail(type);
    steps_.push_back({[this, click, type] {
                        game::BuildingBase* b = BuildingOf(type);
                        game::BuildingUI* panel = b ? b->buildingUI.Get() : nullptr;
                        engine::GameObject* button = panel ? panel->UpgradeButton.Get() : nullptr;
                        // Success means that the level rose, not that the click was taken. Going
                        // from 0 to 1 is a build; a missing building reports level 0 and is
                        // refused.
                        const int before = b ? b->BuildingLevel() : 0;
                        click(button ? button->GetComponent<engine::Button>() : nullptr);
                        Press(std::string("build ") + std::string(engine::EnumToName(type)) +
                                  " to level " + std::to_string(b ? b->BuildingLevel() : 0),
                              b && b->BuildingLevel() > before);
                      },
                      wait});
  };
  // Levels are read while planning, before a step has run. Buildings that already stand are left
  // out, so a second run does not count them as refusals.
  for (BuildingType type : {BuildingType::Shipyard, BuildingType::Marketplace,
                            BuildingType::Brothel, BuildingType::Academy})
    if (game::GameData::GetBuildingLevel(type) == 0) build(type, kSettle);
  game::BuildingLighthouse* lighthouse =
      runtime_.GetScene().FindObjectOfType<game::BuildingLighthouse>();
  // The last level is one less than the number of settings. With four settings and a lighthouse at
  // level 0 the loop queues three builds, for levels 1, 2 and 3; without a lighthouse, levels is 1
  // and nothing is queued.
  const int levels = lighthouse ? static_cast<int>(lighthouse->lightHouseSettings.size()) : 1;
  for (int level = lighthouse ? lighthouse->BuildingLevel() : 0; level + 1 < levels; ++level)
    build(BuildingType::Lighthouse, kLighthouse);

  sail(BuildingType::Shipyard);
  steps_.push_back(
      {[this, click] {
         auto* popup =
             Window<game::BoardUpgradeShipPopup>(&game::UIManager::boardUpgraadeShipPopup);
         // A popup that did not open counts as one refusal, not one for each stat.
         if (!popup) return Press("ship upgrade popup", false);
         // Here the click's own result decides; the gain itself shows in the stats of the two
         // summaries.
         for (auto [name, cell] :
              {std::pair{"health", popup->healthCell.Get()},
               std::pair{"damage", popup->damageCell.Get()},
               std::pair{"guns", popup->gunsCell.Get()}, std::pair{"speed", popup->speedCell.Get()},
               std::pair{"hold", popup->holdCell.Get()}})
           Press(std::string("buy ship ") + name, cell && click(cell->buyButton.Get()));
       },
       kSettle});
  sail(BuildingType::Brothel);
  steps_.push_back({[this, click] {
                      auto* window = Window<game::BrothelWindow>(&game::UIManager::brothelWindow);
                      if (!window) return Press("brothel window", false);
                      Press("collect the brothel", click(window->collectButton.Get()));
                      Press("buy brothel income", click(window->IncomeBtn.Get()));
                      Press("buy brothel capacity", click(window->CapacityBtn.Get()));
                    },
                    kSettle});
  sail(BuildingType::Academy);
  steps_.push_back(
      {[this, click] {
         auto* popup = Window<game::AcademyPopup>(&game::UIManager::academyPopup);
         if (!popup) return Press("academy popup", false);
         for (auto [name, cell] : {std::pair{"critical strike", popup->critChanceCell.Get()},
                                   std::pair{"manoeuvre", popup->luckCell.Get()},
                                   std::pair{"intimidation", popup->intimidationCell.Get()},
                                   std::pair{"gentle robbing", popup->spawnReduceCell.Get()}}) {
           // The marks are read afresh for each buff, because a purchase lowers them for the next
           // one. Going from 5 to 3 is a purchase; an unchanged count is a refusal even when the
           // click was taken.
           const int marks = game::Wallet::Instance()
                                 ? game::Wallet::Instance()->GetCount(game::Currency::BlackMark)
                                 : 0;
           const bool pressed = cell && click(cell->buyButton.Get());
           const int after = game::Wallet::Instance()
                                 ? game::Wallet::Instance()->GetCount(game::Currency::BlackMark)
                                 : 0;
           Press(std::string("buy ") + name, pressed && after < marks);
         }
       },
       kSettle});
  sail(BuildingType::Marketplace);
  steps_.push_back({[this, click] {
                      auto* window = Window<game::ExchangeWindow>(&game::UIManager::exchangeWindow);
                      if (!window) return Press("exchange window", false);
                      Press("trade one barrel", click(window->minExchengeButton.Get()));
                    },
                    90});
  // Taking this step brings next_ to the end of the queue, so Done() is true right after the
  // second summary.
  steps_.push_back({[this] {
                      if (game::GameData* data = game::GameData::Instance())
                        if (engine::GameObject* ship = data->character.Get())
                          ship->transform().SetPosition(engine::Vector3{0, 0, -70});
                      report_("after:  " + Summary());
                    },
                    1});
}

void Builder::AfterFrame() {
  // A transition that is not ready holds the script back, a missing one does not. started_ also
  // keeps Done() false while steps_ is still empty.
  if (!started_) {
    game::SceneTransition* transition = game::SceneTransition::Instance();
    if (transition && !transition->IsReady()) return;
    if (!game::GameData::Instance()) return;
    started_ = true;
    report_("before: " + Summary());
    Plan();
    wait_ = kSettle;
  }
  if (Done()) return;
  // A step with a wait of 10 is followed by ten calls that only count down; the eleventh runs the
  // next step.
  if (wait_ > 0) {
    --wait_;
    return;
  }
  // next_ moves on before the action runs, so the queue already points past a step that simulates
  // frames of its own. Actions must not add steps, or this reference could dangle.
  Step& step = steps_[next_++];
  step.action();
  wait_ = step.waitFrames;
}

std::string Builder::Summary() const {
  std::string out = "buildings";
  for (BuildingType type :
       {BuildingType::Shipyard, BuildingType::Lighthouse, BuildingType::Marketplace,
        BuildingType::Brothel, BuildingType::Academy})
    out += " " + std::string(engine::EnumToName(type)) + "=" +
           std::to_string(game::GameData::GetBuildingLevel(type));
  game::GameData* data = game::GameData::Instance();
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  if (ship) {
    const auto* health = ship->GetComponent<game::CharacterHealth>();
    const auto* shooting = ship->GetComponent<game::CharacterShooting>();
    const auto* movement = ship->GetComponent<game::CharacterMovement>();
    const auto* farming = ship->GetComponent<game::Farming>();
    // A component the ship lacks prints as 0, and snprintf cuts the text at the buffer's size
    // instead of overrunning it.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer,
                  " | ship level %d hp %d damage %d speed %d hold %d | range %.0f |"
                  " evasion %.2f crit %.2f",
                  game::GameData::GetShipLevel(), health ? health->GetCharacterHp() : 0,
                  shooting ? shooting->damage : 0, movement ? movement->speed : 0,
                  farming ? farming->HoldSize() : 0,
                  movement ? static_cast<double>(movement->maxDistaceFromIsland) : 0.0,
                  health ? static_cast<double>(health->evasionChance) : 0.0,
                  shooting ? static_cast<double>(shooting->CritChance) : 0.0);
    out += buffer;
  }
  if (auto* brothel = runtime_.GetScene().FindObjectOfType<game::BuildingBrothel>()) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, " | brothel %.1f/min cap %.0f waiting %d",
                  static_cast<double>(brothel->Income()), static_cast<double>(brothel->Capacity()),
                  brothel->CurrentGoldCoun());
    out += buffer;
  }
  if (data) {
    char buffer[160];
    // Both factors are fractions, so 0.25 is printed as 25%.
    std::snprintf(buffer, sizeof buffer, " | loot +%.0f%% respawn -%.0f%%",
                  static_cast<double>(data->LootIncreaseFactor()) * 100.0,
                  static_cast<double>(data->EnemySpawnChanceReduce()) * 100.0);
    out += buffer;
  }
  return out;
}

}  // namespace app
