#include "game/islands/IslandSeams.h"

#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/crew/CrewManager.h"

namespace game {

void IslandSeams::RecalculateCrew() {
  // A scene without a crew manager has no crew values to rebuild.
  if (CrewManager* crew = engine::Runtime::Current().GetScene().FindObjectOfType<CrewManager>())
    crew->Recalculate();
}

engine::GameObject* IslandSeams::FindMissionsPanel() {
  // SEAM (missions panel): FindObjectOfType<Missions>(). Until the panel exists the scenes
  // carry a placeholder object of this name where it will stand.
  return engine::Runtime::Current().GetScene().Find(kMissionsPanelName);
}

void IslandSeams::HideWelcomePopup() {
  // SEAM (missions panel): the RewardPopup of the missions panel, hidden when it is showing.
  // Until then an active object of this name stands for the popup.
  if (engine::GameObject* popup = engine::Runtime::Current().GetScene().Find(kWelcomePopupName))
    popup->SetActive(false);
}

void IslandSeams::DroppedLootLeavingIsland() {
  // SEAM (loot): GameData's DroppedLootManager.OnGoingToNextIsland() clears its list, and the
  // scene's exit then saves the empty list. Until the manager exists, the stored records are
  // deleted here, which leaves the store as that save would.
  engine::Preferences& prefs = engine::Runtime::Current().Prefs();
  const int count = prefs.GetInt(kDroppedLootCountKey, 0);
  for (int i = 0; i < count; ++i) prefs.DeleteKey(kDroppedLootKey + std::to_string(i));
  prefs.DeleteKey(kDroppedLootCountKey);
}

}  // namespace game
