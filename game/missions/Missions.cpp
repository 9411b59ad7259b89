/*
 * Runs the mission panel: progress bars, reward popup, main reward window, find button and the
 * end-of-island state. While enabled it listens for mission start, reset and condition progress.
 * Each progress event animates the mini bar, and the end of that routine opens the reward popup if
 * the mission is complete. Claiming raises OnTakeRewardButtonClick, then refreshes the island bar,
 * whose tween ends in ShowNextMission. The manager is looked up in the scene whenever it is
 * needed, so its absence is handled at each use.
 */
#include "game/missions/Missions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsCrew.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsMissions.h"
#include "game/core/GameData.h"
#include "game/islands/MapButton.h"
#include "game/islands/SceneTransition.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionConditionBase.h"
#include "game/missions/MissionRewardSlot.h"
#include "game/missions/MissionsManager.h"
#include "game/missions/RewardEffect.h"
#include "game/missions/SceneLookup.h"
#include "game/publisher/Vorlane.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

// A missing object reads as hidden. The object's own flag is tested, so a hidden parent does not
// matter here.
bool IsShown(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* live = object.Get();
  return live && live->ActiveSelf();
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string_view key) {
  if (engine::Text* text = label.Get()) text->SetText(Vorlane::getLocalizedString(key));
}

std::string Fraction(int value, int total) {
  return engine::Format("{0} / {1}", value, total);
}

void SetBar(const engine::Ref<engine::Slider>& bar, float max, float value) {
  engine::Slider* slider = bar.Get();
  if (!slider) return;
  // The maximum is at least 1, so a target of 0 still gives the bar a real range, and it is set
  // before the value that has to fit it.
  slider->SetMaxValue(std::max(max, 1.0f));
  slider->SetValueWithoutNotify(value);
}

MissionsManager* Manager() {
  return FindInScene<MissionsManager>();
}

int Completed() {
  MissionsManager* manager = Manager();
  // Without a manager the count is 1, the value for which ActivateRewardPopup holds the joystick
  // and FixedUpdate shows the arrow without delay.
  return manager ? manager->GetComplededMissions() : 1;
}

}  // namespace

void Missions::Fields(engine::FieldVisitor& v) {
  v.Field("speedProgressBarsMs", speedProgressBarsMs);
  v.Field("progreessBar", progreessBar);
  v.Field("missionProgreeText", missionProgreeText);
  v.Field("currentMissionRoot", currentMissionRoot);
  v.Field("miniProgressBar", miniProgressBar);
  v.Field("miniProgreessBarTMPro", miniProgreessBarTMPro);
  v.Field("missionIcon", missionIcon);
  v.Field("MissionDesctiption", MissionDesctiption);
  v.Field("RewardPopup", RewardPopup);
  v.Field("RewardMain", RewardMain);
  v.Field("miniProgressBar2", miniProgressBar2);
  v.Field("miniProgreessBarTMPro2", miniProgreessBarTMPro2);
  v.Field("missionIcon2", missionIcon2);
  v.Field("MissionDesctiption2", MissionDesctiption2);
  v.Field("TakeRewardBtn", TakeRewardBtn);
  v.Field("rewardLayout", rewardLayout);
  v.Field("rewardSlot", rewardSlot);
  v.Field("ArrowPointer", ArrowPointer);
  v.Field("freezeGetRewardButtonImage", freezeGetRewardButtonImage);
  v.Field("missionBlock", missionBlock);
  v.Field("rewardEffect", rewardEffect);
  v.Field("findButton", findButton);
  v.Field("findMainButton", findMainButton);
  v.Field("openMainButton", openMainButton);
  v.Field("rewardPopupButton", rewardPopupButton);
  v.Field("closeMainButton", closeMainButton);
  v.Field("getRewardTxt", getRewardTxt);
  v.Field("headerTxt", headerTxt);
  v.Field("claimTxt", claimTxt);
  v.Field("rewardTxt", rewardTxt);
}

