#pragma once
// Islands: the sea map screen. It opens and closes the screen, builds its pages on first use
// (MapPopupConfig: one page per island in play order, then the coming-soon page), sizes the
// scrolled content to them and carries the voyage flag (IsTransition) that SceneTransition sets
// and clears.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class MapPopupConfig;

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
  /// The screen's header ("map_popup_header") and the coming-soon line ("map_pupup_coming_soon").
  engine::Ref<engine::Text> header;
  engine::Ref<engine::Text> comingSoonSea;

  /// Opens (true) or closes the screen; the first call builds the pages.
  void SetActiveMap(bool active);
  /// Shows or hides the close button.
  void SwithOffCloseButton(bool active);
  /// True while the screen is shown.
  bool IsOpen() const;
  /// Islands in the order in use (the page table's order).
  int TotalIslands() const;
  /// Location id (scene number) of the current island.
  int CurrentLocation() const;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 private:
  const MapPopupConfig& Config() const;
  void BuildPages();
  bool closeWired_ = false;
};

}  // namespace game
