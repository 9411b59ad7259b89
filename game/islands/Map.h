#pragma once
// Islands: the sea map screen, the part the scene flow drives. It opens and closes the screen,
// builds its pages on first use (MapPopupConfig) and carries the voyage flag (IsTransition) that
// SceneTransition sets and clears. The page layout, preview window and texts of the sea map
// arrive with the sea map screen itself and extend this component.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class Map : public engine::Component {
 public:
  /// The vertical scroll view of the pages.
  engine::Ref<engine::ScrollRect> scrollRect;
  /// Container of the pages.
  engine::Ref<engine::RectTransform> content;
  /// Name of the page table (assets/tables/<name>.json).
  std::string mapPopupConfig = "island_map_popup_config";
  /// The close button; it closes the map (SetActiveMap(false)).
  engine::Ref<engine::Button> closeButton;
  /// The whole screen, shown while the map is open.
  engine::Ref<engine::GameObject> mainContent;
  /// True once the pages were built.
  bool isBuildMap = false;
  /// A voyage is under way; set and cleared by SceneTransition.
  bool IsTransition = false;

  /// Opens (true) or closes the screen; the first call builds the pages.
  void SetActiveMap(bool active);
  /// Shows or hides the close button.
  void SwithOffCloseButton(bool active);
  /// True while the screen is shown.
  bool IsOpen() const;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 private:
  void BuildPages();
  bool closeWired_ = false;
};

}  // namespace game
