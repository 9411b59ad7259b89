// The free rum offer: the stock of views refilled on the wall clock up to the remote maximum,
// also while the panel is closed or the game is not running, and the rum a view pays.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/offers/FreeRumConfig.h"
#include "game/offers/RumAdsOffer.h"
#include "tests/game/crew/CrewFixture.h"

namespace game::testing {
namespace {

class RumOffer : public CrewFixture {
 protected:
  void SetUp() override {
    CrewFixture::SetUp();
    Prepare();
  }
  void Prepare() {
    UsePeriod(600);
    MakeServices();
  }
  void UsePeriod(int seconds) {
    auto table = std::make_shared<FreeRumConfig>();
    table->hours = 0;
    table->minutes = 0;
    table->seconds = seconds;
    rt().Service<TableLoader>().Put<FreeRumConfig>("free_rum_config", table);
  }
  /// The panel with its button and labels, closed.
  RumAdsOffer& MakePanel() {
    engine::GameObject& panel = scene().CreateObject("RumAdsOffer", nullptr, false);
    auto& offer = panel.AddComponent<RumAdsOffer>();
    engine::GameObject& button = scene().CreateObject("Button", &panel.transform());
    offer.adsButton = &button.AddComponent<engine::Button>();
    offer.countAvailibleAds =
        &scene().CreateObject("Count", &panel.transform()).AddComponent<engine::Text>();
    offer.freeRumCount =
        &scene().CreateObject("Reward", &panel.transform()).AddComponent<engine::Text>();
    offer.timerTxt =
        &scene().CreateObject("Timer", &panel.transform()).AddComponent<engine::Text>();
    return offer;
  }
  engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(rt().Device()); }
  int Views() { return GameData::AllowCountWatchAdsFreeRum(); }
};

TEST_F(RumOffer, AFreshInstallFillsTheLastViewOnTheFirstFrame) {
  RumAdsOffer& offer = MakePanel();
  EXPECT_EQ(Views(), 4);
  offer.gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(Views(), 5);
  EXPECT_FLOAT_EQ(offer.timer, 600.0f);
  Frames(50);
  EXPECT_FLOAT_EQ(offer.timer, 600.0f);  // full: the timer stands
  EXPECT_EQ(offer.countAvailibleAds->GetText(), "5/5");
  EXPECT_FALSE(offer.timerTxt->gameObject().ActiveSelf());
}

TEST_F(RumOffer, TheStockRefillsAcrossAClosedGame) {
  GameData::SetAllowCountWatchAdsFreeRum(0);
  RumAdsOffer* offer = &MakePanel();
  offer->gameObject().SetActive(true);
  Frames(1);  // the stored timer of 0 runs out at once
  ASSERT_EQ(Views(), 1);
  rt().RunFrames(600, 0.5f);  // 300 s with the panel open
  EXPECT_NEAR(offer->timer, 300.0f, 0.6f);
  offer->gameObject().SetActive(false);  // closing stores the timer and the moment

  const std::vector<std::string> keys = {"allow_count_ads_free_rum", "rum_timer", "first_ses",
                                         std::to_string(offer->id)};
  const int views = prefs().GetInt(keys[0]);
  const float timer = prefs().GetFloat(keys[1]);
  const int first = prefs().GetInt(keys[2], 1);
  const std::string closedAt = prefs().GetString(keys[3]);
  const engine::DateTime then = rt().Device().UtcNow();

  MakeRuntime();  // the game is closed for 1500 s
  Clock().Set(then);
  Clock().AdvanceSeconds(1500);
  prefs().SetInt(keys[0], views);
  prefs().SetFloat(keys[1], timer);
  prefs().SetInt(keys[2], first);
  prefs().SetString(keys[3], closedAt);
  Prepare();
  offer = &MakePanel();
  offer->gameObject().SetActive(true);
  EXPECT_NEAR(offer->timer, -1200.0f, 0.6f);
  Frames(1);
  // Once at 0 and twice more for the two whole periods it overshot.
  EXPECT_EQ(Views(), 4);
  EXPECT_FLOAT_EQ(offer->timer, 600.0f);
}

TEST_F(RumOffer, AnyOvershootBelowAPeriodStillGivesTheOneView) {
  struct Case {
    float timer;
    int views;
  };
  for (const Case c :
       {Case{-0.5f, 1}, Case{-1.5f, 1}, Case{-599.0f, 1}, Case{-600.0f, 2}, Case{-100000.0f, 5}}) {
    SCOPED_TRACE(c.timer);
    GameData::SetAllowCountWatchAdsFreeRum(0);
    RumAdsOffer& offer = MakePanel();
    offer.timer = c.timer;
    offer.UpdateTimer(0.0f);
    EXPECT_EQ(Views(), c.views);  // capped at the maximum of 5
  }
}

TEST_F(RumOffer, AViewPaysTheRewardOfTheBestFiveLevelsAndASkippedOneNothing) {
  CharacterSkillsConfigData skills;
  skills.rumReward = {10, 11, 12, 13, 14, 15, 16, 17, 18};
  skills.price = {10};
  UseSkills(skills);
  for (int level : {4, 2, 1})
    crew_->CollectCrewMember(*crew_->Characters().GetCharacter("redbeard"), 0, level, "test");
  RumAdsOffer& offer = MakePanel();
  offer.gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(offer.GetLevelRumReward(), 7);  // plus the starting carpenter's level 0
  EXPECT_EQ(offer.freeRumCount->GetText(), "+17");

  engine::UiSystem& ui = rt().Service<engine::UiSystem>();
  kit().SetRewardedOutcome(false);
  ASSERT_TRUE(ui.Click(*offer.adsButton));
  EXPECT_EQ(Views(), 5);
  EXPECT_EQ(wallet().GetCount(Currency::Rum), 0);

  kit().SetRewardedOutcome(true);
  ASSERT_TRUE(ui.Click(*offer.adsButton));
  EXPECT_EQ(Views(), 4);
  EXPECT_EQ(wallet().GetCount(Currency::Rum), 17);
  EXPECT_EQ(offer.countAvailibleAds->GetText(), "4/5");
}

TEST_F(RumOffer, WithNoViewsLeftTheButtonIsOff) {
  GameData::SetAllowCountWatchAdsFreeRum(0);
  RumAdsOffer& offer = MakePanel();
  prefs().SetFloat("rum_timer", 500.0f);
  offer.gameObject().SetActive(true);
  EXPECT_FALSE(offer.adsButton->interactable);
  offer.WatchFreeRumAds();
  EXPECT_EQ(kit().Count("showRewarded"), 0);
}

}  // namespace
}  // namespace game::testing
