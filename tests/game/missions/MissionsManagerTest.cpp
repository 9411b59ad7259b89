// The manager's sequencing: the live mission, advancing, the island's end, the completed-missions
// count, and a remote list arriving while a mission is live.

#include <gtest/gtest.h>

#include <string>

#include "game/core/GameData.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/Wallet.h"
#include "game/missions/Mission.h"
#include "game/missions/Missions.h"
#include "game/missions/MissionsContainer.h"
#include "game/missions/MissionsManager.h"
#include "tests/game/missions/MissionsFixture.h"

namespace game::testing {
namespace {

// Three gold missions: 10, 20 and 30 gold.
constexpr const char* kGoldList = R"([
  {"condition": {"$type": "MissionConditionGold", "target": 10},
   "reward": {"rewardsData": [{"currency": 1, "count": 5}]}},
  {"condition": {"$type": "MissionConditionGold", "target": 20},
   "reward": {"rewardsData": [{"currency": 4, "count": 1}]}},
  {"condition": {"$type": "MissionConditionGold", "target": 30},
   "reward": {"rewardsData": [{"currency": 1, "count": 7}]}}
])";

class MissionsManagerTest : public MissionsFixture {
 protected:
  MissionsManager& Boot(const char* list = kGoldList) {
    PutList("missions_test", list, Location());
    started_ =
        engine::Subscription(MissionsManager::OnMissionStart, [this](Mission&) { ++starts_; });
    return MakeManager("missions_test");
  }
  void Gold(int amount) { Wallet::OnCurrencyIncreased.Raise(Currency::Gold, amount); }

  int starts_ = 0;
  engine::Subscription started_;
};

TEST_F(MissionsManagerTest, FirstStartMakesTheFirstMissionLive) {
  MissionsManager& manager = Boot();
  EXPECT_EQ(MissionsManager::GetCurrentMissionIdx(), 0);
  EXPECT_EQ(starts_, 1);
  ASSERT_NE(manager.GetCurrentMission(), nullptr);
  EXPECT_EQ(manager.GetCurrentMission()->condition->Target(), 10);
  EXPECT_EQ(manager.GetComplededMissions(), 1);
  EXPECT_FALSE(manager.IsAvailableNextIsland());
  EXPECT_EQ(manager.GetMissionsCount(), 3);
}

TEST_F(MissionsManagerTest, TakingARewardAdvancesAndCountsTheNextMissionFromZero) {
  MissionsManager& manager = Boot();
  Gold(12);
  EXPECT_TRUE(manager.IsCurrentMissionCompleted());
  Missions::OnTakeRewardButtonClick.Raise();
  EXPECT_EQ(MissionsManager::GetCurrentMissionIdx(), 1);
  EXPECT_EQ(Slot(), 0);
  EXPECT_EQ(starts_, 2);
  EXPECT_FALSE(manager.IsCurrentMissionCompleted());
  Gold(5);
  EXPECT_EQ(manager.GetCurrentMission()->condition->CurrentProgress(), 5);
  EXPECT_EQ(manager.GetComplededMissions(), 2);
}

TEST_F(MissionsManagerTest, TheLastRewardOpensTheNextIslandAlsoAfterAReload) {
  GameData::SetCurrentMission(Location(), 2);
  MissionsManager& manager = Boot();
  Gold(30);
  Missions::OnTakeRewardButtonClick.Raise();
  EXPECT_TRUE(manager.IsAvailableNextIsland());
  EXPECT_EQ(manager.GetCurrentMission(), nullptr);
  EXPECT_FALSE(manager.IsCurrentMissionCompleted());
  EXPECT_EQ(Slot(), 30);  // the last progress stays
  EXPECT_EQ(starts_, 1);
  // A second press on a done island changes nothing.
  Missions::OnTakeRewardButtonClick.Raise();
  EXPECT_EQ(MissionsManager::GetCurrentMissionIdx(), 3);

  scene().Destroy(manager.gameObject());
  Frames(1);
  MissionsManager& reloaded = MakeManager("missions_test");
  EXPECT_EQ(starts_, 1);
  EXPECT_TRUE(reloaded.IsAvailableNextIsland());
  EXPECT_TRUE(reloaded.GetCurrentMissionReward().empty());
}

