#pragma once
// Makes its toggles exclusive: at most one is on (exactly one unless allowSwitchOff).

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  /// True lets the player switch the last toggle off.
  bool allowSwitchOff = false;

  /// True when some enabled member is on.
  bool AnyTogglesOn() const;
  /// The first member that is on, or nullptr.
  Toggle* ActiveToggle() const;
  /// Switches every member off, also when switching off is not allowed.
  void SetAllTogglesOff(bool notify = true);

  /// Turns on the first member when none is on (unless allowed) and keeps only one on.
  void Start() override;
  /// Fields: allowSwitchOff.
  void Fields(FieldVisitor& v) override;

  // --- membership (Toggle only) ---
  /// Adds an enabled toggle (again is harmless).
  void RegisterToggle(Toggle& toggle);
  /// Removes a toggle that is disabled or leaves.
  void UnregisterToggle(Toggle& toggle);
  /// `toggle` was turned on: the others go off.
  void NotifyToggleOn(Toggle& toggle, bool notify);

 private:
  void Prune();

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
