#pragma once
// Islands: puts the localised texts on the next-island window: its button and its best-pirate
// line.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class WindowNextIslandLocalization : public engine::Component {
 public:
  /// The button's caption ("map_popup_button_next_island").
  engine::Ref<engine::Text> buttonText;
  /// The best-pirate line ("map_popup_best_pirate_text").
  engine::Ref<engine::Text> bestPirateText;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
};

}  // namespace game
