/*
 * Exercises the static Vorlane facade by putting a scripted kit behind it. A test sets answers on
 * the kit, calls through the facade as game code would, and then reads the recorded calls and
 * callback results back from the kit. The installed kit is state shared by the whole process, so
 * the fixture takes it out again after a test. The tests outside the fixture cover the facade with
 * no kit installed, the defaults and field lookup of the game configuration, and the fixed numbers
 * of the language enum.
 */
#include "game/publisher/Vorlane.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/content/JsonFields.h"
#include "engine/scene/Runtime.h"
#include "game/publisher/VorlaneApp.h"
#include "game/publisher/VorlaneTestKit.h"

namespace game {
namespace {

// Installs a fresh kit for a test. Members are built in the order they are declared, so the
// runtime exists before the kit is installed; keep that order. kit_ is a reference, so the fixture
// does not delete the kit itself.
class VorlaneFacade : public ::testing::Test {
 protected:
  // The facade holds the kit statically, so it would stay installed after the fixture is gone
  // unless it is removed here.
  void TearDown() override { Vorlane::SetKit(nullptr); }

  engine::Runtime runtime_;
  VorlaneTestKit& kit_ = VorlaneTestKit::Install();
};

// What an advert caller does: reward on true, "skipped" action on false.
struct RewardProbe {
  int rewarded = 0;
  int skipped = 0;
  // The callback keeps a pointer to this probe, so the probe has to stay in place and outlive any
  // advert still holding the callback. That matters most with manual completion, where the advert
  // closes later.
  std::function<void(bool)> Callback() {
    return [this](bool watched) { watched ? ++rewarded : ++skipped; };
  }
};

TEST_F(VorlaneFacade, RewardedClosedEarlyReportsFalseAndGrantsNothing) {
  kit_.SetRewardedOutcome("ad_rewarded_revive", false);
  RewardProbe probe;
  Vorlane::showRewarded("ad_rewarded_revive", probe.Callback());
  EXPECT_EQ(probe.rewarded, 0);
  EXPECT_EQ(probe.skipped, 1);

  // Another placement keeps the default outcome (watched).
  Vorlane::showRewarded("ad_rewarded_get_free_rum", probe.Callback());
  EXPECT_EQ(probe.rewarded, 1);
}

// The first three calls use up the queue in the order it was filled, giving false, true, false.
// The fourth finds it empty and falls back to the outcome set for "p", which is true.
TEST_F(VorlaneFacade, OutcomeQueueComesBeforePlacementAndDefault) {
  kit_.SetRewardedOutcome("p", true);
  kit_.QueueRewardedOutcome(false);
  kit_.QueueRewardedOutcome(true);
  kit_.QueueRewardedOutcome(false);
  std::vector<bool> results;
  // The callback runs before showRewarded returns in the kit's default mode, so the results can be
  // compared straight after the loop without running frames.
  for (int i = 0; i < 4; ++i) Vorlane::showRewarded("p", [&](bool w) { results.push_back(w); });
  EXPECT_EQ(results, (std::vector<bool>{false, true, false, true}));
}

TEST_F(VorlaneFacade, UnavailableRewardedClosesWithFalse) {
  kit_.SetRewardedAvailable("ad_rewarded_skip_30_min", false);
  EXPECT_FALSE(Vorlane::isRewardedAvailable("ad_rewarded_skip_30_min"));
  EXPECT_TRUE(Vorlane::isRewardedAvailable("ad_rewarded_revive"));
  RewardProbe probe;
  // The callback still runs when there is no advert to show. A caller can therefore rely on being
  // told, and needs no separate path for an unavailable placement.
  Vorlane::showRewarded("ad_rewarded_skip_30_min", probe.Callback());
  EXPECT_EQ(probe.skipped, 1);
}

TEST_F(VorlaneFacade, ManualCompletionWaitsForTheTest) {
  // In manual mode the kit holds adverts open and the test closes them, oldest first. Here "first"
  // closes as skipped, which moves "second" to the front, and that one then closes as watched.
  kit_.SetCompletion(VorlaneTestKit::Completion::Manual);
  RewardProbe probe;
  Vorlane::showRewarded("first", probe.Callback());
  Vorlane::showRewarded("second", probe.Callback());
  EXPECT_EQ(probe.rewarded + probe.skipped, 0);
  EXPECT_EQ(kit_.PendingAdvertCount(), 2u);
  EXPECT_EQ(kit_.PendingPlacement(), "first");

  EXPECT_TRUE(kit_.CompletePendingAdvert(false));
  EXPECT_EQ(probe.skipped, 1);
  EXPECT_EQ(kit_.PendingPlacement(), "second");
  EXPECT_TRUE(kit_.CompletePendingAdvert(true));
  EXPECT_EQ(probe.rewarded, 1);
  // With nothing left open the call reports false and runs no callback.
  EXPECT_FALSE(kit_.CompletePendingAdvert(true));
}

TEST_F(VorlaneFacade, RecordsEveryCallInOrderWithTextArguments) {
  Vorlane::trackEvent("ship_health_level_changed", 3);
  Vorlane::trackEvent("ship_speed_level_changed", 2, 1);
  Vorlane::trackEvent("key", 2, 5, "income", "pickup");
  Vorlane::trackTagEvent("crew_state", "bone_island_01_", 1, 0, "{}", "{\"a\":1}");
  Vorlane::trackSoftIncome(10, 0, "pickup");
  Vorlane::trackLevelStarted(1);
  Vorlane::trackLevelCompleted("tag", 2, 0, "", 0, "ctx");
  Vorlane::trackItem("Shipyard_2");
  Vorlane::trackClick("tag", "find_mission_target");
  Vorlane::showInterstitial("ad_interstitial_ship_upgraded");

  const std::vector<VorlaneCall>& calls = kit_.Calls();
  // This must be an ASSERT, because the indexes below go up to 9 and would read past the end of a
  // shorter list.
  ASSERT_EQ(calls.size(), 10u);
  EXPECT_EQ(calls[0].op, "trackEvent");
  // Numbers are recorded as decimal text, so one list of strings can hold the arguments of every
  // overload.
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"ship_health_level_changed", "3"}));
  EXPECT_EQ(calls[2].args, (std::vector<std::string>{"key", "2", "5", "income", "pickup"}));
  EXPECT_EQ(calls[3].args, (std::vector<std::string>{"crew_state", "bone_island_01_", "1", "0",
                                                     "{}", "{\"a\":1}"}));
  EXPECT_EQ(calls[4].op, "trackSoftIncome");
  EXPECT_EQ(calls[6].op, "trackLevelCompleted");
  EXPECT_EQ(calls[9].op, "showInterstitial");

  // Count goes by the operation, so trackTagEvent is not among these three. Events and LastEvent
  // go by event name instead, which is why "crew_state" is found although it was sent through
  // trackTagEvent.
  EXPECT_EQ(kit_.Count("trackEvent"), 3);
  EXPECT_EQ(kit_.Events("crew_state").size(), 1u);
  ASSERT_NE(kit_.LastEvent("key"), nullptr);
  EXPECT_EQ(kit_.LastEvent("key")->args[3], "income");
  EXPECT_EQ(kit_.LastEvent("missing"), nullptr);
  ASSERT_NE(kit_.Last("trackItem"), nullptr);
  EXPECT_EQ(kit_.Last("trackItem")->args[0], "Shipyard_2");
}

