#pragma once
// Islands: one page of the sea map, for the island played at island number `index_`. Pages zigzag
// down the map: even pages show their Left half, odd pages their Right half. Islands already
// left show a completed badge and a drawn path to the next page; the current island shows its
// pointer and mission progress; later islands wait behind a lock. In manual mode, during a
// voyage, the page of the next island shows its move button; a tap fades the screen and, a
// second later, tells SceneTransition to carry the player on.

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Map;

class MapPopupContent : public engine::Component {
 public:
  /// Animator states of the page: the current island, and an island still to come.
  static constexpr const char* kStateDone = "MapContentDONE";
  static constexpr const char* kStateEnable = "MapContentENABLE";

  /// The island number of the page (set by MapPopupConfig::Initialize).
  int index_ = 0;
  /// The two halves' roots.
  engine::Ref<engine::GameObject> LeftContent;
  engine::Ref<engine::GameObject> RightContent;
  /// The island's name in each half.
  engine::Ref<engine::Text> nameText_Left;
  engine::Ref<engine::Text> nameText_Right;
  /// The path dots to the next page (an Image fill and an Animator on the object, both optional).
  engine::Ref<engine::GameObject> dots_Left;
  engine::Ref<engine::GameObject> dots_Rigth;
  /// Completed badges, current-island pointers and progress groups.
  engine::Ref<engine::GameObject> CompletedPopup_Left;
  engine::Ref<engine::GameObject> CompletedPopup_Right;
  engine::Ref<engine::GameObject> PointerIsland_Left;
  engine::Ref<engine::GameObject> PointerIsland_Right;
  engine::Ref<engine::GameObject> Progress_Left;
  engine::Ref<engine::GameObject> Progress_Right;
  engine::Ref<engine::Slider> miniProgressBar_Left;
  engine::Ref<engine::Slider> miniProgressBar_Right;
  engine::Ref<engine::Text> textProgressBar_Left;
  engine::Ref<engine::Text> textProgressBar_Right;
  /// The island icons (their start positions are remembered on creation).
  engine::Ref<engine::RectTransform> icon_Left;
  engine::Ref<engine::RectTransform> icon_Right;
  /// The move buttons and the texts of the move buttons and completed badges.
  engine::Ref<engine::Button> buttonMove_Left;
  engine::Ref<engine::Button> buttonMove_Right;
  engine::Ref<engine::Text> moveTextL;
  engine::Ref<engine::Text> moveTextR;
  engine::Ref<engine::Text> completedL;
  engine::Ref<engine::Text> completedR;
  // Our own page content, since the animations are not drawn: the island's name key and icon
  // sprite (one page template per island scene sets them), and a lock over islands to come.
  std::string nameKey;
  std::string iconSprite;
  engine::Ref<engine::GameObject> Waiting_Left;
  engine::Ref<engine::GameObject> Waiting_Right;

  /// Lays the page out for the stored island number (see the class comment); the current
  /// island's page scrolls the map to itself (1 - i / T) in the next Update unless a voyage has
  /// the map.
  void UpdateUI();
  /// The move buttons: hides the map's close button, stops the map's scrolling, shows the fade
  /// and plays "FADE", hides the move buttons, and after 1 second sets
  /// SceneTransition::IsTransition. A second tap while that runs does nothing.
  void TransitionToNextIsland();
  /// True when this page's move button should be up: manual mode, a voyage under way, and this
  /// is the page right after the current island.
  bool IsMoveButtonWanted() const;
  /// True when the page shows its Left half (even island numbers).
  bool ShowsLeft() const { return index_ % 2 == 0; }

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine SetTransitionLater();
  Map* FindMap() const;
  void ShowMoveButtons(bool shown);
  void ShowDots(const engine::Ref<engine::GameObject>& dots, bool shown, bool drawn);
  void ScrollToPage(int totalIslands);

  engine::Vector2 iconStartLeft_, iconStartRight_;
  bool moving_ = false;
  bool scrollPending_ = false;
  bool wired_ = false;
};

}  // namespace game
