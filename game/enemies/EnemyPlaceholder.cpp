/*
 * The zone's callbacks share isEntered: an accepted entry sets it, Update() refreshes the
 * countdown only while it is set, and leaving or being disabled clears it. Panel calls carry the
 * spawn point's id, so opening, refreshing and closing all concern the same offer.
 */
#include "game/enemies/EnemyPlaceholder.h"

#include "engine/content/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/enemies/RewardSkipTimePanel.h"
#include "game/enemies/TypeEnemies.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterMovement.h"

namespace game {

void EnemyPlaceholder::Fields(engine::FieldVisitor& v) {
  v.Field("typeEnemies", typeEnemies);
}

void EnemyPlaceholder::Awake() {
  if (!typeEnemies) typeEnemies = gameObject().GetComponentInParent<TypeEnemies>();
}

// The exact collider is compared, not just its owner, so another collider under the same ship
// neither opens nor closes the panel.
bool EnemyPlaceholder::IsShipHull(engine::Collider& other) const {
  const CharacterMovement* movement = other.gameObject().GetComponentInParent<CharacterMovement>();
  return movement && movement->BaseCollider() == &other;
}

// Looked up again on each call and null when the game data, the panel object or its component is
// missing, so callers must check it.
RewardSkipTimePanel* EnemyPlaceholder::Panel() {
  GameData* data = scene().FindObjectOfType<GameData>(true);
  engine::GameObject* panel = data ? data->rewardSkipTimePanel.Get() : nullptr;
  return panel ? panel->GetComponent<RewardSkipTimePanel>() : nullptr;
}

void EnemyPlaceholder::OnTriggerEnter(engine::Collider& other) {
  TypeEnemies* spawn = typeEnemies.Get();
  // The skip condition is tested only on entry. A hull already inside when skipping becomes
  // possible has to leave and come back.
  if (!spawn || !IsShipHull(other) || !spawn->CanSkipTimerNow()) return;
  isEntered = true;
  RewardSkipTimePanel* panel = Panel();
  if (!panel) return;
  const int id = spawn->SpawnId();
  const TypeEnemies::EnemyInfo& info = spawn->TemplateInfo();
  panel->Show(id, info.icon);
  panel->ShowCurrentTimer(id, spawn->currentTimer());
  panel->ShowNameEnemy(
      id, spawn->GetActualNameEnemy() + " " +
              Vorlane::getLocalizedString("skip_time_popup_level", std::to_string(info.level)));
}

void EnemyPlaceholder::Update() {
  if (!isEntered) return;
  TypeEnemies* spawn = typeEnemies.Get();
  RewardSkipTimePanel* panel = Panel();
  if (spawn && panel) panel->ShowCurrentTimer(spawn->SpawnId(), spawn->currentTimer());
}

// Close() is called even if this entry never opened the panel, since isEntered is not checked
// here.
void EnemyPlaceholder::OnTriggerExit(engine::Collider& other) {
  if (!IsShipHull(other)) return;
  isEntered = false;
  TypeEnemies* spawn = typeEnemies.Get();
  RewardSkipTimePanel* panel = Panel();
  if (spawn && panel) panel->Close(spawn->SpawnId());
}

void EnemyPlaceholder::OnDisable() {
  // Hidden while the hull is inside (the enemy came back): the offer no longer applies, and the
  // hull's exit never reaches a disabled zone.
  if (!isEntered) return;
  // Cleared so that a zone enabled again stays idle until the next accepted entry.
  isEntered = false;
  TypeEnemies* spawn = typeEnemies.Get();
  RewardSkipTimePanel* panel = Panel();
  if (spawn && panel) panel->Close(spawn->SpawnId());
}

}  // namespace game
