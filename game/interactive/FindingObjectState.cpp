#include "game/interactive/FindingObjectState.h"

#include "engine/core/Log.h"

namespace game {

void FindingObjectState::Fields(engine::FieldVisitor& v) {
  v.Field("id", id);
  v.Field("triggers", triggers);
}

void FindingObjectState::InitializeTriggers(FlowingObjectDataMediator& mediator,
                                            ExitCallback exit) {
  dataMediator = &mediator;
  OnEnter();
  onStateExit = std::move(exit);
  if (!triggersInstances.empty()) engine::Log::Error("BAD INITIALIZING");
  for (const Polymorphic<FindingObjectTrigger>& asset : triggers) {
    if (!asset) continue;
    std::shared_ptr<FindingObjectTrigger> copy = asset->Clone();
    triggersInstances.push_back(copy);
    copy->OnCompleted = [this](const std::string& target) { OnTriggerActivated(target); };
    copy->Initialize(mediator);
  }
}

void FindingObjectState::CheckAll() {
  const std::shared_ptr<FindingObjectState> keepAlive = weak_from_this().lock();
  // A firing trigger may move the object on, which clears the list being walked.
  const std::vector<std::shared_ptr<FindingObjectTrigger>> copies = triggersInstances;
  for (const std::shared_ptr<FindingObjectTrigger>& trigger : copies)
    if (trigger->Check()) break;
}

void FindingObjectState::OnTriggerActivated(const std::string& targetState) {
  const std::shared_ptr<FindingObjectState> keepAlive = weak_from_this().lock();
  for (const std::shared_ptr<FindingObjectTrigger>& trigger : triggersInstances)
    if (trigger->targetState == targetState && !trigger->IsSuitable()) return;
  if (onStateExit) {
    const ExitCallback exit = onStateExit;
    exit(targetState);
  }
}

void FindingObjectState::ReleaseTriggers() {
  const std::vector<std::shared_ptr<FindingObjectTrigger>> copies = std::move(triggersInstances);
  triggersInstances.clear();
  for (const std::shared_ptr<FindingObjectTrigger>& trigger : copies) trigger->Release();
}

void FindingObjectState::UpdateTriggers() {
  const std::shared_ptr<FindingObjectState> keepAlive = weak_from_this().lock();
  // A copy, as a trigger may change the list; its buffer is kept between frames (a nested call
  // finds it taken and makes its own).
  std::vector<std::shared_ptr<FindingObjectTrigger>> copies;
  copies.swap(updating_);
  copies.assign(triggersInstances.begin(), triggersInstances.end());
  for (const std::shared_ptr<FindingObjectTrigger>& trigger : copies) {
    trigger->CustomUpdate();
    if (triggersInstances.empty()) break;  // the object moved on
  }
  copies.clear();
  updating_.swap(copies);
}

}  // namespace game
