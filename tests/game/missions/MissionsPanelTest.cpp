// The missions panel on the first island's real scene: the first mission's forced reward, paying
// rewards, the arrow hint, the rate-us prompt, the mission camera and the arrival greeting.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/enemies/Enemies.h"
#include "game/missions/ConfettiEffects.h"
#include "game/missions/Mission.h"
#include "game/missions/Missions.h"
#include "game/missions/MissionsManager.h"
#include "game/missions/RewardPopup.h"
#include "game/missions/RewardPopupContent.h"
#include "game/offers/CustomRateUs.h"
#include "game/ship/ShipStatsHolder.h"
#include "game/ui/TopPanel.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {
namespace {

class MissionsPanelTest : public IslandsFixture {
 protected:
  void Start(int missionIndex = 0) {
    prefs().SetInt("current_mission0", missionIndex);
    BootReady(0);
    RunSeconds(1.5f);  // the forced mission window has opened
  }
  // From the table itself, so adding or removing a mission keeps the test meaningful.
  static int FirstIslandMissionCount() {
    std::ifstream in(std::string(SEVEN_ASSETS_DIR) + "/tables/missions_tutorial_island.json");
    return static_cast<int>(nlohmann::json::parse(in).at("missions").size());
  }
  Missions& Panel() { return *rt().GetScene().FindObjectOfType<Missions>(); }
  MissionsManager& Manager() { return *rt().GetScene().FindObjectOfType<MissionsManager>(); }
  Wallet& TheWallet() { return *rt().GetScene().FindObjectOfType<Wallet>(); }
  engine::Joystick* Stick() { return engine::Joystick::Find("Movement"); }
  static bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object.Get() && object->ActiveInHierarchy();
  }
  bool Click(const engine::Ref<engine::Button>& button) {
    return button.Get() && rt().Service<engine::UiSystem>().Click(*button);
  }
  // The first island's first mission: sink one foe of level 1.
  void SinkAFoe() {
    Enemies* enemy = rt().GetScene().FindObjectOfType<Enemies>();
    ASSERT_NE(enemy, nullptr);
    Enemies::OnEnemyDie.Raise(*enemy);
  }
  void TakeRewardThroughTheWindow() {
    ASSERT_TRUE(Click(Panel().rewardPopupButton));
    ASSERT_TRUE(Shown(Panel().RewardMain));
    ASSERT_TRUE(Click(Panel().TakeRewardBtn));
  }
};

TEST_F(MissionsPanelTest, FirstMissionForcesItsRewardAndTakingItFreesTheShip) {
  Start();
  Missions& panel = Panel();
  EXPECT_TRUE(Shown(panel.RewardMain));  // a new game opens the mission window by itself
  EXPECT_FALSE(panel.TakeRewardBtn->interactable);
  EXPECT_FALSE(Click(panel.TakeRewardBtn));
  EXPECT_EQ(MissionsManager::GetCurrentMissionIdx(), 0);
  ASSERT_TRUE(Click(panel.closeMainButton));

  SinkAFoe();
  RunSeconds(1.5f);
  EXPECT_TRUE(Shown(panel.RewardPopup));
  EXPECT_FALSE(Shown(panel.currentMissionRoot));
  EXPECT_TRUE(Shown(panel.freezeGetRewardButtonImage));
  EXPECT_FALSE(Stick()->IsEnabled());
  EXPECT_TRUE(panel.IsArrowShown());

  TakeRewardThroughTheWindow();
  EXPECT_EQ(MissionsManager::GetCurrentMissionIdx(), 1);
  EXPECT_EQ(TheWallet().GetCount(Currency::Gold), 30);
  EXPECT_TRUE(Stick()->IsEnabled());
  EXPECT_FALSE(Shown(panel.freezeGetRewardButtonImage));
  EXPECT_FALSE(Shown(panel.RewardPopup));
  RunSeconds(1.5f);
  EXPECT_TRUE(Shown(panel.RewardMain));  // the next mission is presented
  EXPECT_EQ(panel.MissionDesctiption2->GetText(),
            Manager().GetCurrentMission()->condition->Description());
}

TEST_F(MissionsPanelTest, ProgressAndTheTakenRewardSurviveARestart) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("seven_missions_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  MakeRuntime(dir);
  Start();
  SinkAFoe();
  RunSeconds(1.5f);
  TakeRewardThroughTheWindow();
  Wallet::OnCurrencyIncreased.Raise(Currency::Gold, 25);  // counted by the second mission
  MakeRuntime(dir);  // the old runtime goes, saving as a closed game does
  BootReady(0);
  EXPECT_EQ(MissionsManager::GetCurrentMissionIdx(), 1);
  ASSERT_NE(Manager().GetCurrentMission(), nullptr);
  EXPECT_EQ(Manager().GetCurrentMission()->condition->CurrentProgress(), 25);
  EXPECT_EQ(TheWallet().GetCount(Currency::Gold), 30);  // the first reward
  MakeRuntime(std::nullopt);
  std::filesystem::remove_all(dir);
}