// Buttons are wired once and their tokens kept in members, unlike the event subscriptions, which
// are renewed each time the panel is enabled.
void Missions::Awake() {
  if (engine::Button* b = TakeRewardBtn.Get())
    takeToken_ = b->AddListener([this] { TakeReward(); });
  if (engine::Button* b = findButton.Get())
    findToken_ = b->AddListener([this] { FindCurentMission(); });
  if (engine::Button* b = findMainButton.Get())
    findMainToken_ = b->AddListener([this] { FindCurentMission(); });
  if (engine::Button* b = openMainButton.Get())
    openToken_ = b->AddListener([this] { ShowRevardMain(); });
  if (engine::Button* b = rewardPopupButton.Get())
    popupToken_ = b->AddListener([this] { ShowRevardMain(); });
  if (engine::Button* b = closeMainButton.Get())
    closeToken_ = b->AddListener([this] { ClosedMainRewardPopup(); });
  SetLabel(getRewardTxt, "mission_ui_get_reward");
  SetLabel(headerTxt, "mission_ui_mission");
  SetLabel(claimTxt, "mission_ui_claim");
  SetLabel(rewardTxt, "mission_ui_reward");
}

void Missions::OnEnable() {
  // Forgetting the described condition makes the next UpdateMainWindow write the description
  // again.
  describedCondition_ = nullptr;
  startSubscription_ = engine::Subscription(MissionsManager::OnMissionStart,
                                            [this](Mission& mission) { OnMissionStart(mission); });
  resetSubscription_ = engine::Subscription(MissionsManager::OnReset, [this] { OnReset(); });
  progressSubscription_ =
      engine::Subscription(MissionConditionBase::OnProgress,
                           [this](MissionConditionBase& condition) { OnProgress(condition); });
}

void Missions::OnDisable() {
  startSubscription_.Reset();
  resetSubscription_.Reset();
  progressSubscription_.Reset();
  // The bar tweens are stopped along with the events, so a disabled panel does not go on moving
  // its sliders.
  islandBarTween_.Kill();
  miniBarTween_.Kill();
}

void Missions::Start() {
  Show(RewardPopup, false);
  Show(RewardMain, false);
  Show(freezeGetRewardButtonImage, false);
  Show(ArrowPointer, false);
  // Sets the island state at once, because the call below may get there only after the forced
  // window's waits and the bar tween.
  ShowNextMission();
  ChouseShowPopupMissions();
}

// ----------------------------------------------------------------------------- island state

void Missions::ShowNextMission() {
  MissionsManager* manager = Manager();
  if (!manager) return;
  MapButton* mapButton = FindInScene<MapButton>();
  engine::GameObject* islandBar = progreessBar.Get() ? &progreessBar->gameObject() : nullptr;
  // With the next island available there is no mission left to show: the mission root and island
  // bar are hidden and the map button is accented instead.
  if (manager->IsAvailableNextIsland()) {
    Show(currentMissionRoot, false);
    if (islandBar) islandBar->SetActive(false);
    if (mapButton) mapButton->AccentButton();
    if (!allDoneReported_) {
      // Once per visit: the bar animation ends here after every reward and reset.
      allDoneReported_ = true;
      SetJoystickEnabled(false);
      // Update watches this flag and gives the joystick back on the next press.
      joystickHeldForAccent_ = true;
      GameData* data = FindInScene<GameData>();
      AnalyticsEvents::SendAllQuestsDone(data ? data->TagNameCurrentIsland() : std::string());
    }
    return;
  }
  // Rearmed while missions remain, so a later end of the island is reported again.
  allDoneReported_ = false;
  // A reward waiting in the popup takes the mission root's place, so the root stays hidden until
  // the popup is gone.
  if (!IsShown(RewardPopup)) Show(currentMissionRoot, true);
  if (islandBar) islandBar->SetActive(true);
  if (mapButton) mapButton->UsualButton();
}

void Missions::CheckProgressBarProperty() {
  MissionsManager* manager = Manager();
  if (!manager) return;
  // The index can run past the last mission; capped, index 12 of 10 missions reads "10 / 10".
  const int index = std::min(MissionsManager::GetCurrentMissionIdx(), manager->GetMissionsCount());
  const int count = manager->GetMissionsCount();
  if (engine::Text* text = missionProgreeText.Get()) text->SetText(Fraction(index, count));
  engine::Slider* bar = progreessBar.Get();
  if (!bar) {
    // Without a bar there is no tween whose end would call ShowNextMission, so it is called
    // directly.
    ShowNextMission();
    return;
  }
  bar->SetMaxValue(static_cast<float>(std::max(count, 1)));
  // An earlier tween must stop first, or two would write to the same slider.
  islandBarTween_.Kill();
  // The callbacks run later and hold references, not raw pointers, so each checks that the slider
  // or panel still exists before using it.
  const engine::Ref<engine::Slider> barRef(bar);
  const engine::Ref<Missions> self(this);
  islandBarTween_ = engine::Tweens::To([barRef] { return barRef.Get() ? barRef->Value() : 0.0f; },
                                       [barRef](float value) {
                                         if (engine::Slider* s = barRef.Get())
                                           s->SetValueWithoutNotify(value);
                                       },
                                       static_cast<float>(index), BarSeconds())
                        .OnComplete([self] {
                          if (Missions* panel = self.Get()) panel->ShowNextMission();
                        });
}

