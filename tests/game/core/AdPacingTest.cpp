/*
 * Checks when interstitials appear and which callbacks a rewarded request runs. The fixture puts a
 * GameData into a fresh runtime and advances it in fixed frames, which drive its timeWithoutInter
 * clock, while the publisher's test kit plays the adverts and records the calls. Callbacks and the
 * OnAdsWathed event append to one shared log, so a test can compare their order. The timer and the
 * rewarded requests meet in the substitution tests, where an interstitial takes the place of a
 * rewarded advert and restarts the clock as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/GameData.h"
#include "game/core/NotificationPause.h"
#include "tests/game/core/CoreFixture.h"

namespace game {
namespace {

constexpr float kFrame = 0.125f;  // exact in binary, so 8 frames are exactly one second
constexpr const char* kFourMinutes = "ad_interstitial_4_min_without_inter";

class AdPacing : public testing::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    kit().SetRecordQueries(false);
    data = &rt().GetScene().CreateObject("GameData").AddComponent<GameData>();
    watched = std::make_unique<engine::Subscription>(GameData::OnAdsWathed,
                                                     [this] { log.push_back("OnAdsWathed"); });
  }
  // The event is static and its handler writes to this fixture's log, so the subscription ends
  // before the runtime is torn down.
  void TearDown() override {
    watched.reset();
    CoreFixture::TearDown();
  }
  // Eight frames make a second, so 200 seconds are 1600 frames.
  void RunSeconds(int seconds) { rt().RunFrames(seconds * 8, kFrame); }
  // Compares the whole argument list, so a call counts only if the placement is its single
  // argument.
  int Interstitials(const char* placement) {
    int n = 0;
    for (const VorlaneCall& call : kit().CallsOf("showInterstitial"))
      if (call.args == std::vector<std::string>{placement}) ++n;
    return n;
  }
  void Request(const char* placement = "ad_rewarded_revive") {
    data->ShowRewardAds(
        placement, [this] { log.push_back("finish"); }, [this] { log.push_back("skip"); });
  }

  GameData* data = nullptr;
  std::vector<std::string> log;
  std::unique_ptr<engine::Subscription> watched;
};

// 239 seconds and 7 frames make 239.875, still too early; one more frame reaches exactly 240. The
// clock then restarts from 0, so the second advert takes another full 240 seconds.
TEST_F(AdPacing, FirstAutomaticInterstitialAfter240Seconds) {
  RunSeconds(239);
  rt().RunFrames(7, kFrame);
  EXPECT_EQ(Interstitials(kFourMinutes), 0);
  rt().Frame(kFrame);
  EXPECT_EQ(Interstitials(kFourMinutes), 1);
  EXPECT_FLOAT_EQ(data->timeWithoutInter, 0.0f);
  RunSeconds(240);
  EXPECT_EQ(Interstitials(kFourMinutes), 2);
}

// Without the early request the automatic one would come at second 240; restarting the clock at
// 200 moves it to 440. The count covers calls made to the kit, so it rises even though no advert
// is available.
TEST_F(AdPacing, EarlyInterstitialPushesTheAutomaticOne) {
  kit().SetInterstitialAvailable(false);  // nothing shown, the clock restarts all the same
  RunSeconds(200);
  data->ShowInterADS("ad_interstitial_death_without_rewarded");
  EXPECT_EQ(Interstitials("ad_interstitial_death_without_rewarded"), 1);
  RunSeconds(239);  // second 439
  EXPECT_EQ(Interstitials(kFourMinutes), 0);
  RunSeconds(1);  // second 440
  EXPECT_EQ(Interstitials(kFourMinutes), 1);
}

TEST_F(AdPacing, TimeOutOfFocusDoesNotCount) {
  rt().GetScene().CreateObject("Pause").AddComponent<NotificationPause>();
  RunSeconds(200);
  rt().SetApplicationFocused(false);
  // The first frame out of focus was measured before the freeze and counts; the first frame back
  // was measured while frozen and does not, so the total stays that of the frames in focus.
  RunSeconds(600);
  EXPECT_FLOAT_EQ(rt().Clock().TimeScale(), 0.0f);
  EXPECT_EQ(Interstitials(kFourMinutes), 0);
  rt().SetApplicationFocused(true);
  // In frames: 1600 before the pause, 1 as focus is lost, and 318 of these 319, since the first
  // one back does not count. That makes 1919 frames or 239.875 seconds, and the single frame below
  // completes the 240.
  rt().RunFrames(40 * 8 - 1, kFrame);
  EXPECT_EQ(Interstitials(kFourMinutes), 0);
  rt().Frame(kFrame);
  EXPECT_EQ(Interstitials(kFourMinutes), 1);
  EXPECT_FLOAT_EQ(rt().Clock().TimeScale(), 1.0f);
}

TEST_F(AdPacing, WatchedViewRunsTheRewardBeforeTheEvent) {
  Request();
  EXPECT_EQ(log, (std::vector<std::string>{"finish", "OnAdsWathed"}));
}

TEST_F(AdPacing, ViewClosedEarlyRunsSkipOnly) {
  kit().SetRewardedOutcome("ad_rewarded_revive", false);
  Request();
  EXPECT_EQ(log, std::vector<std::string>{"skip"});
}

// Neither callback runs, so a caller gets no answer at all, and the request does not move the
// substitution counter.
TEST_F(AdPacing, NothingRunsWithoutAnAvailableAdvert) {
  kit().SetRewardedAvailable("ad_rewarded_revive", false);
  Request();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(kit().Count("showRewarded"), 0);
  EXPECT_EQ(data->rewardedCount, 0);
}

TEST_F(AdPacing, LateCloseAfterTheSceneObjectIsGone) {
  kit().SetCompletion(VorlaneTestKit::Completion::Manual);
  Request();
  // Destruction takes effect during the next frame, after which data must not be used. The pending
  // callbacks still have to run, so they cannot depend on the GameData being alive.
  rt().GetScene().Destroy(data->gameObject());
  rt().Frame(kFrame);
  ASSERT_TRUE(kit().CompletePendingAdvert(true));
  EXPECT_EQ(log, (std::vector<std::string>{"finish", "OnAdsWathed"}));
}

TEST_F(AdPacing, EveryThirdRequestIsServedByAnInterstitial) {
  kit().GameConfig().frequencyInterAdsInstedRewarded = 3;
  // Moves the clock off 0, so that the restart by the substitute advert can be seen below.
  RunSeconds(100);
  Request("ad_rewarded_chest_multiplier");
  Request("ad_rewarded_chest_multiplier");
  EXPECT_EQ(data->rewardedCount, 2);
  EXPECT_EQ(kit().Count("showRewarded"), 2);
  // The first two requests each logged a finish and an event; they are dropped so that only the
  // third one's entries remain.
  log.clear();
  Request("ad_rewarded_chest_multiplier");             // the third: substituted
  EXPECT_EQ(log, std::vector<std::string>{"finish"});  // rewarded, but not counted as a view
  EXPECT_EQ(kit().Count("showRewarded"), 2);
  EXPECT_EQ(Interstitials("ad_interstitial_instead_reward"), 1);
  EXPECT_EQ(data->rewardedCount, 0);
  EXPECT_FLOAT_EQ(data->timeWithoutInter, 0.0f);
  const VorlaneCall* event = kit().LastEvent("rewarded_interstitial");
  ASSERT_NE(event, nullptr);
  ASSERT_EQ(event->args.size(), 6u);
  EXPECT_EQ(event->args[1], "");
  EXPECT_EQ(event->args[2], "0");
  EXPECT_EQ(event->args[3], "0");
  EXPECT_EQ(event->args[4], "ad_rewarded_chest_multiplier");
  EXPECT_EQ(event->args[5].front(), '{');  // the ship context
}

// A frequency of 1 would substitute every request, but without an available interstitial both go
// to the rewarded advert and are counted. Later the advert is available and the count is already
// past any threshold, so only the frequencies 0 and -2 keep substitution off.
TEST_F(AdPacing, SubstitutionNeedsAnAvailableInterstitialAndAFrequency) {
  kit().GameConfig().frequencyInterAdsInstedRewarded = 1;
  kit().SetInterstitialAvailable("ad_interstitial_instead_reward", false);
  Request();
  Request();
  EXPECT_EQ(kit().Count("showRewarded"), 2);
  EXPECT_EQ(data->rewardedCount, 2);
  kit().SetInterstitialAvailable("ad_interstitial_instead_reward", true);
  kit().GameConfig().frequencyInterAdsInstedRewarded = 0;
  Request();
  EXPECT_EQ(kit().Count("showRewarded"), 3);
  kit().GameConfig().frequencyInterAdsInstedRewarded = -2;  // bad remote value: off
  Request();
  EXPECT_EQ(kit().Count("showRewarded"), 4);
  EXPECT_EQ(Interstitials("ad_interstitial_instead_reward"), 0);
}

}  // namespace
}  // namespace game
