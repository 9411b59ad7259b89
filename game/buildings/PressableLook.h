#pragma once
// Sets whether a window button takes presses and draws one that does not in grey, so "too dear"
// and "max" read at a glance. Remembers the button's own colour on first use.

#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class PressableLook {
 public:
  void Set(engine::Button* button, bool pressable) {
    if (!button) return;
    button->interactable = pressable;
    auto* image = button->gameObject().GetComponent<engine::Image>();
    if (!image) return;
    if (!normal_) normal_ = image->color;
    image->color = pressable ? *normal_ : kGrey;
  }

  static constexpr engine::Color kGrey{0.45f, 0.45f, 0.45f, 1.0f};

 private:
  std::optional<engine::Color> normal_;
};

}  // namespace game