TEST_F(MissionsPanelTest, ARemoteListReplacesTheIslandsMissionsOnceTheKitIsUp) {
  kit().GameConfig().MissionsIsland_0 = R"({"missions": [
    {"condition": {"TARGET": 5, "$type": "MissionConditionGold, Assembly-CSharp",
                   "iconName": "mission_gold"},
     "reward": {"rewardsData": [{"currency": 4, "count": 2}]}},
    {"condition": {"$type": "MissionConditionKill", "target": 1, "enemyType": -1, "level": 1}}]})";
  Start();
  EXPECT_EQ(Manager().GetMissionsCount(), 2);
  Mission* live = Manager().GetCurrentMission();
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(live->condition->Target(), 5);
  EXPECT_EQ(Panel().missionProgreeText->GetText(), "0 / 2");
  Wallet::OnCurrencyIncreased.Raise(Currency::Gold, 5);
  EXPECT_TRUE(Manager().IsCurrentMissionCompleted());
}

TEST_F(MissionsPanelTest, GoldFliesCoinByCoinWhileTheWalletHoldsItAtOnce) {
  Start();
  Manager().GetCurrentMission()->reward.rewardsData = {{Currency::Gold, 5}, {Currency::Key, 2}};
  int goldLandings = 0;
  int keyRefreshes = 0;
  engine::Subscription landed(TopPanel::OnCurrencyOneItemAdded, [&](Currency c) {
    if (c == Currency::Gold) ++goldLandings;
  });
  engine::Subscription refreshed(Wallet::OnUpdateUi, [&](Currency c) {
    if (c == Currency::Key) ++keyRefreshes;
  });
  SinkAFoe();
  RunSeconds(1.5f);
  TakeRewardThroughTheWindow();
  EXPECT_EQ(TheWallet().GetCount(Currency::Gold), 5);
  EXPECT_EQ(TheWallet().GetCount(Currency::Key), 2);
  EXPECT_EQ(keyRefreshes, 1);
  EXPECT_EQ(goldLandings, 0);
  RunSeconds(2.0f);
  EXPECT_EQ(goldLandings, 5);
}

TEST_F(MissionsPanelTest, AnUntakenLaterRewardGetsTheArrowAfterThirtySeconds) {
  Start(3);  // the fourth mission: one damage upgrade
  ASSERT_TRUE(Click(Panel().closeMainButton));
  GameData::ShipStats().SetDamage(1);
  BuildingShipyard::upgradeShip.Raise();
  RunSeconds(1.5f);
  Missions& panel = Panel();
  ASSERT_TRUE(Shown(panel.RewardPopup));
  EXPECT_FALSE(Shown(panel.freezeGetRewardButtonImage));  // only the game's first reward forces
  EXPECT_TRUE(Stick()->IsEnabled());
  RunSeconds(28.0f);
  EXPECT_FALSE(panel.IsArrowShown());
  RunSeconds(2.0f);
  EXPECT_TRUE(panel.IsArrowShown());
  // The arrow is not drawn over the open mission window.
  ASSERT_TRUE(Click(panel.rewardPopupButton));
  RunSeconds(0.1f);
  EXPECT_FALSE(panel.IsArrowShown());
}

TEST_F(MissionsPanelTest, RateUsShowsOnceAtTheThirdMissionOnlyWhenAsked) {
  for (bool asked : {false, true}) {
    SCOPED_TRACE(asked ? "asked" : "not asked");
    MakeRuntime(std::nullopt);
    prefs().SetInt("is_need_rate_us", asked ? 1 : 0);
    Start(1);  // the second mission: plunder gold
    EXPECT_FALSE(Panel().findButton->gameObject().ActiveSelf());  // nothing to find for gold
    ASSERT_TRUE(Click(Panel().closeMainButton));
    // As much gold as the table asks for, so retuning the table keeps the test meaningful.
    const Mission* gold = MissionsManager::Instance()->GetCurrentMission();
    ASSERT_NE(gold, nullptr);
    Wallet::OnCurrencyIncreased.Raise(Currency::Gold, gold->condition->Target());
    RunSeconds(1.5f);
    TakeRewardThroughTheWindow();
    RunSeconds(1.5f);
    EXPECT_EQ(MissionsManager::GetCurrentMissionIdx(), 2);
    EXPECT_EQ(kit().RatePromptCount(), asked ? 1 : 0);
    EXPECT_EQ(rt().GetScene().FindObjectOfType<CustomRateUs>() != nullptr, asked);
    EXPECT_EQ(prefs().GetInt("is_need_rate_us", 1), 0);
    if (asked) {
      EXPECT_FALSE(Stick()->IsEnabled());
      EXPECT_FALSE(Shown(Panel().RewardMain));
    }
  }
  // Back on the same mission after a restart: asked once, never again.
  kit().ClearCalls();
  SceneTransition::LoadIslandScene(0);
  RunSeconds(2.0f);
  EXPECT_EQ(kit().RatePromptCount(), 0);
}