void Missions::ChouseShowPopupMissions() {
  MissionsManager* manager = Manager();
  // The window opens by itself only on island numbers up to 1, with missions left and the config
  // toggle at exactly 1. In other cases, or when the panel is inactive, the bar is refreshed
  // straight away.
  const bool forced = GameData::IslandNumber() <= 1 && manager &&
                      !manager->IsAvailableNextIsland() &&
                      Vorlane::gameConfig().isForceMissionPopupToggle == 1;
  if (forced && gameObject().ActiveInHierarchy()) {
    StartRoutine(ForcedWindow());
    return;
  }
  CheckProgressBarProperty();
  ShowRateUs();
}

// Opens the window in two steps: the claim button gets its state after half a second, and the bar
// and window follow after one second.
engine::Routine Missions::ForcedWindow() {
  co_await engine::WaitForSecondsRealtime{0.5f};
  MissionsManager* manager = Manager();
  SetTakeRewardInteractable(manager && manager->IsCurrentMissionCompleted());
  co_await engine::WaitForSecondsRealtime{0.5f};
  CheckProgressBarProperty();
  if (GameData::IslandNumber() <= 1) ShowRevardMain();
  // Comes last because the rating prompt, when due, closes the window that was just opened.
  ShowRateUs();
}

// ----------------------------------------------------------------------------- live mission

void Missions::OnMissionStart(Mission& mission) {
  describedCondition_ = nullptr;
  ShowMission(mission);
  // Feeds the starting progress through the normal handler, as no event has to arrive for it. A
  // mission that starts already complete thus reaches its reward popup as well.
  if (MissionConditionBase* condition = mission.condition.Get()) OnProgress(*condition);
  if (gameObject().ActiveInHierarchy()) StartRoutine(ReportLevelStart());
}

void Missions::ShowMission(const Mission& mission) {
  if (const MissionConditionBase* condition = mission.condition.Get()) {
    if (engine::Image* image = missionIcon.Get()) image->SetSprite(condition->Icon());
    if (engine::Text* text = MissionDesctiption.Get()) text->SetText(condition->Description());
  }
  engine::GameObject* layout = rewardLayout.Get();
  if (!layout) return;
  // Old slots are gathered before they are destroyed, so the child list is not changed while it is
  // being walked.
  oldSlots_.clear();
  for (engine::Transform* child : layout->transform().Children())
    oldSlots_.push_back(&child->gameObject());
  for (engine::GameObject* slot : oldSlots_) scene().Destroy(*slot);
  const engine::Template* look = rewardSlot.Get();
  if (!look) return;
  const std::vector<RewardData>& lines = mission.RewardsData();
  // Positions are offsets from the middle in units of the spacing: three rewards stand at -1, 0
  // and 1, two at -0.5 and 0.5. An empty list skips the loop, so size() - 1 cannot wrap around.
  for (size_t i = 0; i < lines.size(); ++i) {
    engine::GameObject* slot = scene().Instantiate(*look, &layout->transform());
    if (!slot) continue;
    if (MissionRewardSlot* view = slot->GetComponent<MissionRewardSlot>())
      view->Set(lines[i].currency, lines[i].count);
    // One row, centred: the slots stand kRewardSlotSpacing apart.
    if (engine::RectTransform* rect = slot->GetComponent<engine::RectTransform>())
      rect->anchoredPosition.x =
          (static_cast<float>(i) - static_cast<float>(lines.size() - 1) / 2.0f) *
          kRewardSlotSpacing;
  }
}

engine::Routine Missions::ReportLevelStart() {
  // Mission start can come before the publisher layer is ready, so the report waits for it. The
  // completed count is read after the wait, not at the start.
  co_await engine::WaitUntil{[] { return Vorlane::isInitialized(); }};
  SceneTransition* flow = SceneTransition::Instance();
  if (flow && flow->isMissionLoaded) AnalyticsMissions::SendLevelStarted(Completed());
}