TEST_F(VorlaneFacade, QueriesAreRecordedUnlessTurnedOff) {
  Vorlane::isRewardedAvailable("a");
  EXPECT_EQ(kit_.Count("isRewardedAvailable"), 1);
  kit_.SetRecordQueries(false);
  Vorlane::isRewardedAvailable("a");
  Vorlane::isInitialized();
  Vorlane::getLocalizedString("k");
  // Only the query made before recording was switched off is in the list. The three later ones are
  // still answered but leave no trace.
  EXPECT_EQ(kit_.Calls().size(), 1u);
}

TEST_F(VorlaneFacade, LocalisedTextsFillPlaceholders) {
  kit_.SetText("skip_time_popup_button text", "Skip {0}:{1}");
  // {0} and {1} are filled by position from the extra arguments. A key without a text comes back
  // unchanged, so a missing translation shows its key instead of an empty label.
  EXPECT_EQ(Vorlane::getLocalizedString("skip_time_popup_button text", "30", "00"), "Skip 30:00");
  EXPECT_EQ(Vorlane::getLocalizedString("no_such_key"), "no_such_key");
}

TEST_F(VorlaneFacade, ScriptedInitialisationConsentAndRating) {
  EXPECT_TRUE(Vorlane::isInitialized());
  kit_.SetInitialized(false);
  EXPECT_FALSE(Vorlane::isInitialized());

  // The answer has three states, and an empty optional is not equal to false. Writing the optional
  // out keeps "does not apply" apart from "not known".
  EXPECT_EQ(Vorlane::isGdprApplicable(), std::optional<bool>(false));
  kit_.SetGdprApplicable(std::nullopt);
  EXPECT_EQ(Vorlane::isGdprApplicable(), std::nullopt);
  Vorlane::revokeGdprConsent();
  EXPECT_TRUE(Vorlane::showCustomRateAppPopup());
  EXPECT_EQ(kit_.RevokeCount(), 1);
  EXPECT_EQ(kit_.RatePromptCount(), 1);

  // Both calls reach the same object, so a value written through the kit is at once what the game
  // reads.
  kit_.GameConfig().rumOfferMaxValue = 9;
  EXPECT_EQ(Vorlane::gameConfig().rumOfferMaxValue, 9);
}

