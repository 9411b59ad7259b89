/*
 * Holds the progress cycle that the condition kinds share: load, compare with the target, clamp,
 * save, report and complete. Initialize and OnCurrentProgressChanged call the load and save steps
 * virtually, so a kind can replace the source of its progress and keep the rest.
 */
#include "game/missions/MissionConditionBase.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameData.h"
#include "game/missions/SceneLookup.h"

namespace game {

void MissionConditionBase::Initialize() {
  if (icon.empty() && !iconName.empty()) {
    if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull()) {
      const GameData* data = FindInScene<GameData>();
      const std::string atlas = data ? data->uiAtlas : std::string("ui");
      if (runtime->Service<engine::UiSystem>().Atlas(atlas).Contains(iconName)) icon = iconName;
    }
  }
  LoadCurrentProgress();
  // This must precede the report below: a stored 10 of 10 counts as finished and stays silent,
  // while 4 of 10 raises OnProgress once.
  isFinished = currentProgress >= target;
  OnCurrentProgressChanged();
  SetFindButtonShown(false);
}

void MissionConditionBase::SaveCurrentProgress() {
  GameData::SetMissionConditionProgress(Location(), currentProgress);
}

void MissionConditionBase::LoadCurrentProgress() {
  currentProgress = GameData::GetMissionConditionProgress(Location());
}

void MissionConditionBase::OnCurrentProgressChanged() {
  if (isFinished) return;
  // With a target of 10, a progress of 12 is saved and reported as 10, which also lets the
  // equality test below match.
  currentProgress = std::min(currentProgress, target);
  SaveCurrentProgress();
  OnProgress.Raise(*this);
  if (currentProgress == target) {
    // Set before the event, because Mission::CheckState reads this flag while handling OnComplete.
    isFinished = true;
    OnComplete.Raise(*this);
  }
}

void MissionConditionBase::Fields(engine::FieldVisitor& v) {
  // The description is only a note for whoever edits the tables; it is never shown.
  std::string description;
  v.Field("description", description);
  v.Field("target", target);
  // On writing, a resolved icon replaces iconName, so the table gets the sprite in use.
  if (!v.IsReading() && !icon.empty()) iconName = icon;
  v.Field("iconName", iconName);
}

int MissionConditionBase::Location() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  return runtime ? runtime->ActiveSceneNumber() : 0;
}

void MissionConditionBase::SetFindButtonShown(bool shown) {
  if (sceneTearingDown) return;
  GameData* data = FindInScene<GameData>();
  if (engine::GameObject* button = data ? data->findMissionArrow.Get() : nullptr)
    button->SetActive(shown);
}

}  // namespace game