TEST_F(MissionsPanelTest, APressEndsTheMissionCameraAtOnce) {
  Start();
  EXPECT_TRUE(Panel().findButton->gameObject().ActiveSelf());
  ASSERT_TRUE(Click(Panel().findMainButton));
  GameData* data = rt().GetScene().FindObjectOfType<GameData>();
  ASSERT_NE(data->missionCamera.Get(), nullptr);
  EXPECT_TRUE(data->missionCamera->ActiveSelf());
  EXPECT_FALSE(Shown(Panel().RewardMain));  // finding closes the mission window
  RunSeconds(0.2f);
  EXPECT_TRUE(data->missionCamera->ActiveSelf());
  // It drives the view, towards the foe the first mission asks for.
  engine::VirtualCamera* view = engine::CameraBrain::Current().ActiveVirtualCamera();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(&view->gameObject(), data->missionCamera.Get());
  ASSERT_NE(view->Follow(), nullptr);
  ASSERT_NE(view->Follow()->GetComponent<Enemies>(), nullptr);
  EXPECT_EQ(view->Follow()->GetComponent<Enemies>()->level, 1);
  engine::Input::Current().PressMouse({270, 300});
  RunSeconds(0.05f);
  engine::Input::Current().ReleaseMouse();
  EXPECT_FALSE(data->missionCamera->ActiveSelf());
}

TEST_F(MissionsPanelTest, ADoneIslandAccentsTheMapAndAPressEndsTheCelebration) {
  Start(FirstIslandMissionCount());  // every mission of the first island taken
  Missions& panel = Panel();
  EXPECT_TRUE(Manager().IsAvailableNextIsland());
  EXPECT_FALSE(Shown(panel.currentMissionRoot));
  EXPECT_FALSE(panel.progreessBar->gameObject().ActiveInHierarchy());
  EXPECT_FALSE(Shown(panel.RewardMain));  // nothing left to present
  ConfettiEffects* confetti = rt().GetScene().FindObjectOfType<ConfettiEffects>();
  ASSERT_NE(confetti, nullptr);
  EXPECT_TRUE(confetti->IsPlaying());
  EXPECT_FALSE(Stick()->IsEnabled());
  const size_t reports = kit().Events("all_quests_done").size();
  EXPECT_GE(reports, 1u);

  engine::Input::Current().PressMouse({270, 300});
  RunSeconds(0.05f);
  engine::Input::Current().ReleaseMouse();
  EXPECT_FALSE(confetti->IsPlaying());
  EXPECT_TRUE(Stick()->IsEnabled());
  RunSeconds(2.0f);
  EXPECT_EQ(kit().Events("all_quests_done").size(), reports);  // once per visit, not per frame
}

TEST_F(MissionsPanelTest, ArrivalGreetingShowsOncePerIslandAndPaysWhenClosed) {
  prefs().SetInt("WasAlreadyPP1", 1);
  BootReady(1);
  RewardPopup* popup = rt().GetScene().FindObjectOfType<RewardPopup>();
  ASSERT_NE(popup, nullptr);
  popup->ForMissions();
  EXPECT_FALSE(popup->IsShown());
  EXPECT_EQ(TheWallet().GetCount(Currency::Key) + TheWallet().GetCount(Currency::Crystal), 0);

  prefs().DeleteKey("WasAlreadyPP1");
  popup->ForMissions();  // as on arriving from a voyage
  ASSERT_TRUE(popup->IsShown());
  EXPECT_EQ(prefs().GetInt("WasAlreadyPP1", 0), 1);
  EXPECT_EQ(TheWallet().GetCount(Currency::Key) + TheWallet().GetCount(Currency::Crystal), 0);
  // The bubbles name what these waters hold: a kraken here, no hydra and no sea lizard.
  RewardPopupContent& content = *popup->Content;
  EXPECT_TRUE(content.buttons[RewardPopupContent::Kraken]->gameObject().ActiveSelf());
  EXPECT_FALSE(content.buttons[RewardPopupContent::Hydra]->gameObject().ActiveSelf());
  EXPECT_FALSE(content.buttons[RewardPopupContent::Godzilla]->gameObject().ActiveSelf());
  ASSERT_TRUE(Click(content.buttons[RewardPopupContent::Kraken]));
  EXPECT_TRUE(content.bubbleBackground->ActiveSelf());
  for (int i = 0; i < RewardPopupContent::kBubbles; ++i)
    EXPECT_EQ(content.texts[static_cast<size_t>(i)]->IsEnabled(), i == RewardPopupContent::Kraken);
  EXPECT_TRUE(popup->IsShown());  // a bubble button is not the close button
  ASSERT_TRUE(Click(popup->closeButton));
  EXPECT_FALSE(popup->IsShown());
  const int keys = TheWallet().GetCount(Currency::Key);
  const int crystals = TheWallet().GetCount(Currency::Crystal);
  EXPECT_TRUE(keys == 0 || (keys >= 3 && keys <= 5)) << keys;
  EXPECT_TRUE(crystals == 0 || (crystals >= 5 && crystals <= 10)) << crystals;
  EXPECT_GT(keys + crystals, 0);
  EXPECT_EQ(kit().Events("enter_button_pressed").size(), 1u);
  // Closing twice pays once.
  popup->Close();
  EXPECT_EQ(TheWallet().GetCount(Currency::Key), keys);
}

}  // namespace
}  // namespace game::testing