TEST_F(MissionsManagerTest, CompletedMissionsAddEarlierIslandsOfTheOrder) {
  MissionsManager& manager = Boot();
  GameData::SetIslandNumber(2);
  // Order positions 0 and 1 are the scenes 0 and 1 in the built-in order.
  GameData::SetCurrentMission(0, 6);
  GameData::SetCurrentMission(1, 8);
  GameData::SetCurrentMission(Location(), 2);
  EXPECT_EQ(manager.GetComplededMissions(), 6 + 8 + 2 + 1);
}

TEST_F(MissionsManagerTest, ProgressSurvivesTheManagerGoingAway) {
  MissionsManager* manager = &Boot();
  Gold(7);
  scene().Destroy(manager->gameObject());
  Frames(1);
  Gold(100);  // nobody listens once the scene's manager is gone
  EXPECT_EQ(Slot(), 7);
  manager = &MakeManager("missions_test");
  EXPECT_EQ(manager->GetCurrentMission()->condition->CurrentProgress(), 7);
}

TEST_F(MissionsManagerTest, ARemoteListMidMissionRestartsOnTheNewList) {
  GameData::SetCurrentMission(Location(), 2);
  MissionsManager& manager = Boot();
  Gold(4);
  MissionConditionBase* old = manager.GetCurrentMission()->condition.Get();

  int resets = 0;
  engine::Subscription reset(MissionsManager::OnReset, [&] { ++resets; });
  // Without a scene there is no remote field for this location: the list is applied as the
  // table's own handler would, then the configuration's arrival is announced.
  const std::string remote = R"({"missions": [
    {"condition": {"$type": "MissionConditionGold, Assembly", "target": 1}},
    {"condition": {"Target": 2, "$type": "MissionConditionGold"}},
    {"condition": {"target": 50, "iconName": "mission_gold", "$type": "MissionConditionGold"},
     "reward": {"rewardsData": [{"currency": 5, "count": 3}]}}]})";
  auto container = rt().Service<TableLoader>().Get<MissionsContainer>("missions_test");
  container->SetExternaSerializablelData(MissionsContainer::NormaliseMemberNames(remote));
  RemoteSettingsManager::OnRemoteConfigLoaded.Raise();

  EXPECT_EQ(resets, 1);
  Mission* live = manager.GetCurrentMission();
  ASSERT_NE(live, nullptr);
  EXPECT_NE(live->condition.Get(), old);
  EXPECT_EQ(live->condition->Target(), 50);
  EXPECT_EQ(live->condition->CurrentProgress(), 4);  // reloaded from the slot
  EXPECT_EQ(live->RewardsData().at(0).currency, Currency::Crystal);
  Gold(6);
  EXPECT_EQ(old->CurrentProgress(), 4);  // the old list no longer listens
  EXPECT_EQ(live->condition->CurrentProgress(), 10);
}

TEST(MissionsContainerText, MemberNamesAreReadWithoutRegardToCase) {
  const std::string text = MissionsContainer::NormaliseMemberNames(
      R"({"Missions": [{"Condition": {"$type": "MissionConditionKill", "TARGET": 3,
          "enemytype": -1, "Level": 2}, "Reward": {"RewardsData": [{"Currency": 1, "Count": 9}]}}]})");
  EXPECT_NE(text.find("\"missions\""), std::string::npos);
  EXPECT_NE(text.find("\"enemyType\":-1"), std::string::npos);
  EXPECT_NE(text.find("\"rewardsData\""), std::string::npos);
  EXPECT_NE(text.find("\"$type\""), std::string::npos);
  // Not JSON: handed on as it is, for the reader to refuse with the table's name.
  EXPECT_EQ(MissionsContainer::NormaliseMemberNames("{oops"), "{oops");
}

}  // namespace
}  // namespace game::testing
