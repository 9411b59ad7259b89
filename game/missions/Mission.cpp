/*
 * Keeps IsFinished in step with the condition: OnComplete is shared by all conditions, so each
 * raise simply re-reads this mission's own one.
 */
#include "game/missions/Mission.h"

#include "engine/core/Log.h"

namespace game {

void Mission::Initialize() {
  completeSubscription_ =
      engine::Subscription(MissionConditionBase::OnComplete, [this](MissionConditionBase&) {
        CheckState();
        engine::Log::Debug("COMPLETE");
      });
  if (MissionConditionBase* live = condition.Get()) live->Initialize();
  // A condition already at its target raises no event, so its state is read here.
  CheckState();
}

void Mission::CheckState() {
  const MissionConditionBase* live = condition.Get();
  IsFinished = live && live->IsFinished();
}

void Mission::Deinitialize() {
  completeSubscription_.Reset();
  if (MissionConditionBase* live = condition.Get()) live->Deinitialize();
}

}  // namespace game
