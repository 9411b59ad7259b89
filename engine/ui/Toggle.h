#pragma once
// An on/off switch. A press flips it; in a ToggleGroup turning one on turns the others off, and
// the last one on stays on unless the group allows switching off.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class Toggle : public Selectable {
 public:
  /// Raised with the new state whenever it changes (not by SetIsOnWithoutNotify).
  Event<bool> onValueChanged;
  /// The check mark: enabled while the toggle is on.
  Ref<Graphic> graphic;

  bool IsOn() const { return isOn_; }
  /// Switches the toggle, following its group's rules, and raises onValueChanged on a change.
  void SetIsOn(bool on) { Set(on, true); }
  /// The same without raising onValueChanged (for showing stored settings).
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  /// The group this toggle belongs to, or nullptr.
  ToggleGroup* Group() const { return group_.Get(); }
  /// Moves the toggle to another group (nullptr: none).
  void SetGroup(ToggleGroup* group);

  /// Flips the toggle.
  void OnClick() override { SetIsOn(!isOn_); }
  /// Shows the check mark for the stored state.
  void Awake() override;
  /// Joins the group (an enabled toggle that is on turns the group's others off quietly).
  void OnEnable() override;
  /// Leaves the group.
  void OnDisable() override;
  /// Fields: interactable, targetGraphic, isOn, graphic, group (object ids).
  void Fields(FieldVisitor& v) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void UpdateGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
