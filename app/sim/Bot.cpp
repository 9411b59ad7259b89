#include "app/sim/Bot.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "app/sim/Steering.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Currency.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/TypeEnemies.h"
#include "game/loot/RewardChestPanel.h"
#include "game/loot/TakeBarrels.h"
#include "game/loot/TakeCoin.h"
#include "game/loot/TakeLostedLoot.h"
#include "game/missions/Missions.h"
#include "game/missions/MissionsManager.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"
#include "game/ship/RewardRessurectPanel.h"

namespace app {
namespace {

engine::Vector3 Flat(engine::Vector3 v) {
  return engine::Vector3{v.x, 0.0f, v.z};
}

std::string Describe(const game::Enemies& enemy) {
  const std::string_view kind = engine::EnumToName(enemy.typeEnemy);
  char text[160];
  std::snprintf(text, sizeof text, "%s (%.*s level %d)", enemy.gameObject().Name().c_str(),
                static_cast<int>(kind.size()), kind.data(), enemy.level);
  return text;
}

}  // namespace

Bot::Bot(engine::Runtime& runtime, std::function<void(const std::string&)> report)
    : runtime_(runtime), report_(std::move(report)) {
  killed_ = engine::Subscription(game::Enemies::OnEnemyDie, [this](game::Enemies& enemy) {
    ++kills_;
    Report("killed " + Describe(enemy) + ", kills " + std::to_string(kills_));
  });
  sunk_ = engine::Subscription(game::CharacterHealth::CharacterDie, [this] {
    ++sinkings_;
    const game::Wallet* wallet = game::Wallet::Instance();
    Report("ship sunk with " +
           std::to_string(wallet ? wallet->GetCount(game::Currency::Barrel) : 0) +
           " barrels on board, sinkings " + std::to_string(sinkings_));
  });
}

Bot::~Bot() = default;

void Bot::Report(const std::string& what) {
  if (!report_) return;
  char when[32];
  std::snprintf(when, sizeof when, "t=%.1fs ", runtime_.Clock().Time());
  report_(when + what);
}

void Bot::AfterFrame() {
  WatchSpawns();
  DeclineOffer();
  DeclineChestOffer();
  TakeMissionReward();
  game::GameData* data = game::GameData::Instance();
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  if (!ship) {
    mode_ = Mode::NoShip;
    return;
  }
  if (ship_.Get() != ship) {  // a new island: a new ship and a new home
    ship_ = ship;
    anchor_ = Flat(ship->transform().Position());
    target_.Reset();
  }
  auto* health = ship->GetComponent<game::CharacterHealth>();
  auto* movement = ship->GetComponent<game::CharacterMovement>();
  auto* shooting = ship->GetComponent<game::CharacterShooting>();
  if (!ship->ActiveInHierarchy() || (health && health->IsSinking()) || !movement || !shooting) {
    mode_ = Mode::Sunk;
    target_.Reset();
    CentreStick();
    return;
  }

  WatchHold(*ship);
  const engine::Vector3 at = Flat(ship->transform().Position());
  game::Enemies* enemy = NearestEnemyInReach(at, movement->maxDistaceFromIsland);
  if (enemy != target_.Get()) target_ = enemy;
  const auto* hold = ship->GetComponent<game::Farming>();
  const game::Wallet* wallet = game::Wallet::Instance();
  const bool room = hold && wallet && wallet->GetCount(game::Currency::Barrel) < hold->HoldSize();
  engine::GameObject* loot = NearestLootInReach(at, movement->maxDistaceFromIsland, room);
  // Keep sailing for the loot chosen before unless the new one is clearly nearer, so two
  // pick-ups at about the same distance do not make the ship swing between them.
  if (engine::GameObject* kept = lootTarget_.Get(); kept && loot && kept != loot &&
                                                    kept->ActiveInHierarchy() &&
                                                    !unreachable_.contains(kept->GetInstanceID())) {
    const float keptDistance = (Flat(kept->transform().Position()) - at).Magnitude();
    const float newDistance = (Flat(loot->transform().Position()) - at).Magnitude();
    if (newDistance > keptDistance - kSwitchMargin) loot = kept;
  }
  lootTarget_ = loot;
  if (loot) {
    const engine::Vector3 lootAt = Flat(loot->transform().Position());
    const bool nearer = !enemy || (lootAt - at).Magnitude() <
                                      (Flat(enemy->transform().Position()) - at).Magnitude();
    // Loot is taken between fights, never in the middle of one.
    if (nearer && mode_ != Mode::Firing) {
      TrackProgress(*loot, at);
      mode_ = Mode::Collecting;
      Steer(*ship, lootAt);
      return;
    }
  }
  if (enemy) {
    const engine::Vector3 enemyAt = Flat(enemy->transform().Position());
    const float distance = (enemyAt - at).Magnitude();
    const float radius = shooting->FiringRadius();
    const bool firing =
        mode_ == Mode::Firing ? distance <= radius : distance <= radius * kStopFraction;
    // Only stop where the island does not block the line of fire.
    if (firing && enemy->isBarrier()) {
      mode_ = Mode::Firing;
      CentreStick();
    } else {
      mode_ = Mode::Chasing;
      Steer(*ship, enemyAt);
    }
    return;
  }
  if ((anchor_ - at).Magnitude() <= kArrivedDistance) {
    mode_ = Mode::Waiting;
    CentreStick();
  } else {
    mode_ = Mode::Returning;
    Steer(*ship, anchor_);
  }
}

game::Enemies* Bot::NearestEnemyInReach(const engine::Vector3& ship, float sailingRange) {
  game::Enemies* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (game::Enemies* enemy : runtime_.GetScene().FindObjectsOfType<game::Enemies>()) {
    if (enemy->IsDead() || !enemy->IsActiveAndEnabled() || enemy->gameObject().IsPendingDestroy())
      continue;
    const engine::Vector3 at = Flat(enemy->transform().Position());
    if (at.Magnitude() >= sailingRange) continue;
    const float d = (at - ship).Magnitude();
    if (d < best) {
      best = d;
      nearest = enemy;
    }
  }
  return nearest;
}

engine::GameObject* Bot::NearestLootInReach(const engine::Vector3& ship, float sailingRange,
                                            bool holdHasRoom) {
  engine::GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  auto consider = [&](engine::GameObject& object) {
    const engine::Vector3 at = Flat(object.transform().Position());
    if (!object.ActiveInHierarchy() || object.IsPendingDestroy() || at.Magnitude() >= sailingRange)
      return;
    // A chest waiting behind its advert panel has its collider off.
    if (const auto* collider = object.GetComponent<engine::Collider>();
        collider && !collider->IsEnabled())
      return;
    const float d = (at - ship).Magnitude();
    if (d < best) {
      best = d;
      nearest = &object;
    }
  };
  engine::Scene& scene = runtime_.GetScene();
  auto reachable = [this](const engine::GameObject& object) {
    return !unreachable_.contains(object.GetInstanceID());
  };
  for (game::TakeCoin* chest : scene.FindObjectsOfType<game::TakeCoin>())
    if (!chest->IsOpen() && reachable(chest->gameObject())) consider(chest->gameObject());
  if (!holdHasRoom) return nearest;
  for (game::TakeBarrels* pile : scene.FindObjectsOfType<game::TakeBarrels>())
    if (!pile->IsTaken() && reachable(pile->gameObject())) consider(pile->gameObject());
  for (game::TakeLostedLoot* pile : scene.FindObjectsOfType<game::TakeLostedLoot>())
    if (!pile->IsTaken() && reachable(pile->gameObject())) consider(pile->gameObject());
  return nearest;
}

void Bot::TrackProgress(const engine::GameObject& loot, engine::Vector3 ship) {
  const int id = loot.GetInstanceID();
  const float now = runtime_.Clock().Time();
  const float distance = (Flat(loot.transform().Position()) - ship).Magnitude();
  if (id != lootId_ || distance < bestDistance_ - kProgressDistance) {
    lootId_ = id;
    bestDistance_ = distance;
    progressTime_ = now;
  } else if (now - progressTime_ > kStuckSeconds) {
    // Held up by the shore or a building on the way: try other loot first.
    unreachable_.insert(id);
    lootId_ = 0;
  }
}

void Bot::DeclineChestOffer() {
  auto* panel = runtime_.GetScene().FindObjectOfType<game::RewardChestPanel>();
  if (!panel || !panel->IsCloseShown()) return;
  engine::GameObject* close = panel->closeButton.Get();
  auto* button = close ? close->GetComponentInChildren<engine::Button>(true) : nullptr;
  if (!button || !runtime_.Service<engine::UiSystem>().Click(*button)) panel->Close();
  ++declined_;
  Report("declined the chest advert offer");
}

void Bot::WatchHold(engine::GameObject& ship) {
  const game::Wallet* wallet = game::Wallet::Instance();
  const auto* hold = ship.GetComponent<game::Farming>();
  if (!wallet || !hold) return;
  const int barrels = wallet->GetCount(game::Currency::Barrel);
  mostBarrels_ = std::max(mostBarrels_, barrels);
  if (barrels > hold->HoldSize()) {
    if (overfull_ == 0)
      Report("the hold carries " + std::to_string(barrels) + " barrels, more than its size " +
             std::to_string(hold->HoldSize()));
    ++overfull_;
  }
}

void Bot::Steer(engine::GameObject& ship, engine::Vector3 toward) {
  SteerShip(runtime_, ship, toward);
}

void Bot::DeclineOffer() {
  auto* panel = runtime_.GetScene().FindObjectOfType<game::RewardRessurectPanel>(true);
  if (!panel || !panel->IsOpen()) return;
  engine::Button* decline = panel->closeButton.Get();
  if (!decline || !runtime_.Service<engine::UiSystem>().Click(*decline)) panel->Close();
  ++declined_;
  Report("declined the revive offer");
}

void Bot::TakeMissionReward() {
  // As a player does: the mission-complete popup opens the mission window, whose claim button
  // takes the reward.
  auto* panel = runtime_.GetScene().FindObjectOfType<game::Missions>();
  engine::GameObject* popup = panel ? panel->RewardPopup.Get() : nullptr;
  if (!popup || !popup->ActiveInHierarchy()) return;
  engine::UiSystem& ui = runtime_.Service<engine::UiSystem>();
  if (engine::Button* open = panel->rewardPopupButton.Get()) ui.Click(*open);
  engine::Button* claim = panel->TakeRewardBtn.Get();
  if (!claim || !ui.Click(*claim)) return;
  ++missionsTaken_;
  Report("took the reward of mission " + std::to_string(missionsTaken_) + ", now on mission " +
         std::to_string(game::MissionsManager::GetCurrentMissionIdx() + 1));
}

void Bot::WatchSpawns() {
  for (game::TypeEnemies* spawn : runtime_.GetScene().FindObjectsOfType<game::TypeEnemies>()) {
    engine::GameObject* current = spawn->currentEnemy.Get();
    const int id = spawn->gameObject().GetInstanceID();
    int& state = spawnState_[id];  // the first enemy of a spawn point is no respawn
    if (current && state == 2) {
      ++respawns_;
      const auto* enemy = current->GetComponent<game::Enemies>();
      Report("respawned " + (enemy ? Describe(*enemy) : current->Name()) + " at " +
             spawn->gameObject().Name());
    }
    if (current)
      state = 1;
    else if (state == 1)
      state = 2;
  }
}

}  // namespace app
