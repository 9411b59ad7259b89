#pragma once
// Islands: the normal look of the top panel's map button, with its caption ("top_panel_map").

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class CurrentMapButton : public engine::Component {
 public:
  engine::Ref<engine::Text> header;

  void Fields(engine::FieldVisitor& v) override;
  /// Sets the caption.
  void Start() override;
};

}  // namespace game
