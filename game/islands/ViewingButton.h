#pragma once
// Islands: the buttons on a sea map page that open the island preview of `IslandIndex` (the
// island's scene number), except while a voyage is under way.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class Map;

class ViewingButton : public engine::Component {
 public:
  int IslandIndex = 0;
  std::vector<engine::Ref<engine::Button>> buttons;
  /// The sea map; found above the button or through SceneTransition when not set.
  engine::Ref<Map> map;

  /// Gives the preview window this island and shows it (nothing during a voyage).
  void OpenPreview();

  void Fields(engine::FieldVisitor& v) override;
  /// Wires the buttons once.
  void Start() override;

 private:
  Map* FindMap() const;
  bool wired_ = false;
};

}  // namespace game
