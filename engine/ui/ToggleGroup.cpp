/*
 * Keeps the list of toggles that exclude each other and switches the others off when one goes on.
 * Toggles add and remove themselves; one that goes on calls NotifyToggleOn, which calls back into
 * Set on the rest. Start settles the state that the content gave.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
  return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& ref : toggles_)
    if (Toggle* t = ref.Get(); t && t->IsOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff;
  // In a strict group Toggle::Set would turn the last toggle back on, so the rule is lifted for
  // the loop and then restored.
  allowSwitchOff = true;
  for (size_t i = 0; i < toggles_.size(); ++i)
    if (Toggle* t = toggles_[i].Get()) t->Set(false, notify);
  allowSwitchOff = allowed;
}

void ToggleGroup::Start() {
  Prune();
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    if (Toggle* first = toggles_.front().Get()) first->SetIsOn(true);
  }
  // If several members are on, the first in the list wins.
  if (Toggle* on = ActiveToggle()) NotifyToggleOn(*on, true);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end())
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase(toggles_, Ref<Toggle>(toggle));
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Listeners may change membership; index so a growing list is safe.
  for (size_t i = 0; i < toggles_.size(); ++i) {
    Toggle* other = toggles_[i].Get();
    if (other && other != &toggle && other->IsOn()) other->Set(false, notify);
  }
}

void ToggleGroup::Prune() {
  std::erase_if(toggles_, [](const Ref<Toggle>& ref) { return !ref; });
}

void ToggleGroup::Fields(FieldVisitor& v) {
  v.Field("allowSwitchOff", allowSwitchOff);
}

}  // namespace engine