TEST_F(VorlaneFacade, AppInitPassesTheKeysWithoutRecordingTheSecret) {
  VorlaneApp::SetAttributionKey("SECRETSECRET");
  VorlaneApp::init();
  // The key is static and would leak into later tests. It is cleared before the first ASSERT,
  // since a failed ASSERT leaves the test body early.
  VorlaneApp::SetAttributionKey("");
  ASSERT_TRUE(kit_.InitConfig().has_value());
  EXPECT_EQ(kit_.InitConfig()->appKey, VorlaneApp::kAppKey);
  EXPECT_EQ(kit_.InitConfig()->tenjinApiKey, "SECRETSECRET");
  EXPECT_EQ(kit_.InitConfig()->overrideSystemLanguage, VorlaneLanguage::English);
  ASSERT_NE(kit_.Last("init"), nullptr);
  // Searching for half of the key also catches a recorded argument that holds just a part of it.
  for (const std::string& arg : kit_.Last("init")->args)
    EXPECT_EQ(arg.find("SECRET"), std::string::npos);
}

TEST(VorlaneWithoutKit, AnswersLikeAnEmptyKit) {
  Vorlane::SetKit(nullptr);
  engine::Runtime runtime;
  EXPECT_FALSE(Vorlane::isInitialized());
  EXPECT_EQ(Vorlane::getLocalizedString("setting_title", "x"), "setting_title");
  EXPECT_FALSE(Vorlane::isRewardedAvailable("ad_rewarded_revive"));
  int closed = 0;
  Vorlane::showRewarded("ad_rewarded_revive", [&](bool watched) {
    EXPECT_FALSE(watched);
    ++closed;
  });
  // Without a kit the advert closes at once, and the callback runs exactly once with false.
  EXPECT_EQ(closed, 1);
  Vorlane::showRewarded("ad_rewarded_revive", nullptr);  // an empty callback is allowed
  EXPECT_FALSE(Vorlane::showInterstitial("ad_interstitial_4_min_without_inter"));
  Vorlane::trackEvent("x", 1);
  // With no kit to supply a configuration the facade still returns one, holding the default value.
  EXPECT_EQ(Vorlane::gameConfig().isAutoMapTransition, 1);
  EXPECT_EQ(Vorlane::KitAs<VorlaneTestKit>(), nullptr);
}

TEST(VorlaneGameConfig, DefaultsAndJsonFields) {
  VorlaneGameConfig config;
  EXPECT_EQ(config.isForceMissionPopupToggle, 1);
  EXPECT_EQ(config.isAutoMapTransition, 1);
  EXPECT_EQ(config.chanceChestPremium, 0);
  EXPECT_EQ(config.frequencyInterAdsInstedRewarded, 0);
  EXPECT_EQ(config.rumOfferMaxValue, 5);
  EXPECT_TRUE(config.MissionsIsland_7.empty());

  // The mission table is JSON carried inside a JSON string. Reading removes one level of escaping
  // and keeps the rest as text, so the inner table is not parsed at this point.
  ASSERT_TRUE(engine::ReadJsonFields(
      R"({"MissionsIsland_3": "{\"missions\":[]}", "isAutoMapTransition": 0})", "test", config));
  EXPECT_EQ(config.MissionsIsland_3, "{\"missions\":[]}");
  EXPECT_EQ(config.isAutoMapTransition, 0);
  EXPECT_EQ(config.rumOfferMaxValue, 5);  // absent members keep their defaults
}

TEST(VorlaneGameConfig, TextFieldsByName) {
  VorlaneGameConfig config;
  config.MissionsIsland_0 = "zero";
  config.bankChestConfigData = "bank";
  ASSERT_NE(config.TextFieldNamed("MissionsIsland_0"), nullptr);
  EXPECT_EQ(*config.TextFieldNamed("MissionsIsland_0"), "zero");
  EXPECT_EQ(*config.TextFieldNamed("bankChestConfigData"), "bank");
  EXPECT_EQ(config.TextFieldNamed("MissionsIsland_8"), nullptr);  // no such location
  EXPECT_EQ(config.TextFieldNamed("rumOfferMaxValue"), nullptr);  // a number, not a text
  EXPECT_EQ(config.TextFieldNamed("missionsisland_0"), nullptr);  // names are exact
}

// The numbers are pinned because inserting or reordering a language would shift the ones after it.
// Unknown is 42 and Hindi 43, so Unknown is not the last value and cannot serve as an upper bound.
// Both spellings share the number 18, and the misspelt name still has to be found by EnumFromName.
TEST(VorlaneLanguage, NumbersAndTheTwoSpellingsOfEighteen) {
  EXPECT_EQ(static_cast<int>(VorlaneLanguage::Afrikaans), 0);
  EXPECT_EQ(static_cast<int>(VorlaneLanguage::English), 10);
  EXPECT_EQ(static_cast<int>(VorlaneLanguage::Hugarian), 18);
  EXPECT_EQ(VorlaneLanguage::Hugarian, VorlaneLanguage::Hungarian);
  EXPECT_EQ(static_cast<int>(VorlaneLanguage::Unknown), 42);
  EXPECT_EQ(static_cast<int>(VorlaneLanguage::Hindi), 43);
  EXPECT_EQ(engine::EnumFromName<VorlaneLanguage>("Hugarian"), VorlaneLanguage::Hungarian);
  EXPECT_EQ(engine::EnumFromName<VorlaneLanguage>("ChineseTraditional"),
            VorlaneLanguage::ChineseTraditional);
}

}  // namespace
}  // namespace game
