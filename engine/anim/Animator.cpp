/*
 * Stores an object's animation parameters and last played state by name and logs what happens to
 * them. Setters update the stored value first and then call Record, which stamps the event with
 * the runtime's current frame. Event names circulate: dropped events and a finished life hand
 * their strings to spareNames_, and Record takes them back for new events.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/Runtime.h"

namespace engine {

// The result points into the vector, so adding a parameter to it can leave the pointer dangling.
// Null tells the setters to add the parameter.
template <class T>
Animator::Param<T>* Animator::FindParam(std::vector<Param<T>>& params, std::string_view name) {
  for (Param<T>& p : params)
    if (p.name == name) return &p;
  return nullptr;
}

template <class T>
const Animator::Param<T>* Animator::FindParam(const std::vector<Param<T>>& params,
                                              std::string_view name) {
  for (const Param<T>& p : params)
    if (p.name == name) return &p;
  return nullptr;
}

void Animator::Record(AnimatorEventKind kind, std::string_view name, float value) {
  // Drop the older half at once so the record stays bounded without shifting on every event;
  // the dropped names are kept so the next events reuse their buffers.
  if (events_.size() >= 2 * kEventHistory) {
    // With kEventHistory at 256, the 513th event finds 512 recorded, drops the oldest 256 and
    // becomes the 257th. Names must be moved out before the erase destroys their events.
    const auto dropped = events_.begin() + static_cast<std::ptrdiff_t>(kEventHistory);
    for (auto it = events_.begin(); it != dropped; ++it) spareNames_.push_back(std::move(it->name));
    events_.erase(events_.begin(), dropped);
  }
  // An animator whose record outgrows twice a usual life's room is a long-lived one (the
  // player's ship): the record takes its whole bound at once rather than growing in steps an
  // hour into the game.
  if (events_.size() == events_.capacity() && events_.size() >= 2 * kUsualEvents) {
    events_.reserve(2 * kEventHistory);
    spareNames_.reserve(kEventHistory);
  }
  std::string text;
  if (!spareNames_.empty()) {
    text = std::move(spareNames_.back());
    spareNames_.pop_back();
  }
  text.assign(name);
  events_.push_back(AnimatorEvent{kind, std::move(text), value, runtime().Clock().FrameCount()});
}

void Animator::SetTrigger(std::string_view name) {
  // Setting a trigger twice in a row stores it once but records two events.
  if (!IsTriggerSet(name)) triggers_.emplace_back(name);
  Record(AnimatorEventKind::Trigger, name, 1.0f);
}

void Animator::ResetTrigger(std::string_view name) {
  std::erase(triggers_, name);
  Record(AnimatorEventKind::ResetTrigger, name, 0.0f);
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

// Unlike ResetTrigger, this adds no event, so the record shows triggers being set and reset but
// not being consumed.
bool Animator::ConsumeTrigger(std::string_view name) {
  auto it = std::find(triggers_.begin(), triggers_.end(), name);
  if (it == triggers_.end()) return false;
  triggers_.erase(it);
  return true;
}

void Animator::SetBool(std::string_view name, bool value) {
  Param<bool>* p = FindParam(bools_, name);
  // A new name has nothing to compare with, so its first call is recorded even when the value is
  // false.
  if (p && p->value == value) return;
  if (!p) p = &bools_.emplace_back(Param<bool>{std::string(name), false});
  p->value = value;
  Record(AnimatorEventKind::Bool, name, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(std::string_view name) const {
  const Param<bool>* p = FindParam(bools_, name);
  return p && p->value;
}

void Animator::SetFloat(std::string_view name, float value) {
  Param<float>* p = FindParam(floats_, name);
  // The comparison is exact: going from 0.5 to 0.5001 already adds an event.
  if (p && p->value == value) return;
  if (!p) p = &floats_.emplace_back(Param<float>{std::string(name), 0.0f});
  p->value = value;
  Record(AnimatorEventKind::Float, name, value);
}

float Animator::GetFloat(std::string_view name) const {
  const Param<float>* p = FindParam(floats_, name);
  return p ? p->value : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  Param<int>* p = FindParam(integers_, name);
  if (p && p->value == value) return;
  if (!p) p = &integers_.emplace_back(Param<int>{std::string(name), 0});
  p->value = value;
  // The event holds the number as a float, exact up to 16,777,216 in size; the parameter itself
  // keeps the full int.
  Record(AnimatorEventKind::Integer, name, static_cast<float>(value));
}

int Animator::GetInteger(std::string_view name) const {
  const Param<int>* p = FindParam(integers_, name);
  return p ? p->value : 0;
}

void Animator::Play(std::string_view stateName) {
  state_.assign(stateName);
  // A flag, not an empty state_, marks that something was played, so playing a state with an empty
  // name still overrides the default.
  played_ = true;
  Record(AnimatorEventKind::Play, stateName, 0.0f);
}

int Animator::CountEvents(AnimatorEventKind kind, std::string_view name) const {
  return static_cast<int>(
      std::count_if(events_.begin(), events_.end(),
                    [&](const AnimatorEvent& e) { return e.kind == kind && e.name == name; }));
}

void Animator::Awake() {
  triggers_.reserve(kUsualEvents);
  events_.reserve(kUsualEvents);
  spareNames_.reserve(kUsualEvents);
}

// Leaves controller, defaultState and speed as they are, since only what a life changes through
// the setters and Play is cleared.
void Animator::ResetForReuse() {
  triggers_.clear();
  bools_.clear();
  floats_.clear();
  integers_.clear();
  state_.clear();
  played_ = false;
  // The recorded names go to the spare list so the next life's events reuse their buffers.
  for (AnimatorEvent& e : events_) spareNames_.push_back(std::move(e.name));
  events_.clear();
}

void Animator::Fields(FieldVisitor& v) {
  v.Field("controller", controller);
  v.Field("defaultState", defaultState);
  v.Field("speed", speed);
}

}  // namespace engine
