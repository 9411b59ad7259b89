/*
 * Decides on each enable whether the button stays visible and whether it pulses. A completed
 * mission hides it before the attention state is touched; otherwise the mission index and the boss
 * check set the pulse.
 */
#include "game/missions/FindMissionButton.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameData.h"
#include "game/missions/MissionsManager.h"
#include "game/missions/SceneLookup.h"

namespace game {

void FindMissionButton::Fields(engine::FieldVisitor& v) {
  v.Field("animator", animator);
  v.Field("freezeWindow", freezeWindow);
}

void FindMissionButton::Awake() {
  SetAttention(false);
}

void FindMissionButton::OnEnable() {
  MissionsManager* manager = FindInScene<MissionsManager>();
  const bool finished = manager && manager->IsCurrentMissionCompleted();
  if (finished) {
    gameObject().SetActive(false);
    return;
  }
  if (MissionsManager::GetCurrentMissionIdx() > 1) SetAttention(false);
  // This runs after the index test so that a boss mission past index 1 still ends with the pulse
  // on. Without a freezeWindow there is no pulse either.
  if (freezeWindow.Get() && GameData::isBossMission()) {
    SetAttention(true);
    freezeWindow->SetActive(true);
  }
}

void FindMissionButton::SetAttention(bool on) {
  attention_ = on;
  if (engine::Animator* anim = animator.Get()) anim->SetBool("Attention", on);
}

}  // namespace game
