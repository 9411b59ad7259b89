/*
 * Carries out what happens when an object enters or leaves a state: it sets whether the player may
 * interact, starts the waiting period, switches scene objects, opens the reward popup or wipes
 * progress. Each kind runs State::OnEnter first and then its own step, working on the data
 * mediator that InitializeTriggers stores just before the call. Entry runs before the new trigger
 * copies are made, so their first check sees what OnEnter has changed. Objects run on clones, so a
 * kind's Clone has to carry over all its authored fields.
 */
#include "game/interactive/FindingObjectStates.h"

#include "engine/content/ContentLoader.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameData.h"
#include "game/core/JsonTypeRegistry.h"
#include "game/interactive/ActionMediator.h"
#include "game/interactive/FindingObjectAction.h"
#include "game/interactive/FlowingObjectDataMediator.h"
#include "game/interactive/InterractionObjectActionPopup.h"
#include "game/publisher/Vorlane.h"

namespace game {

// --- State ---

void State::OnEnter() {
  if (!dataMediator) return;
  // MinValue stands for a date not yet set. A date already running is kept, so entering the state
  // again does not restart the wait. The time is UTC because TimeExpiredTrigger compares it with
  // UTC.
  if (needTimeSet && dataMediator->WaitingStartDate() == engine::DateTime::MinValue())
    dataMediator->SetWaitingStartDate(engine::Runtime::Current().Device().UtcNow());
  dataMediator->CanInteract = isInterractionAvailable;
}

// Runtime members such as dataMediator and onStateExit keep their defaults in the copy;
// InitializeTriggers fills them in when the state is entered.
void State::CopyStateTo(State& copy) const {
  CopyBaseTo(copy);
  copy.isInterractionAvailable = isInterractionAvailable;
  copy.needTimeSet = needTimeSet;
}

std::shared_ptr<FindingObjectState> State::Clone() const {
  auto copy = std::make_shared<State>();
  CopyStateTo(*copy);
  return copy;
}

void State::Fields(engine::FieldVisitor& v) {
  FindingObjectState::Fields(v);
  v.Field("isInterractionAvailable", isInterractionAvailable);
  v.Field("needTimeSet", needTimeSet);
}

// --- SwithObjectEnableState ---

void SwithObjectEnableState::SetObjectsActive(const std::vector<std::string>& ids,
                                              bool active) const {
  if (!dataMediator) return;
  // One id can stand for several objects. Ids absent from the map and references that no longer
  // give an object are passed over without a log entry.
  for (const std::string& objectId : ids) {
    auto it = dataMediator->idsToObjectsMap.find(objectId);
    if (it == dataMediator->idsToObjectsMap.end()) continue;
    for (const engine::Ref<engine::GameObject>& object : it->second)
      if (engine::GameObject* live = object.Get()) live->SetActive(active);
  }
}

void SwithObjectEnableState::OnEnter() {
  State::OnEnter();
  // Enabling comes before disabling, so an object named in both lists ends up inactive.
  SetObjectsActive(objectsForEnableOnEnter, true);
  SetObjectsActive(objectsForDisableOnEnter, false);
}

void SwithObjectEnableState::OnExit() {
  SetObjectsActive(objectsForEnableOnExit, true);
  SetObjectsActive(objectsForDisableOnExit, false);
}

std::shared_ptr<FindingObjectState> SwithObjectEnableState::Clone() const {
  auto copy = std::make_shared<SwithObjectEnableState>();
  CopyStateTo(*copy);
  copy->objectsForEnableOnEnter = objectsForEnableOnEnter;
  copy->objectsForDisableOnEnter = objectsForDisableOnEnter;
  copy->objectsForEnableOnExit = objectsForEnableOnExit;
  copy->objectsForDisableOnExit = objectsForDisableOnExit;
  return copy;
}

void SwithObjectEnableState::Fields(engine::FieldVisitor& v) {
  State::Fields(v);
  v.Field("objectsForEnableOnEnter", objectsForEnableOnEnter);
  v.Field("objectsForDisableOnEnter", objectsForDisableOnEnter);
  v.Field("objectsForEnableOnExit", objectsForEnableOnExit);
  v.Field("objectsForDisableOnExit", objectsForDisableOnExit);
}

// --- PopupShowState ---

void PopupShowState::OnEnter() {
  State::OnEnter();
  if (!dataMediator) return;
  const ActionMediator* mediator = nullptr;
  // The loop does not stop at a match, so the last choice with this id is used. With no match the
  // popup still opens, with an empty description and no rewards.
  for (const std::shared_ptr<ActionMediator>& candidate : dataMediator->actions)
    if (candidate && candidate->id == actionMediator) mediator = candidate.get();
  engine::Runtime& runtime = engine::Runtime::Current();
  std::shared_ptr<const engine::Template> tmpl = runtime.Content().LoadTemplate(popup);
  GameData* data = runtime.GetScene().FindObjectOfType<GameData>(true);
  engine::Canvas* canvas = data ? data->interactiveCanvas.Get() : nullptr;
  // A missing popup only causes a warning: the state stays entered and InitializeTriggers goes on
  // to set up its triggers, so the object can still move on.
  if (!tmpl || !canvas) {
    engine::Log::Warning(
        engine::Format("Interactive object {0}: the reward popup \"{1}\" cannot be shown",
                       dataMediator->id, popup));
    return;
  }
  engine::GameObject* object = runtime.GetScene().Instantiate(*tmpl, &canvas->transform());
  auto* window = object ? object->GetComponent<InterractionObjectActionPopup>() : nullptr;
  if (!window) return;
  std::vector<RewardInfo> rewards;
  std::string description;
  if (mediator) {
    description = Vorlane::getLocalizedString(mediator->description);
    // Only the amounts and icons are collected for display; the actions are not applied here.
    for (const Polymorphic<FindingObjectAction>& action : mediator->actions)
      if (action) rewards.push_back(RewardInfo{action->Value(), action->Icon()});
  }
  const engine::Ref<engine::GameObject> popupObject(object);
  // The callback does not capture this state, which may be left while the popup is open. On
  // closing it looks up GameData afresh, turns the GUI on, and destroys the popup if its reference
  // still gives an object.
  window->Initialize(description, rewards, [popupObject] {
    if (GameData* live = engine::Runtime::Current().GetScene().FindObjectOfType<GameData>(true))
      live->SwithActiveGUI(true);
    if (engine::GameObject* shown = popupObject.Get())
      engine::Runtime::Current().GetScene().Destroy(*shown);
  });
}

std::shared_ptr<FindingObjectState> PopupShowState::Clone() const {
  auto copy = std::make_shared<PopupShowState>();
  CopyStateTo(*copy);
  copy->actionMediator = actionMediator;
  copy->popup = popup;
  return copy;
}

void PopupShowState::Fields(engine::FieldVisitor& v) {
  State::Fields(v);
  v.Field("actionMediator", actionMediator);
  v.Field("popup", popup);
}

// --- ProgressResetState ---

void ProgressResetState::OnEnter() {
  State::OnEnter();
  // The reset follows the base entry, so it has the last word on any stored value that both touch.
  if (dataMediator) dataMediator->ResetProgress();
}

std::shared_ptr<FindingObjectState> ProgressResetState::Clone() const {
  auto copy = std::make_shared<ProgressResetState>();
  CopyStateTo(*copy);
  return copy;
}

void RegisterFindingObjectStates() {
  using Registry = JsonTypeRegistry<FindingObjectState>;
  // Content refers to the kinds by these strings, so renaming one breaks the records that use it.
  Registry::Register<State>("State");
  Registry::Register<SwithObjectEnableState>("SwithObjectEnableState");
  Registry::Register<PopupShowState>("PopupShowState");
  Registry::Register<ProgressResetState>("ProgressResetState");
}

}  // namespace game
