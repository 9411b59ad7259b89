/*
 * Ties a trigger copy to one object's data between Initialize and Release, and reports to the
 * owning state when its condition holds.
 */
#include "game/interactive/FindingObjectTrigger.h"

#include "engine/core/Log.h"
#include "game/interactive/FlowingObjectDataMediator.h"

namespace game {

void FindingObjectTrigger::Fields(engine::FieldVisitor& v) {
  v.Field("targetState", targetState);
}

void FindingObjectTrigger::Initialize(FlowingObjectDataMediator& dataMediator) {
  if (initialized_) engine::Log::Error("STATE INSTANCE FULL YET");
  initialized_ = true;
  dataMediator_ = &dataMediator;
}

void FindingObjectTrigger::ListenToDataChanges() {
  // Initialize has to run first to supply the mediator; a repeated call adds no second
  // subscription.
  if (!dataMediator_ || dataToken_) return;
  dataToken_ = dataMediator_->OnDataChanged.Subscribe([this] { OnDataChanged(); });
}

void FindingObjectTrigger::Release() {
  // This comes before the mediator is cleared, and is needed because the handler holds a plain
  // this.
  if (dataMediator_ && dataToken_) dataMediator_->OnDataChanged.Unsubscribe(dataToken_);
  dataMediator_ = nullptr;
  initialized_ = false;
  OnCompleted = nullptr;
}

bool FindingObjectTrigger::Check() {
  if (!IsSuitable()) return false;
  Fire();
  return true;
}

void FindingObjectTrigger::Fire() {
  // The state may move on (and release this copy) inside the call.
  const std::shared_ptr<FindingObjectTrigger> keepAlive = weak_from_this().lock();
  // A local copy is called because Release, run inside the call, clears OnCompleted and would
  // destroy the function while it executes.
  if (auto completed = OnCompleted) completed(targetState);
}

}  // namespace game
