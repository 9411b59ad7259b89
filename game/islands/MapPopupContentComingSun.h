#pragma once
// Islands: the sea map's last page, the seas still to come. It continues the zigzag (its Left
// half when the island count is even) and always stands after the island pages.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MapPopupContentComingSun : public engine::Component {
 public:
  engine::Ref<engine::GameObject> leftContent;
  engine::Ref<engine::GameObject> rightContent;
  /// Lines that read "map_pupup_coming_soon".
  std::vector<engine::Ref<engine::Text>> comingSoonTexts;

  void Fields(engine::FieldVisitor& v) override;
  /// Shows the half that continues the zigzag and sets the texts.
  void Start() override;
  /// Moves the page after all other pages, just below them.
  void OnEnable() override;
};

}  // namespace game
