#pragma once
// Islands: the map button of the top panel. Once every mission of the island is done it shows
// the next-island control of the current mode (AccentButton); otherwise its normal look.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class MapButton : public engine::Component {
 public:
  /// Next-island controls: index 0 for manual mode, 1 for automatic mode.
  std::vector<engine::Ref<engine::GameObject>> nextIsland;
  /// The hint shown with a next-island control.
  engine::Ref<engine::GameObject> messege;
  /// The button's normal look.
  engine::Ref<engine::GameObject> currentButton;

  /// For mode 0 or 1 shows nextIsland[mode] and the hint and hides the normal look.
  void AccentButton();
  /// Hides both next-island controls and the hint, shows the normal look.
  void UsualButton();

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
