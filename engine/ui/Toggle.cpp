/*
 * Holds an on/off state that a group may overrule, and keeps the check mark and the listeners in
 * step with it. SetIsOn and the group's own calls all end in Set. Membership follows enabling:
 * OnEnable, OnDisable and SetGroup register and unregister the toggle.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Toggle::Set(bool on, bool notify) {
  const bool was = isOn_;
  // Written before the group is asked: with A on and B pressed, B already counts as on when the
  // group calls Set(false) on A, so A may go off.
  isOn_ = on;
  ToggleGroup* group = group_.Get();
  if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    // The last toggle on in a strict group cannot be switched off.
    if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
      isOn_ = true;
      if (!was) group->NotifyToggleOn(*this, notify);
    }
  }
  // A refused switch-off ends here, without an event.
  if (isOn_ == was) return;
  UpdateGraphic();
  if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get(); old && IsActiveAndEnabled()) old->UnregisterToggle(*this);
  group_ = group;
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this, true);
  }
}

void Toggle::UpdateGraphic() {
  if (Graphic* check = graphic.Get(); check && check != targetGraphic.Get())
    check->SetEnabled(isOn_);
}

void Toggle::Awake() {
  Selectable::Awake();
  UpdateGraphic();
}

void Toggle::OnEnable() {
  if (ToggleGroup* group = group_.Get()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this, false);
  }
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
}

void Toggle::Fields(FieldVisitor& v) {
  SelectableFields(v);
  v.Field("isOn", isOn_);
  v.Field("graphic", graphic);
  v.Field("group", group_);
}

}  // namespace engine
