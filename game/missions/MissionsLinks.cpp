/*
 * Copies the template's references into the scene's GameData on Awake, filling only fields that
 * are still empty, so a reference the scene already set is kept. Without a GameData nothing
 * happens.
 */
#include "game/missions/MissionsLinks.h"

#include "engine/scene/GameObject.h"
#include "game/core/GameData.h"
#include "game/missions/SceneLookup.h"

namespace game {

void MissionsLinks::Fields(engine::FieldVisitor& v) {
  v.Field("missionCamera", missionCamera);
  v.Field("findMissionArrow", findMissionArrow);
  v.Field("rateUs", rateUs);
}

void MissionsLinks::Link() {
  GameData* data = FindInScene<GameData>();
  if (!data) return;
  if (!data->missionCamera.Get()) data->missionCamera = missionCamera;
  if (!data->findMissionArrow.Get()) data->findMissionArrow = findMissionArrow;
  if (!data->rateUs.Get()) data->rateUs = rateUs;
}

}  // namespace game
