#pragma once
// Islands: the island preview of the sea map: the dangers and rewards of one island's sea. One
// reward panel per island index (scene number) is shown at a time, with the new-content panel
// (name, coin multiplier) above it. Six description holders, one per island after the first,
// get their texts when the window is created; the shark line is always empty.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ViewingNewContent;

/// The description texts of one island's reward panel.
struct IslandDescription {
  engine::Ref<engine::Text> desKraken;
  engine::Ref<engine::Text> desShark;
  engine::Ref<engine::Text> desGodzilla;
  engine::Ref<engine::Text> desHydra;
  engine::Ref<engine::Text> desBrothel;
  engine::Ref<engine::Text> desAcademy;
  engine::Ref<engine::Text> desGold;

  /// Sets every line from its description key (the shark line empty).
  void Fill() const;
  void Fields(engine::FieldVisitor& v);
};

class ViewingWindow : public engine::Component {
 public:
  /// One panel per island index.
  std::vector<engine::Ref<engine::GameObject>> rewardWindow;
  /// The island shown (-1 before the first Show).
  int index_ = -1;
  IslandDescription boneIsland, iceWorld, crinsonSea, eastlands, darkSwamp, elvenland;
  // Our own: the name and multiplier panel, and the tap-anywhere button that closes the window.
  engine::Ref<ViewingNewContent> newContent;
  engine::Ref<engine::Button> closeButton;
  /// The first island's line ("map_popup_description_tutorial"): it has no description holder.
  engine::Ref<engine::Text> tutorialText;

  /// Shows rewardWindow[index] (only it) and the new-content panel with the same index.
  void Show(int index);
  /// Hides the whole window.
  void Close();

  void Fields(engine::FieldVisitor& v) override;
  /// Fills the description holders and wires the close button.
  void Awake() override;
  /// Opened with the map (no island chosen yet): shows the next island's preview; stays closed
  /// on the first and the last island.
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool showing_ = false;
  engine::EventToken closeToken_;
};

}  // namespace game
