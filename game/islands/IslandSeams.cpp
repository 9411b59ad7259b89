#include "game/islands/IslandSeams.h"

#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/crew/CrewManager.h"
#include "game/loot/DroppedLootManager.h"
#include "game/missions/Missions.h"
#include "game/missions/RewardPopup.h"

namespace game {

void IslandSeams::RecalculateCrew() {
  // A scene without a crew manager has no crew values to rebuild.
  if (CrewManager* crew = engine::Runtime::Current().GetScene().FindObjectOfType<CrewManager>())
    crew->Recalculate();
}

engine::GameObject* IslandSeams::FindMissionsPanel() {
  Missions* panel = engine::Runtime::Current().GetScene().FindObjectOfType<Missions>();
  return panel ? &panel->gameObject() : nullptr;
}

void IslandSeams::HideWelcomePopup() {
  if (RewardPopup* popup = engine::Runtime::Current().GetScene().FindObjectOfType<RewardPopup>())
    popup->Hide();
}

void IslandSeams::DroppedLootLeavingIsland() {
  // The manager forgets this island's loot, so the scene's exit saves an empty list. The stored
  // records go at once too, so nothing of this island can come back if the exit save never runs.
  if (GameData* data = engine::Runtime::Current().GetScene().FindObjectOfType<GameData>(true))
    data->droppedLootManager->OnGoingToNextIsland();
  engine::Preferences& prefs = engine::Runtime::Current().Prefs();
  const int count = prefs.GetInt(kDroppedLootCountKey, 0);
  for (int i = 0; i < count; ++i) prefs.DeleteKey(kDroppedLootKey + std::to_string(i));
  prefs.DeleteKey(kDroppedLootCountKey);
}

}  // namespace game
