/*
 * Switches its own object off on enable when the manager reports the current mission completed;
 * without a manager it stays on.
 */
#include "game/missions/CurrentMission.h"

#include "engine/scene/GameObject.h"
#include "game/missions/MissionsManager.h"
#include "game/missions/SceneLookup.h"

namespace game {

void CurrentMission::OnEnable() {
  MissionsManager* manager = FindInScene<MissionsManager>();
  if (manager && manager->IsCurrentMissionCompleted()) gameObject().SetActive(false);
}

}  // namespace game
