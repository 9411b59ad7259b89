/*
 * Fills empty references on GameData and the ship's CharacterHealth from its own fields when the
 * template is created. Values already set are kept, so the scene's choices win over the
 * template's.
 */
#include "game/enemies/CombatLinks.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/ship/CharacterHealth.h"

namespace game {

void CombatLinks::Fields(engine::FieldVisitor& v) {
  v.Field("rewardSkipTimePanel", rewardSkipTimePanel);
  v.Field("RewardResurectUI", RewardResurectUI);
  v.Field("HpBar", HpBar);
  v.Field("respawnPoint", respawnPoint);
}

void CombatLinks::Link() {
  GameData* data = scene().FindObjectOfType<GameData>(true);
  if (data && !data->rewardSkipTimePanel && rewardSkipTimePanel) {
    data->rewardSkipTimePanel = rewardSkipTimePanel;
    // Hidden only when linked here; a panel the scene had already set keeps its state.
    rewardSkipTimePanel->SetActive(false);
  }
  CharacterHealth* health = nullptr;
  if (engine::GameObject* ship = data ? data->character.Get() : nullptr)
    health = ship->GetComponent<CharacterHealth>();
  // Covers a missing GameData, an unset ship and a ship without this component.
  if (!health) health = scene().FindObjectOfType<CharacterHealth>(true);
  if (!health) return;
  if (!health->RewardResurectUI) health->RewardResurectUI = RewardResurectUI;
  if (health->HpBar.name.empty() && !health->HpBar.value) health->HpBar = HpBar;
  if (!health->respawnPoint) health->respawnPoint = respawnPoint;
}

}  // namespace game
