/*
 * Turns the current game state into text for the simulator's output. StateSnapshot puts the whole
 * report together from the wallet, level, mission and popup helpers and adds the ship itself,
 * while the wallet and level lines can also be used alone. Everything is read and nothing is
 * changed, and where the wallet, missions or ship are absent the text says so instead of failing.
 */
#include "app/sim/StateSnapshot.h"

#include <cstdio>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/BuildingType.h"
#include "game/core/Currency.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionConditionBase.h"
#include "game/missions/MissionsManager.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/ShipStatsHolder.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {

// Names of the popups on show: the interface manager's and every other open popup.
std::string OpenPopups(engine::Runtime& runtime) {
  // Keeps the objects in the order found and each of them once, because a popup can be both in a
  // manager's slot and among the scene's BasePopup objects. Null and hidden objects are dropped
  // here, so both loops below can add without checking.
  std::vector<const engine::GameObject*> open;
  auto add = [&open](const engine::GameObject* object) {
    if (!object || !object->ActiveInHierarchy()) return;
    for (const engine::GameObject* seen : open)
      if (seen == object) return;
    open.push_back(object);
  };
  // The slots come first, which also catches windows that carry no BasePopup component.
  if (game::UIManager* ui = game::UIManager::Find()) {
    for (const engine::Ref<engine::GameObject>* slot :
         {&ui->exchangeWindow, &ui->brothelWindow, &ui->academyPopup, &ui->boardUpgraadeShipPopup,
          &ui->bankChooseChestPopup, &ui->bankOpenChestPopup, &ui->bankOpenChestCompletePopup,
          &ui->crewPopup, &ui->crewMemberUpgradePopup})
      add(slot->Get());
  }
  for (game::BasePopup* popup : runtime.GetScene().FindObjectsOfType<game::BasePopup>())
    add(&popup->gameObject());
  std::string names;
  for (const engine::GameObject* object : open)
    names += (names.empty() ? "" : ", ") + object->Name();
  return names.empty() ? "none" : names;
}

// "3 of 11: Sink foes of level 2 (1/5)", or why there is none.
std::string LiveMission() {
  game::MissionsManager* missions = game::MissionsManager::Instance();
  if (!missions) return "no missions here";
  const int index = game::MissionsManager::GetCurrentMissionIdx();
  const int count = missions->GetMissionsCount();
  game::Mission* mission = missions->GetCurrentMission();
  game::MissionConditionBase* condition = mission ? mission->condition.Get() : nullptr;
  // With no current mission there is no condition either, and that reads as all missions done.
  if (!condition) return "all " + std::to_string(count) + " done";
  // snprintf cuts a long description to fit, so the text never exceeds 239 characters; the end,
  // with the progress, is what gets lost. The index counts from 0, so index 2 of 11 prints as "3
  // of 11".
  char text[240];
  std::snprintf(text, sizeof text, "%d of %d: %s (%d/%d)%s", index + 1, count,
                condition->GetDescription().c_str(), condition->CurrentProgress(),
                condition->Target(),
                missions->IsCurrentMissionCompleted() ? ", reward waiting" : "");
  return text;
}

}  // namespace

std::string WalletBalances() {
  game::Wallet* wallet = game::Wallet::Instance();
  // Callers print the result as it is, so a missing wallet gives words rather than an error.
  if (!wallet) return "no wallet";
  char text[160];
  std::snprintf(text, sizeof text,
                "gold %d, barrels %d, black marks %d, keys %d, crystals %d, rum %d",
                wallet->GetCount(game::Currency::Gold), wallet->GetCount(game::Currency::Barrel),
                wallet->GetCount(game::Currency::BlackMark), wallet->GetCount(game::Currency::Key),
                wallet->GetCount(game::Currency::Crystal), wallet->GetCount(game::Currency::Rum));
  return text;
}

// Takes no runtime, so like WalletBalances it reports on whichever game is current.
std::string LevelsLine() {
  using game::BuildingType;
  using game::GameData;
  char text[200];
  std::snprintf(text, sizeof text,
                "lighthouse %d, shipyard %d, marketplace %d, brothel %d (income %d, capacity %d),"
                " academy %d, ship %d",
                GameData::GetBuildingLevel(BuildingType::Lighthouse),
                GameData::GetBuildingLevel(BuildingType::Shipyard),
                GameData::GetBuildingLevel(BuildingType::Marketplace),
                GameData::GetBuildingLevel(BuildingType::Brothel), GameData::BrothelIncomeLevel(),
                GameData::BrothelCapacityLevel(), GameData::GetBuildingLevel(BuildingType::Academy),
                game::ShipStatsHolder::ForCurrentRuntime().Level());
  return text;
}

std::string StateSnapshot(engine::Runtime& runtime) {
  std::string out;
  char line[200];
  std::snprintf(line, sizeof line, "  island %d, scene %d, game time %.2f s\n",
                game::GameData::IslandNumber(), runtime.ActiveSceneNumber(),
                runtime.Clock().Time());
  // Added at once, because the same buffer is filled again for the ship.
  out += line;
  out += "  wallet: " + WalletBalances() + "\n";
  out += "  levels: " + LevelsLine() + "\n";
  out += "  mission: " + LiveMission() + "\n";
  out += "  popups open: " + OpenPopups(runtime) + "\n";
  game::GameData* data = game::GameData::Instance();
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  // The ship comes last, so a game without one still gets all the lines above.
  if (!ship) return out + "  ship: none\n";
  const engine::Vector3 at = ship->transform().Position();
  const auto* health = ship->GetComponent<game::CharacterHealth>();
  // The two numbers are the world's x and z, the same pair a sail step takes, so a printed
  // position can be used as a target. A ship without a health component shows 0 of 0, and an
  // inactive one is still listed, marked as not at sea.
  std::snprintf(line, sizeof line, "  ship: at (%.1f, %.1f), health %.0f of %d%s\n", at.x, at.z,
                health ? static_cast<double>(health->currentHp) : 0.0,
                health ? health->GetCharacterHp() : 0,
                ship->ActiveInHierarchy() ? "" : ", not at sea");
  return out + line;
}

}  // namespace app
