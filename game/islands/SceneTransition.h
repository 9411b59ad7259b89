#pragma once
// Islands: the flow between island scenes, and the one game object that lives across scene
// loads. At start-up it brings the saved island up (and reloads once the remote island order is
// known); when every mission of an island is done it carries the player to the next island,
// resetting what does not travel with the player.
//
// Sections: instance and events | scene fields | actions | queries | lifecycle.
//
// Flow (SceneTransitionFlow.cpp):
//   start-up: LoadIslandScene(saved island number) -> wait for the kit -> reload when the
//     island order names another scene -> find the missions panel -> hide the welcome popup.
//   automatic voyage: map opened (1.5 s) -> fade (1 s) -> "sea_finished", island number + 1 ->
//     arrival.
//   manual voyage: map opened -> the player taps the next page's move button -> (1 s) ->
//     IsTransition -> TransitionToNextIslandNoAuto -> "sea_finished", island number + 1 ->
//     arrival.
//   arrival: one frame of resets and the load, then the start bonus and "sea_started".

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class ScrollRect;
}  // namespace engine

namespace game {

class LoadingWindow;
class Map;
class MapButton;
class OrderIslandConfig;

class SceneTransition : public engine::Component {
 public:
  // ======================= instance and events =======================
  /// The living instance, or nullptr.
  static SceneTransition* Instance();
  /// At the start of every island load, before the engine is asked to load.
  static inline engine::Event<> OnBeforeIslandUnload;
  /// Once after each island scene has finished loading (after its objects' Awake, before Start).
  static inline engine::Event<> OnAfterIslandLoad;

  // ======================= scene fields =======================
  /// The interface manager's object (its UIManager component arrives with the interface).
  engine::Ref<engine::GameObject> uiManager;
  /// The arrival popup, hidden when a new island loads.
  engine::Ref<engine::GameObject> PopupGoToNewIsland;
  /// Gold granted on arrival at a new island.
  int startBonus = 0;
  /// The screen fade and its animator (state "FADE").
  engine::Ref<engine::Image> FadeImage;
  engine::Ref<engine::Animator> animator;
  /// The two next-island buttons and the button that opens the sea map.
  engine::Ref<engine::Button> nextIslandButton;
  engine::Ref<engine::Button> manualNextIslandButton;
  engine::Ref<engine::Button> mainMapButton;
  /// The island preview window of the sea map.
  engine::Ref<engine::GameObject> viewingWindow;
  /// The start-up cover.
  engine::Ref<LoadingWindow> loadingWindow;
  /// The sea map and its button; found among this object's children on start when not set.
  engine::Ref<Map> map;
  engine::Ref<MapButton> mapButton;
  /// The sea map's animator (state "MOVE_NEXT"), input group and vertical scroll view.
  engine::Ref<engine::Animator> mapAnimator;
  engine::Ref<engine::CanvasGroup> MapGroup;
  engine::Ref<engine::ScrollRect> MapRect;
  /// Name of the island order table (assets/tables/<name>.json).
  std::string orderIslandConfig = "order_island_config";
  /// Scroll correction of the sea map.
  float offset = 0.0f;
  /// The scene's missions panel, found after each load (its Missions component arrives with the
  /// missions panel; until then the object named "MissionsPanel").
  engine::Ref<engine::GameObject> mis;
  /// Set once `mis` has been looked for after a load.
  bool isMissionLoaded = false;
  /// A manual voyage was started from the sea map's move button (set by the map's page).
  bool IsTransition = false;

  // ======================= actions =======================
  /// Raises OnBeforeIslandUnload, then asks the engine to load scene `sceneNumber` at the end of
  /// the frame; OnAfterIslandLoad follows once that load has finished (once per load, also when
  /// several requests meet in one frame).
  static void LoadIslandScene(int sceneNumber);
  /// The next-island buttons: on the last island shows the joystick (and the map in manual
  /// mode); otherwise starts the voyage of the mode (isAutoMapTransition 1 automatic, 0 manual,
  /// any other value nothing). Ignored while a voyage is already fading or arriving.
  void GoingToNextIsland();
  /// Completes a manual voyage (runs from Update once IsTransition is set).
  void TransitionToNextIslandNoAuto();
  /// The developer menu's jump: stores island number `islandNumber` and arrives there as a
  /// voyage does (the island economy reset, the start bonus). False while not ready or for a
  /// number outside the order.
  bool JumpToIsland(int islandNumber);
  /// The main map button: enables the map's scrolling, shows the preview window, opens the map.
  void SetActiveMap();
  /// Shows or hides the sea map's close button.
  void ClosedButtonClose(bool active);

  // ======================= queries =======================
  /// The shared island order table named by `orderIslandConfig`.
  OrderIslandConfig& OrderConfig();
  /// True once start-up has finished and while no voyage is fading or arriving.
  bool IsReady() const { return startupDone_ && !voyageUnderWay_; }
  /// Where the map scrolls for a voyage from island number `islandNumber` of `totalIslands`.
  static float MapScrollTarget(int islandNumber, int totalIslands, float offset);

  // ======================= lifecycle =======================
  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // --- SceneTransitionFlow.cpp ---
  engine::Routine StartUpRoutine();
  engine::Routine FindMissions();
  engine::Routine AutomaticVoyage();
  void ManualVoyage();
  engine::Routine Arrival(int sceneNumber);
  void OpenMapForTransition();
  void ResetForNewIsland();
  void ReportSea(bool finished);
  void SailOff();

  void WireButtons();
  void HideLoadingWindow();
  bool IsAutomatic() const;

  bool startupDone_ = false;
  bool voyageUnderWay_ = false;
  bool started_ = false;
};

}  // namespace game
