#pragma once
// Ship appearance: on each enemy hull template, the renderers that take the hull, sail and flag
// colours. Removed once the colours are set (a reused hull gets it back, to be painted again).

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace game {

class ShipColorScheme : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Renderer>> Body;
  std::vector<engine::Ref<engine::Renderer>> Sails;
  std::vector<engine::Ref<engine::Renderer>> Flag;

  /// Paints the three groups and removes this component.
  void SetUpColors(engine::Color body, engine::Color sails, engine::Color flag);
  /// Gives every renderer of `group` the colour.
  static void Paint(const std::vector<engine::Ref<engine::Renderer>>& group, engine::Color color);

  void Fields(engine::FieldVisitor& v) override;
  /// Its groups are fields; nothing else to put back.
  void ResetForReuse() {}
};

}  // namespace game
