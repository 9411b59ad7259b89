#pragma once
// The look of an on/off switch on its toggle: the knob slides to the right and the track turns
// its "on" colour when on, to the left and the "off" colour when off, and the state line reads
// "setting_on" or "setting_off" on the side the knob left free. Follows the toggle on start and
// on every change, also changes made without notifying.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class ToggleSwitch : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> knob;
  engine::Ref<engine::Text> stateText;
  /// Track colours (the toggle's own image).
  engine::Color onColor{0.22f, 0.62f, 0.32f, 1.0f};
  engine::Color offColor{0.36f, 0.38f, 0.44f, 1.0f};
  /// How far the knob sits from the middle, reference pixels.
  float knobTravel = 46.0f;

  /// Shows the toggle's state now.
  void Refresh();
  /// The state drawn last (true: on).
  bool ShownOn() const { return shownOn_; }

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  /// Catches SetIsOnWithoutNotify (the settings restored on creation).
  void LateUpdate() override;

 private:
  engine::Toggle* OwnToggle() const;
  engine::EventToken changed_;
  bool shownOn_ = false;
  bool drawn_ = false;
};

}  // namespace game