void Missions::OnProgress(MissionConditionBase& condition) {
  // Progress restarts the arrow's delay.
  currentTimeNotice = 0.0f;
  // Read before the new maximum is set, so the animation starts from the value on display.
  const float from = miniProgressBar.Get() ? miniProgressBar->Value() : 0.0f;
  if (engine::Slider* bar = miniProgressBar.Get())
    bar->SetMaxValue(static_cast<float>(std::max(condition.Target(), 1)));
  if (engine::Text* text = miniProgreessBarTMPro.Get())
    text->SetText(Fraction(condition.CurrentProgress(), condition.Target()));
  // Only the newest routine may go on to the popup check. Clearing the handle keeps a stopped
  // routine from being stopped again when the panel is inactive and starts no new one.
  if (miniBarRoutine_) StopRoutine(miniBarRoutine_);
  miniBarRoutine_ = {};
  if (gameObject().ActiveInHierarchy())
    miniBarRoutine_ =
        StartRoutine(AnimateMiniBar(from, static_cast<float>(condition.CurrentProgress())));
  UpdateMainWindow(condition);
}

engine::Routine Missions::AnimateMiniBar(float from, float to) {
  miniBarTween_.Kill();
  const engine::Ref<engine::Slider> barRef = miniProgressBar;
  // Without a mini bar only the animation is skipped; the wait and the completion check below
  // still run.
  if (barRef.Get()) {
    barRef->SetValueWithoutNotify(from);
    miniBarTween_ = engine::Tweens::To([barRef] { return barRef.Get() ? barRef->Value() : 0.0f; },
                                       [barRef](float value) {
                                         if (engine::Slider* s = barRef.Get())
                                           s->SetValueWithoutNotify(value);
                                       },
                                       to, BarSeconds());
  }
  // Lets the bar finish and rest for 0.7 seconds before the popup replaces the mission root.
  co_await engine::WaitForSeconds{BarSeconds() + 0.7f};
  MissionsManager* manager = Manager();
  // Completion is asked of the manager after the wait, so a mission change in the meantime is
  // taken into account.
  if (manager && manager->IsCurrentMissionCompleted()) ActivateRewardPopup();
}

void Missions::UpdateMainWindow(const MissionConditionBase& condition) {
  SetBar(miniProgressBar2, static_cast<float>(condition.Target()),
         static_cast<float>(condition.CurrentProgress()));
  if (engine::Text* text = miniProgreessBarTMPro2.Get())
    text->SetText(Fraction(condition.CurrentProgress(), condition.Target()));
  if (engine::Image* image = missionIcon2.Get()) image->SetSprite(condition.Icon());
  engine::Text* description = MissionDesctiption2.Get();
  // The text is written once per condition, while numbers, icon and button are refreshed on every
  // call. The stored pointer is only compared, never dereferenced.
  if (description && describedCondition_ != &condition) {
    description->SetText(condition.Description());
    describedCondition_ = &condition;
  }
  SetTakeRewardInteractable(condition.IsFinished());
}

void Missions::SetTakeRewardInteractable(bool interactable) {
  engine::Button* button = TakeRewardBtn.Get();
  if (!button) return;
  button->interactable = interactable;
  // Greyed out while the mission is still running, so the window reads as "not yet".
  if (engine::Image* image = button->gameObject().GetComponent<engine::Image>())
    image->color = interactable ? kClaimColor : kClaimLockedColor;
}

void Missions::ActivateRewardPopup() {
  Show(currentMissionRoot, false);
  Show(RewardPopup, true);
  // With a count of 1 the player is held at the popup; TakeReward hides the freeze image and
  // enables the joystick again.
  if (Completed() == 1) {
    Show(freezeGetRewardButtonImage, true);
    SetJoystickEnabled(false);
  }
}

// ----------------------------------------------------------------------------- hints

void Missions::FixedUpdate() {
  const bool waiting = IsShown(RewardPopup);
  if (waiting) currentTimeNotice += runtime().Clock().FixedDeltaTime();
  // With a count of at most 1 the arrow shows at once, later only after kArrowAfterSeconds of
  // waiting. The open main window hides it.
  const bool hint = waiting && (Completed() <= 1 || currentTimeNotice > kArrowAfterSeconds);
  const bool drawn = hint && !IsShown(RewardMain);
  // The object is touched only when its state changes, not on every fixed step.
  if (IsShown(ArrowPointer) != drawn) Show(ArrowPointer, drawn);
}

bool Missions::IsArrowShown() const {
  return IsShown(ArrowPointer);
}

