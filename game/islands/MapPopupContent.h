#pragma once
// Islands: one page of the sea map, for the island played at island number `index_`. The part
// here is the voyage step: in manual mode, during a voyage, the page of the next island shows
// its move button, and a tap on it fades the screen and, a second later, tells SceneTransition
// to carry the player on. The page's drawing (halves, dots, badges, progress) arrives with the
// sea map screen and extends this component.

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class Map;

class MapPopupContent : public engine::Component {
 public:
  /// The island number of the page (set by MapPopupConfig::Initialize).
  int index_ = 0;
  /// The move buttons of the two halves (even pages show the left half, odd pages the right).
  engine::Ref<engine::Button> buttonMove_Left;
  engine::Ref<engine::Button> buttonMove_Right;

  /// The move buttons: hides the map's close button, stops the map's scrolling, shows the fade
  /// and plays "FADE", hides the move buttons, and after 1 second sets
  /// SceneTransition::IsTransition. A second tap while that runs does nothing.
  void TransitionToNextIsland();
  /// True when this page's move button should be up: manual mode, a voyage under way, and this
  /// is the page right after the current island.
  bool IsMoveButtonWanted() const;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine SetTransitionLater();
  Map* FindMap() const;
  void ShowMoveButtons(bool shown);

  bool moving_ = false;
  bool wired_ = false;
};

}  // namespace game
