#pragma once
// Missions: the HUD's missions panel. It shows the live mission (icon, text, progress bar), the
// island's progress over its missions, the small mission-complete popup and the large mission
// window with the reward list and the take-reward button, and drives the hints of a new game's
// first mission, the level reports and the one-time rate-us prompt.
//
// Flow: a mission made live (MissionsManager.OnMissionStart) fills the panel; progress
// (MissionConditionBase.OnProgress) animates the bar and, once finished, opens the small popup;
// the player opens the large window from it and takes the reward, which pays it (RewardEffect),
// raises OnTakeRewardButtonClick (the island advances) and shows the next mission. When the
// island is done the mission group hides and the map button is accented.

#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/ship/MovementJoystick.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Mission;
class MissionConditionBase;
class RewardEffect;

class Missions : public engine::Component {
 public:
  /// The take-reward button was pressed (the island advances).
  static inline engine::Event<> OnTakeRewardButtonClick;
  /// The find button was pressed (build and kill missions point the mission camera).
  static inline engine::Event<> OnClickFindButton;

  /// Duration of every progress-bar animation, milliseconds.
  float speedProgressBarsMs = 500.0f;
  /// The island bar: missions done out of the island's count.
  engine::Ref<engine::Slider> progreessBar;
  engine::Ref<engine::Text> missionProgreeText;
  /// The group that shows the live mission, and its parts.
  engine::Ref<engine::GameObject> currentMissionRoot;
  engine::Ref<engine::Slider> miniProgressBar;
  engine::Ref<engine::Text> miniProgreessBarTMPro;
  engine::Ref<engine::Image> missionIcon;
  engine::Ref<engine::Text> MissionDesctiption;
  /// The small mission-complete popup.
  engine::Ref<engine::GameObject> RewardPopup;
  /// The large mission window and its parts.
  engine::Ref<engine::GameObject> RewardMain;
  engine::Ref<engine::Slider> miniProgressBar2;
  engine::Ref<engine::Text> miniProgreessBarTMPro2;
  engine::Ref<engine::Image> missionIcon2;
  engine::Ref<engine::Text> MissionDesctiption2;
  engine::Ref<engine::Button> TakeRewardBtn;
  /// Where reward slots go, and the look of one (a MissionRewardSlot).
  engine::Ref<engine::GameObject> rewardLayout;
  engine::TemplateRef rewardSlot;
  /// The hint arrow pointing at the small popup.
  engine::Ref<engine::GameObject> ArrowPointer;
  /// The overlay that makes a new game's first reward be taken.
  engine::Ref<engine::GameObject> freezeGetRewardButtonImage;
  /// The panel's mission group, shown again when the large window closes.
  engine::Ref<engine::GameObject> missionBlock;
  /// Pays the reward before the island advances.
  engine::Ref<RewardEffect> rewardEffect;
  /// Buttons wired on creation: the find buttons (the row's and the large window's), the buttons
  /// that open the large window (the mission row and the small popup), and the large window's close
  /// button.
  engine::Ref<engine::Button> findButton;
  engine::Ref<engine::Button> findMainButton;
  engine::Ref<engine::Button> openMainButton;
  engine::Ref<engine::Button> rewardPopupButton;
  engine::Ref<engine::Button> closeMainButton;
  /// Labels set on creation.
  engine::Ref<engine::Text> getRewardTxt;
  engine::Ref<engine::Text> headerTxt;
  engine::Ref<engine::Text> claimTxt;
  engine::Ref<engine::Text> rewardTxt;

  /// Seconds the small popup has waited for the player.
  float currentTimeNotice = 0.0f;
  /// Seconds after which the arrow points at a waiting reward (from the second mission on).
  static constexpr float kArrowAfterSeconds = 30.0f;
  /// Distance between the centres of two reward slots, canvas units.
  static constexpr float kRewardSlotSpacing = 220.0f;
  /// The take-reward button's colour when it can and cannot be pressed.
  static constexpr engine::Color kClaimColor{0.35f, 0.75f, 0.4f, 1.0f};
  static constexpr engine::Color kClaimLockedColor{0.42f, 0.45f, 0.5f, 1.0f};

  // --- actions (bound to buttons) ---
  /// Pays and takes the live mission's reward; ignored while it is not finished.
  void TakeReward();
  void FindCurentMission();
  void ClosedMainRewardPopup();
  void CloseRewardPopup();
  void ShowRevardMain();
  /// Shows or hides the whole panel.
  void SetActiveCurrentMissionRoot(bool value);

  // --- steps (public for the scene flow and tests) ---
  void ShowNextMission();
  void CheckProgressBarProperty();
  void ChouseShowPopupMissions();
  void ActivateRewardPopup();
  /// Shows the rate-us prompt once, on the first island at mission index 2.
  void ShowRateUs();
  /// True while the arrow hint is drawn.
  bool IsArrowShown() const;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void OnMissionStart(Mission& mission);
  void OnProgress(MissionConditionBase& condition);
  void OnReset();
  void ShowMission(const Mission& mission);
  void UpdateMainWindow(const MissionConditionBase& condition);
  engine::Routine AnimateMiniBar(float from, float to);
  engine::Routine ForcedWindow();
  engine::Routine ReportLevelStart();
  void SetJoystickEnabled(bool enabled);
  void SetTakeRewardInteractable(bool interactable);
  float BarSeconds() const { return speedProgressBarsMs / 1000.0f; }

  MovementJoystick joystick_;
  engine::RoutineHandle miniBarRoutine_;
  engine::Tween islandBarTween_;
  engine::Tween miniBarTween_;
  // The condition whose description the main window shows, so progress steps do not build the
  // text again. Forgotten whenever a mission starts, the list resets or events were missed,
  // so a condition made later at the same address is described afresh.
  const MissionConditionBase* describedCondition_ = nullptr;
  engine::Subscription startSubscription_;
  engine::Subscription resetSubscription_;
  engine::Subscription progressSubscription_;
  engine::EventToken takeToken_, findToken_, findMainToken_, openToken_, popupToken_, closeToken_;
  bool allDoneReported_ = false;
  // The reward slots being replaced, kept so showing a mission allocates no list.
  std::vector<engine::GameObject*> oldSlots_;
  // The island is done and the joystick was stopped for the accent: the next press frees it.
  bool joystickHeldForAccent_ = false;
};

}  // namespace game
