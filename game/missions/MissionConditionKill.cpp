/*
 * Counts enemy deaths for a kill mission and helps the player find a target. Between Initialize
 * and Deinitialize it listens to two events: a death, which may add one to the progress, and the
 * find button, which picks an enemy or spawn point and flies the mission camera to it. The enemy
 * kind and minimum level read through Fields steer the counting, the search and the text.
 */
#include "game/missions/MissionConditionKill.h"

#include <limits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameData.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/TypeEnemies.h"
#include "game/missions/ConditionText.h"
#include "game/missions/FindMissionCamera.h"
#include "game/missions/Missions.h"
#include "game/missions/SceneLookup.h"
#include "game/publisher/Vorlane.h"

namespace game {

namespace {

// The any-kind value is a cast -1 and not a named kind, so it is spelled out by hand and never
// reaches the enum name lookup.
std::string TypeName(EnemyType type) {
  if (type == MissionConditionKill::kAnyEnemy) return "-1";
  return std::string(engine::EnumToName(type));
}

// Distance is taken from the world origin, not from the ship, and a point exactly at the range
// already counts as fogged.
bool UnderFog(const engine::Vector3& position, float range) {
  return position.Magnitude() >= range;
}

}  // namespace

bool MissionConditionKill::IsMonster(EnemyType type) {
  return type == EnemyType::Kraken || type == EnemyType::Hydra || type == EnemyType::Godzilla;
}

void MissionConditionKill::Initialize() {
  MissionConditionBase::Initialize();
  dieSubscription_ =
      engine::Subscription(Enemies::OnEnemyDie, [this](Enemies& enemy) { OnEnemyDie(enemy); });
  findSubscription_ =
      engine::Subscription(Missions::OnClickFindButton, [this] { MoveCameraToBoss(); });
  SetFindButtonShown(true);
  // Written for every kind, not just Kraken, so starting a kill mission of another kind clears the
  // flag.
  GameData::SetIsBossMission(enemyType == EnemyType::Kraken);
  if (IsMonster(enemyType)) RespawnMonsters();
}

void MissionConditionKill::Deinitialize() {
  dieSubscription_.Reset();
  findSubscription_.Reset();
  SetFindButtonShown(false);
}

void MissionConditionKill::OnEnemyDie(Enemies& enemy) {
  // The level is a minimum for both rules below: with level 3, a level 2 death is ignored while
  // levels 3 and 5 count.
  if (enemy.level < level) return;
  // One kill counts once: the any-kind rule and the kind rule never both add for one death.
  if (enemyType == kAnyEnemy) {
    if (isFinished) return;
    ++currentProgress;
    OnCurrentProgressChanged();
    return;
  }
  if (enemy.typeEnemy != enemyType || isFinished) return;
  ++currentProgress;
  OnCurrentProgressChanged();
}

void MissionConditionKill::RespawnMonsters() const {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  if (!runtime) return;
  for (TypeEnemies* spawn : runtime->GetScene().FindObjectsOfType<TypeEnemies>()) {
    // A spawn point that still has its enemy is skipped, so a monster already in the scene is not
    // respawned.
    if (spawn->currentEnemy.Get()) continue;
    const TypeEnemies::EnemyInfo& info = spawn->TemplateInfo();
    if (info.known && info.type == enemyType) spawn->Respawn();
  }
}

void MissionConditionKill::MoveCameraToBoss() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  if (!runtime) return;
  engine::Scene& scene = runtime->GetScene();
  const float range = FindMissionCamera::LighthouseRange();
  const engine::Vector3 ship = FindMissionCamera::ShipPosition();
  FindMissionCamera::ClearTarget();

  // Returns the candidate closest to the ship among those outside the fog, or null when the list
  // is empty or wholly fogged.
  const auto nearestOutsideFog = [&](const std::vector<engine::GameObject*>& candidates) {
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::GameObject* object : candidates) {
      const engine::Vector3 at = object->transform().Position();
      if (UnderFog(at, range)) continue;
      const float distance = engine::Vector3::Distance(at, ship);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = object;
      }
    }
    return best;
  };

  std::vector<engine::GameObject*> enemies;
  if (enemyType == kAnyEnemy) {
    for (Enemies* enemy : scene.FindObjectsOfType<Enemies>())
      if (!enemy->IsDead() && enemy->level == level) enemies.push_back(&enemy->gameObject());
    // Assigned only on success: with no candidate, closestEnemy keeps the target of an earlier
    // request and the camera can still go there.
    if (engine::GameObject* found = nearestOutsideFog(enemies)) closestEnemy = found;
  } else {
    // Live enemies of the kind: an enemy outside the fog is preferred, else the nearest.
    engine::GameObject* live = nullptr;
    bool liveOutside = false;
    float liveDistance = std::numeric_limits<float>::max();
    for (Enemies* enemy : scene.FindObjectsOfType<Enemies>()) {
      if (enemy->IsDead() || enemy->typeEnemy != enemyType || enemy->level < level) continue;
      const engine::Vector3 at = enemy->transform().Position();
      const bool outside = !UnderFog(at, range);
      const float distance = engine::Vector3::Distance(at, ship);
      // Being outside the fog beats distance; distance decides only between two on the same side.
      // A fogged enemy at 40 loses to an outside one at 90, which loses to an outside one at 70; a
      // later fogged one at 10 changes nothing.
      if ((outside && !liveOutside) || (outside == liveOutside && distance < liveDistance)) {
        live = &enemy->gameObject();
        liveOutside = outside;
        liveDistance = distance;
      }
    }
    if (live) closestEnemy = live;
    // Spawn points of exactly that kind and level win over the live enemy.
    std::vector<engine::GameObject*> points;
    for (TypeEnemies* spawn : scene.FindObjectsOfType<TypeEnemies>()) {
      const TypeEnemies::EnemyInfo& info = spawn->TemplateInfo();
      if (info.known && info.type == enemyType && info.level == level)
        points.push_back(&spawn->gameObject());
    }
    // Runs after the live search so that it can overwrite its result; if all fitting spawn points
    // are fogged, the live enemy stays the target.
    if (engine::GameObject* found = nearestOutsideFog(points)) closestEnemy = found;
  }
  if (engine::GameObject* target = closestEnemy.Get()) FindMissionCamera::FlyTo(target);
}

std::string MissionConditionKill::GetDescription() const {
  // Any kind, level 2 and target 5 give "Kill_-1_lvl2_5".
  return "Kill_" + TypeName(enemyType) + "_lvl" + std::to_string(level) + "_" +
         std::to_string(target);
}

std::string MissionConditionKill::GetLocalization() const {
  const std::string kind = enemyType == kAnyEnemy ? "everything" : LowerCase(TypeName(enemyType));
  // The text receives the level first and the kill count second.
  return Vorlane::getLocalizedString("mission_description_kill_" + kind, std::to_string(level),
                                     std::to_string(target));
}

void MissionConditionKill::Fields(engine::FieldVisitor& v) {
  MissionConditionBase::Fields(v);
  v.Field("enemyType", enemyType);
  v.Field("level", level);
}

}  // namespace game
