/*
 * Decides when an object may leave its state, judging by stored progress, the UTC clock, game time
 * or a closed popup. Initialize hooks a copy up to the events it depends on; after that the entry
 * check, frame updates or those events lead to Fire, which asks the owning state to move. The
 * state refuses while another trigger to the same target does not hold, so IsSuitable has to stay
 * truthful after a trigger has fired.
 */
#include "game/interactive/FindingObjectTriggers.h"

#include "engine/scene/Runtime.h"
#include "engine/time/TimeSpan.h"
#include "game/core/JsonTypeRegistry.h"
#include "game/interactive/FlowingObjectDataMediator.h"
#include "game/interactive/InterractionObjectActionPopup.h"

namespace game {

// --- EnteredOnceTrigger ---

bool EnteredOnceTrigger::IsSuitable() const {
  return dataMediator_ && dataMediator_->IsEnteredOnce();
}

void EnteredOnceTrigger::Initialize(FlowingObjectDataMediator& dataMediator) {
  FindingObjectTrigger::Initialize(dataMediator);
  ListenToDataChanges();
}

// There is no latch here: each data change fires again while the condition holds, which repeats a
// request the state refused earlier.
void EnteredOnceTrigger::OnDataChanged() {
  if (IsSuitable()) Fire();
}

// --- OnceFiringTrigger ---

void OnceFiringTrigger::Initialize(FlowingObjectDataMediator& dataMediator) {
  FindingObjectTrigger::Initialize(dataMediator);
  fired_ = false;
  ListenToDataChanges();
}

bool OnceFiringTrigger::Check() {
  if (fired_ || !dataMediator_ || !IsSuitable()) return false;
  // Set before Fire, so a data change raised inside the call cannot fire it twice. If the state
  // refuses, this copy does not ask again; the move then waits for another trigger to the same
  // target to fire.
  fired_ = true;
  Fire();
  return true;
}

// --- TimeExpiredTrigger ---

bool TimeExpiredTrigger::IsSuitable() const {
  if (!dataMediator_) return false;
  const engine::DateTime start = dataMediator_->WaitingStartDate();
  const engine::DateTime now = engine::Runtime::Current().Device().UtcNow();
  // With a start of 12:00:00 and seconds at 90 this holds from 12:01:30. A start still at MinValue
  // makes an ordinary wait count as over at once, so some state has to set the date first through
  // needTimeSet.
  return start + engine::TimeSpan::FromSeconds(seconds) <= now;
}

std::shared_ptr<FindingObjectTrigger> TimeExpiredTrigger::Clone() const {
  auto copy = CloneBase<TimeExpiredTrigger>();
  copy->seconds = seconds;
  return copy;
}

void TimeExpiredTrigger::Fields(engine::FieldVisitor& v) {
  FindingObjectTrigger::Fields(v);
  v.Field("seconds", seconds);
}

// --- WaitTimeTrigger ---

void WaitTimeTrigger::Initialize(FlowingObjectDataMediator& dataMediator) {
  // The wait begins anew on each entry, unlike the stored date of TimeExpiredTrigger. With seconds
  // at 0 the entry check already fires.
  timer = 0.0f;
  OnceFiringTrigger::Initialize(dataMediator);
}

void WaitTimeTrigger::CustomUpdate() {
  if (!dataMediator_) return;
  timer += engine::Runtime::Current().Clock().DeltaTime();
  Check();
}

std::shared_ptr<FindingObjectTrigger> WaitTimeTrigger::Clone() const {
  auto copy = CloneBase<WaitTimeTrigger>();
  copy->seconds = seconds;
  return copy;
}

void WaitTimeTrigger::Fields(engine::FieldVisitor& v) {
  FindingObjectTrigger::Fields(v);
  v.Field("seconds", seconds);
}

// --- AcceptPopupTrigger ---

void AcceptPopupTrigger::Initialize(FlowingObjectDataMediator& dataMediator) {
  WaitTimeTrigger::Initialize(dataMediator);
  popupToken_ = InterractionObjectActionPopup::OnClose.Subscribe([this] {
    // Closing a popup counts as the wait having run out, and just meets the default seconds of
    // 9999. With seconds at 30 the trigger also fires after 30 seconds without a close; a value
    // above 9999 is not met by closing.
    timer = kPopupClosedTime;
    Check();
  });
}

void AcceptPopupTrigger::Release() {
  // OnClose belongs to the popup class rather than to one object, and its handler holds a plain
  // this, so it must be dropped with the copy.
  InterractionObjectActionPopup::OnClose.Unsubscribe(popupToken_);
  WaitTimeTrigger::Release();
}

std::shared_ptr<FindingObjectTrigger> AcceptPopupTrigger::Clone() const {
  auto copy = CloneBase<AcceptPopupTrigger>();
  copy->seconds = seconds;
  return copy;
}

// --- ActionCompletedTrigger ---

bool ActionCompletedTrigger::IsSuitable() const {
  return dataMediator_ && dataMediator_->IsActionApplied(actionIdSource);
}

void ActionCompletedTrigger::Initialize(FlowingObjectDataMediator& dataMediator) {
  FindingObjectTrigger::Initialize(dataMediator);
  changeSeen_ = false;
  ListenToDataChanges();
}

void ActionCompletedTrigger::OnDataChanged() {
  // Data changes that arrive before the choice is applied do not use up the single firing. Check
  // does not consult this flag, so the entry check fires independently of it.
  if (changeSeen_ || !IsSuitable()) return;
  changeSeen_ = true;
  Fire();
}

std::shared_ptr<FindingObjectTrigger> ActionCompletedTrigger::Clone() const {
  auto copy = CloneBase<ActionCompletedTrigger>();
  copy->actionIdSource = actionIdSource;
  return copy;
}

void ActionCompletedTrigger::Fields(engine::FieldVisitor& v) {
  FindingObjectTrigger::Fields(v);
  v.Field("actionIdSource", actionIdSource);
}

void RegisterFindingObjectTriggers() {
  using Registry = JsonTypeRegistry<FindingObjectTrigger>;
  // OnceFiringTrigger is not registered because it is abstract: it defines neither IsSuitable nor
  // Clone.
  Registry::Register<AlwaysTrueTrigger>("AlwaysTrueTrigger");
  Registry::Register<EnteredOnceTrigger>("EnteredOnceTrigger");
  Registry::Register<TimeExpiredTrigger>("TimeExpiredTrigger");
  Registry::Register<WaitTimeTrigger>("WaitTimeTrigger");
  Registry::Register<AcceptPopupTrigger>("AcceptPopupTrigger");
  Registry::Register<ActionCompletedTrigger>("ActionCompletedTrigger");
}

}  // namespace game
