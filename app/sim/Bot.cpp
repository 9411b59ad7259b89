#include "app/sim/Bot.h"

#include <cstdio>
#include <limits>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/input/Joystick.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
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
#include "game/missions/Missions.h"
#include "game/missions/MissionsManager.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/MovementJoystick.h"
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

engine::Joystick* Stick() {
  return engine::Joystick::Find(game::MovementJoystick::kName);
}

void Centre() {
  if (engine::Joystick* stick = Stick()) stick->SetAxes(0.0f, 0.0f);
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
    Centre();
    return;
  }

  const engine::Vector3 at = Flat(ship->transform().Position());
  game::Enemies* enemy = NearestEnemyInReach(at, movement->maxDistaceFromIsland);
  if (enemy != target_.Get()) target_ = enemy;
  if (enemy) {
    const engine::Vector3 enemyAt = Flat(enemy->transform().Position());
    const float distance = (enemyAt - at).Magnitude();
    const float radius = shooting->FiringRadius();
    const bool firing =
        mode_ == Mode::Firing ? distance <= radius : distance <= radius * kStopFraction;
    // Only stop where the island does not block the line of fire.
    if (firing && enemy->isBarrier()) {
      mode_ = Mode::Firing;
      Centre();
    } else {
      mode_ = Mode::Chasing;
      Steer(*ship, enemyAt);
    }
    return;
  }
  if ((anchor_ - at).Magnitude() <= kArrivedDistance) {
    mode_ = Mode::Waiting;
    Centre();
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

void Bot::Steer(engine::GameObject& ship, engine::Vector3 toward) {
  engine::Joystick* stick = Stick();
  if (!stick) return;
  const engine::Vector3 at = Flat(ship.transform().Position());
  engine::Vector3 heading = (toward - at).Normalized();
  // The ship will not sail into the island; go round it along the shore instead.
  auto* movement = ship.GetComponent<game::CharacterMovement>();
  engine::RaycastHit hit;
  const float probe = (movement ? movement->distance : 6.0f) + 2.0f;
  const int obstacles = movement ? movement->layerMask : 1 << game::Enemies::kBarrierLayer;
  if (runtime_.Service<engine::PhysicsWorld>().Raycast(ship.transform().Position(), heading, probe,
                                                       hit, obstacles)) {
    engine::Vector3 around = engine::Vector3{-at.z, 0.0f, at.x}.Normalized();
    if (engine::Vector3::Dot(around, heading) < 0.0f) around = around * -1.0f;
    // Lean a little outward so the probe clears the shore.
    heading = (around + at.Normalized() * 0.3f).Normalized();
  }
  stick->SetAxes(heading.x, heading.z);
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