void Missions::Update() {
  if (!joystickHeldForAccent_) return;
  // The island's end stops the ship for the map button's accent; the player's next press
  // (not the one that opens the map) lets it sail again.
  const engine::Input& input = engine::Input::Current();
  if (input.GetMouseButtonDown(0) || input.TouchCount() > 0) {
    joystickHeldForAccent_ = false;
    SetJoystickEnabled(true);
  }
}

// ----------------------------------------------------------------------------- actions

void Missions::TakeReward() {
  MissionsManager* manager = Manager();
  // Completion is checked again here and does not rest on the button's interactable state.
  if (!manager || !manager->IsCurrentMissionCompleted()) return;
  if (RewardEffect* effect = rewardEffect.Get()) effect->TakeRevard();
  currentTimeNotice = 0.0f;
  Show(RewardPopup, false);
  Show(RewardMain, false);
  // Sent before the claim event is raised, so the count is the one from before its subscribers
  // run.
  AnalyticsMissions::SendLevelCompleted(Completed());
  AnalyticsCrew::SendEventCrewState();
  OnTakeRewardButtonClick.Raise();
  // Follows the raise so that the bar and window show the state the subscribers left behind.
  ChouseShowPopupMissions();
  Show(freezeGetRewardButtonImage, false);
  SetJoystickEnabled(true);
}

void Missions::FindCurentMission() {
  // The live condition decides what to find: a kill mission, for example, answers by moving the
  // camera to an enemy. The window is then closed so it does not cover the view.
  OnClickFindButton.Raise();
  AnalyticsMissions::SendFindTargetClick();
  Show(RewardMain, false);
}

void Missions::ClosedMainRewardPopup() {
  Show(RewardMain, false);
  Show(missionBlock, true);
}

void Missions::CloseRewardPopup() {
  Show(RewardPopup, false);
}

void Missions::ShowRevardMain() {
  MissionsManager* manager = Manager();
  if (!manager || manager->IsAvailableNextIsland()) return;
  if (Mission* mission = manager->GetCurrentMission()) {
    // The window is filled before it is shown, since it may be opened without any progress event
    // having come first.
    if (MissionConditionBase* condition = mission->condition.Get()) UpdateMainWindow(*condition);
  }
  // The manager has the last word on the claim button, over the state UpdateMainWindow took from
  // the condition.
  SetTakeRewardInteractable(manager->IsCurrentMissionCompleted());
  // The window's find button serves the same missions as the panel's.
  if (engine::Button* b = findMainButton.Get())
    b->gameObject().SetActive(findButton.Get() && findButton->gameObject().ActiveSelf());
  Show(RewardMain, true);
}

void Missions::SetActiveCurrentMissionRoot(bool value) {
  // Switches the canvas and not the object, so the panel stays active and keeps its subscriptions
  // and routines while hidden.
  if (engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>())
    canvas->SetEnabled(value);
}

void Missions::OnReset() {
  describedCondition_ = nullptr;
  // The popup has to be hidden before the refresh, because ShowNextMission brings the mission root
  // back only when no popup is shown.
  Show(RewardPopup, false);
  Show(RewardMain, false);
  CheckProgressBarProperty();
}

void Missions::ShowRateUs() {
  // The prompt is due only on island number 0, at mission index 2, while the flag in GameData asks
  // for it.
  if (!GameData::isNeedShowRateUs() || MissionsManager::GetCurrentMissionIdx() != 2 ||
      GameData::IslandNumber() != 0)
    return;
  if (Vorlane::gameConfig().isForceMissionPopupToggle == 0)
    AnalyticsMissions::SendLevelStarted(Completed());
  GameData* data = FindInScene<GameData>();
  // The scene prompt is optional: without GameData or its template, the steps below still run and
  // the publisher's popup is still requested.
  if (data && data->rateUs.Get()) {
    engine::Canvas* parent = data->interactiveCanvas.Get();
    scene().Instantiate(*data->rateUs.Get(), parent ? &parent->transform() : nullptr);
  }
  // The prompt sits on the overlay canvas: the panel and its window would cover it.
  Show(RewardMain, false);
  SetActiveCurrentMissionRoot(false);
  if (data) data->SwithActiveGUI(false);
  SetJoystickEnabled(false);
  // Clearing the flag keeps the prompt from returning at the next refresh with the same mission
  // index.
  GameData::SetIsNeedShowRateUs(false);
  Vorlane::showCustomRateAppPopup();
}

void Missions::SetJoystickEnabled(bool enabled) {
  if (engine::Joystick* stick = joystick_.Get()) stick->SetEnabled(enabled);
}

}  // namespace game
