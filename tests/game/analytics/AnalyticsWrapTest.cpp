/*
 * Checks the analytics senders at each level: the thin wrapper that forwards to the publisher kit
 * and writes a debug log, the mission reports that build a tag from island and mission, and the
 * catalogue of game events. Calls go to the recording kit, where the tests read back the operation
 * and its arguments. The expected ship context comes from AnalyticsContextCreator itself, so these
 * tests check where it is placed and not what it holds.
 */
#include "game/analytics/AnalyticsWrap.h"

#include <functional>

#include "engine/core/LogCapture.h"
#include "game/analytics/AnalyticsContextCreator.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsMissions.h"
#include "tests/game/analytics/AnalyticsFixture.h"

namespace game {
namespace {

using AnalyticsSenders = AnalyticsFixture;

TEST_F(AnalyticsSenders, SendersForwardAndLog) {
  engine::LogCapture log;
  AnalyticsWrap::SendEvent("exchange", 4, 0, "", "{}");
  AnalyticsWrap::SendTagEvent("map_opened", "ice_world", 0, 0, "auto", "{}");
  // The log text is matched literally. The empty text argument between 0 and {} leaves two blanks
  // in a row.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "event tacked: exchange 4 0  {}"));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Debug, "event Tag tracked: map_opened ice_world 0 0 auto {}"));
  // A plain event has five arguments; the tagged one below has six, with the tag in second place.
  ASSERT_EQ(kit_.Count("trackEvent"), 1);
  EXPECT_EQ(kit_.Last("trackEvent")->args,
            (std::vector<std::string>{"exchange", "4", "0", "", "{}"}));
  EXPECT_EQ(kit_.Last("trackTagEvent")->args,
            (std::vector<std::string>{"map_opened", "ice_world", "0", "0", "auto", "{}"}));
}

TEST_F(AnalyticsSenders, RewardedOfferOnlyWhileAnAdvertIsAvailable) {
  // Only this placement is switched off. The revive placement keeps the kit's default, which the
  // test relies on being available.
  kit_.SetRewardedAvailable("ad_rewarded_get_free_rum", false);
  engine::LogCapture log;
  AnalyticsWrap::SendRewardedOfferEvent("ad_rewarded_get_free_rum");
  AnalyticsWrap::SendRewardedOfferEvent("ad_rewarded_revive");
  ASSERT_EQ(kit_.Count("trackRewardedOffer"), 1);
  EXPECT_EQ(kit_.Last("trackRewardedOffer")->args[0], "ad_rewarded_revive");
  EXPECT_TRUE(log.Contains("event rewarded offer tracked: ad_rewarded_revive"));
  // A skipped offer must leave no trace in the log either, since a log line would suggest that it
  // was sent.
  EXPECT_FALSE(log.Contains("ad_rewarded_get_free_rum"));
}

TEST_F(AnalyticsSenders, MissionTagUsesTheIslandAndTwoDigitMissionNumber) {
  struct Case {
    int scene;
    int missionIndex;
    std::string expected;
  };
  // The mission index counts from zero and is shown from one, padded to two digits: index 2 gives
  // 03 and index 11 gives 12. The scene number picks the island name.
  const Case cases[] = {
      {1, 2, "bone_island_03_"}, {0, 0, "tutorial_island_01_"}, {6, 11, "elven_lands_12_"}};
  for (const Case& c : cases) {
    LoadScene(c.scene);
    // The mission index is stored per scene, with the scene number as the end of the key.
    Prefs().SetInt("current_mission" + std::to_string(c.scene), c.missionIndex);
    EXPECT_EQ(AnalyticsMissions::GetTag(), c.expected);
  }
}

TEST_F(AnalyticsSenders, MissionTagBeforeAnySceneFollowsTheStoredIsland) {
  // No scene is loaded here, so the island name comes from the stored number 3. The mission index
  // is still read under key number 0, and its 4 becomes 05.
  Prefs().SetInt("island", 3);
  Prefs().SetInt("current_mission0", 4);
  EXPECT_EQ(AnalyticsMissions::GetTag(), "crimson_sea_05_");
}

TEST_F(AnalyticsSenders, MissionPanelReports) {
  // Nothing is stored for this scene's mission, so the index reads 0 and the tag ends in 01.
  LoadScene(2);
  AnalyticsMissions::SendLevelStarted(4);
  AnalyticsMissions::SendLevelCompleted(5);
  AnalyticsMissions::SendFindTargetClick();
  // The context can be taken after the sends because nothing stored changes in between. The three
  // reports use different operations, so Last finds each one separately.
  const std::string ctx = AnalyticsContextCreator::ShipContext();
  EXPECT_EQ(kit_.Last("trackLevelStarted")->args,
            (std::vector<std::string>{"ice_world_01_", "4", "0", "", "0", ctx}));
  EXPECT_EQ(kit_.Last("trackLevelCompleted")->args,
            (std::vector<std::string>{"ice_world_01_", "5", "0", "", "0", ctx}));
  EXPECT_EQ(kit_.Last("trackClick")->args,
            (std::vector<std::string>{"ice_world_01_", "find_mission_target"}));
}

TEST_F(AnalyticsSenders, CatalogueSendersPutTheirArgumentsInPlace) {
  StoreGameInProgress();
  const std::string ctx = AnalyticsContextCreator::ShipContext();
  struct Case {
    // The send is kept as a function so that it runs inside the loop, after the call list has been
    // cleared, and not while the table is built.
    std::function<void()> send;
    std::string op;
    std::vector<std::string> args;
  };
  // Each row pairs a sender with the exact call it must produce. The automatic flag becomes auto
  // or manual, and a build sends its level both as a number and at the end of the name. SendDeath
  // turns EnemyShip into enemy_ship while SendKill passes it on unchanged. The item sender keeps
  // the capital in Shipyard_2 and carries no ship context.
  const Case cases[] = {
      {[] { AnalyticsEvents::SendSeaStarted("bone_island", true); },
       "trackTagEvent",
       {"sea_started", "bone_island", "0", "0", "auto", ctx}},
      {[] { AnalyticsEvents::SendSeaFinished("tutorial_island", false); },
       "trackTagEvent",
       {"sea_finished", "tutorial_island", "0", "0", "manual", ctx}},
      {[] { AnalyticsEvents::SendMapOpened("ice_world", false); },
       "trackTagEvent",
       {"map_opened", "ice_world", "0", "0", "manual", ctx}},
      {[] { AnalyticsEvents::SendAllQuestsDone("eastlands"); },
       "trackTagEvent",
       {"all_quests_done", "eastlands", "0", "0", "", ctx}},
      {[] { AnalyticsEvents::SendEnterButtonPressed("dark_swamp"); },
       "trackTagEvent",
       {"enter_button_pressed", "dark_swamp", "0", "0", "", ctx}},
      {[] { AnalyticsEvents::SendRewardedInterstitial("ad_rewarded_revive"); },
       "trackTagEvent",
       {"rewarded_interstitial", "", "0", "0", "ad_rewarded_revive", ctx}},
      {[] { AnalyticsEvents::SendBuild(BuildingType::Shipyard, 0); },
       "trackEvent",
       {"build", "0", "0", "shipyard_0", ctx}},
      {[] { AnalyticsEvents::SendBuild(BuildingType::Brothel, 2); },
       "trackEvent",
       {"build", "2", "0", "brothel_2", ctx}},
      {[] { AnalyticsEvents::SendUpgrade(3, "hold"); },
       "trackEvent",
       {"uprade", "3", "0", "hold", ctx}},
      {[] { AnalyticsEvents::SendLevel(4); }, "trackEvent", {"level", "4", "0", "", ctx}},
      {[] { AnalyticsEvents::SendDeath(7, "EnemyShip"); },
       "trackEvent",
       {"death", "7", "0", "enemy_ship", ctx}},
      {[] { AnalyticsEvents::SendKill(7, "EnemyShip"); },
       "trackEvent",
       {"kill", "7", "0", "EnemyShip", ctx}},
      {[] { AnalyticsEvents::SendChestPickup(0); },
       "trackEvent",
       {"chest_pickup", "0", "0", "", ctx}},
      {[] { AnalyticsEvents::SendExchange(12); }, "trackEvent", {"exchange", "12", "0", "", ctx}},
      {[] { AnalyticsEvents::SendBuildingItem(BuildingType::Shipyard, 2); },
       "trackItem",
       {"Shipyard_2"}},
  };
  for (const Case& c : cases) {
    // Clearing first makes the sender's call the only one recorded, so index 0 is certain to
    // belong to this row.
    kit_.ClearCalls();
    c.send();
    // Fatal on purpose, because the next lines index the first call. The first argument is printed
    // to tell which row failed.
    ASSERT_EQ(kit_.Calls().size(), 1u) << c.args[0];
    EXPECT_EQ(kit_.Calls()[0].op, c.op) << c.args[0];
    EXPECT_EQ(kit_.Calls()[0].args, c.args) << c.args[0];
  }
}

TEST_F(AnalyticsSenders, MarketplaceSendsNoBuildEvent) {
  // The marketplace is a building type like the others, but its build must reach the kit as no
  // event at all.
  AnalyticsEvents::SendBuild(BuildingType::Marketplace, 0);
  EXPECT_TRUE(kit_.Events("build").empty());
  EXPECT_EQ(AnalyticsEvents::BuildingAnalyticsName(BuildingType::Lighthouse), "lighthouse");
  EXPECT_EQ(AnalyticsEvents::BuildingAnalyticsName(BuildingType::Academy), "academy");
}

}  // namespace
}  // namespace game
