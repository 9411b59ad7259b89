/*
 * Drives LocalKit through the static Vorlane calls, on a runtime with a manual clock and temporary
 * content and data folders. A test writes its content files, calls Start to build the runtime and
 * install the kit, usually calls init, and then steps frames, because the start-up delay and the
 * adverts advance with the frame loop. Results are read back from Vorlane, from the kit itself,
 * from captured log lines and from analytics.log in the data folder. Two tests at the end work
 * without the fixture: one loads the shipped assets, the other checks the format of a log line.
 */
#include "game/publisher/LocalKit.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Runtime.h"
#include "engine/time/DeviceClock.h"
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneLogLine.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// mkdtemp replaces the six X characters in the buffer itself, so afterwards pattern holds the real
// folder name. On failure the result is an empty path, which SetUp turns into a failed assertion.
fs::path MakeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "seven-localkit-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// Creates the parent folders first, because ofstream does not make them. An existing file is
// replaced, so a test can write the same path again.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A runtime on a temp content folder and a temp data folder, with a local kit installed.
class LocalKitTest : public ::testing::Test {
 protected:
  // English is split over two files that both hold greeting with the same text, which tests
  // merging without a conflict. French has greeting only, so its other keys must fall back.
  void SetUp() override {
    root_ = MakeTempDir();
    ASSERT_FALSE(root_.empty());
    WriteFile(root_ / "assets/localization/en.json",
              R"({"greeting": "Ahoy, {0}!", "two": "{0} and {1}", "plain": "50% {0}"})");
    WriteFile(root_ / "assets/localization/en.core.json",
              R"({"utils_timer_hour": "h", "greeting": "Ahoy, {0}!"})");
    WriteFile(root_ / "assets/localization/fr.json", R"({"greeting": "Salut"})");
  }
  // The kit goes before the runtime so that it does not outlive it, and the folder goes last, once
  // neither is left to use it. The error_code overload reports a failed removal without throwing.
  void TearDown() override {
    Vorlane::SetKit(nullptr);
    runtime_.reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // Builds the runtime first, then installs the kit. Vorlane owns the kit, so the returned
  // reference holds only until the kit is replaced or cleared.
  LocalKit& Start(LocalKitSettings settings = {}, bool withData = true) {
    engine::RuntimeConfig config;
    config.assetsDir = root_ / "assets";
    if (withData) config.dataDir = root_ / "data";
    // The fixed start time is what lets the analytics tests compare the time field exactly.
    config.deviceClock = std::make_unique<engine::ManualClock>(
        engine::DateTime::FromUnixMilliseconds(1767268800123));
    runtime_ = std::make_unique<engine::Runtime>(std::move(config));
    auto kit = std::make_unique<LocalKit>(std::move(settings));
    // Taken before the move: moving the unique_ptr hands over ownership but leaves the object at
    // the same address.
    LocalKit& ref = *kit;
    Vorlane::SetKit(std::move(kit));
    return ref;
  }

  fs::path root_;
  std::unique_ptr<engine::Runtime> runtime_;
};

// Reads the sample from the real assets folder, while everything else uses the temporary one.
TEST_F(LocalKitTest, ReadsTheSampleRemoteConfigAndStartsAfterItsDelay) {
  LocalKitSettings settings;
  settings.remoteConfigFile = fs::path(SEVEN_ASSETS_DIR) / "config/remote_config.json";
  settings.initDelaySeconds = 0.5f;
  LocalKit& kit = Start(settings);
  int updated = 0;
  VorlaneConfig config;
  config.remoteConfigUpdated = [&] { ++updated; };
  engine::LogCapture log;
  Vorlane::init(config);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

  EXPECT_FALSE(Vorlane::isInitialized());
  EXPECT_FALSE(Vorlane::isRewardedAvailable("ad_rewarded_revive"));  // nothing before start-up
  // Four frames of 0.1 s make 0.4 s, still short of the 0.5 s delay. The fifth completes it and
  // fires the update callback, and later frames do not fire it again.
  runtime_->RunFrames(4, 0.1f);
  EXPECT_FALSE(Vorlane::isInitialized());
  EXPECT_EQ(updated, 0);
  runtime_->Frame(0.1f);
  EXPECT_TRUE(Vorlane::isInitialized());
  EXPECT_EQ(updated, 1);
  runtime_->RunFrames(3, 0.1f);
  EXPECT_EQ(updated, 1);

  // The sample keeps every table built-in and the switches at their defaults.
  const VorlaneGameConfig& game = Vorlane::gameConfig();
  EXPECT_TRUE(game.islandConfigData.empty());
  EXPECT_TRUE(game.MissionsIsland_0.empty());
  EXPECT_EQ(game.isAutoMapTransition, 1);
  EXPECT_EQ(game.rumOfferMaxValue, 5);
  EXPECT_TRUE(kit.WasStarted());
}

// With the time scale at 0, scaled game time stands still. Three frames still bring 0.3 s of real
// time, which is more than the 0.2 s delay.
TEST_F(LocalKitTest, DelayCountsRealTimeEvenWhileTheGameIsFrozen) {
  LocalKitSettings settings;
  settings.initDelaySeconds = 0.2f;
  Start(settings);
  Vorlane::init({});
  runtime_->Clock().SetTimeScale(0.0f);
  runtime_->RunFrames(3, 0.1f);
  EXPECT_TRUE(Vorlane::isInitialized());
}

TEST_F(LocalKitTest, RemoteConfigFromTheContentFolderWithInlineTables) {
  // An object written inline must arrive as JSON text in the table's string field, and a key the
  // config does not know must not stop the rest from loading.
  WriteFile(root_ / "assets/config/remote_config.json",
            R"({"MissionsIsland_2": {"missions": [1, 2]}, "isAutoMapTransition": 0,
                "someFutureField": true})");
  Start();
  Vorlane::init({});
  // With the default settings init finishes at once, with no frame needed.
  EXPECT_TRUE(Vorlane::isInitialized());
  // Both sides are parsed before comparing, so spacing in the stored text does not matter.
  EXPECT_EQ(nlohmann::json::parse(Vorlane::gameConfig().MissionsIsland_2),
            nlohmann::json::parse(R"({"missions": [1, 2]})"));
  EXPECT_EQ(Vorlane::gameConfig().isAutoMapTransition, 0);
}

TEST_F(LocalKitTest, BrokenOrMissingRemoteConfigKeepsDefaultsAndStillStarts) {
  // Three ways to fail: text that is not JSON, valid JSON that is an array instead of an object,
  // and, for the empty string, no file at all.
  for (const std::string& text : {std::string("{not json"), std::string("[1,2]"), std::string()}) {
    SCOPED_TRACE(text);
    if (text.empty()) {
      // The earlier rounds left their file behind, so it has to be deleted to test a missing one.
      fs::remove(root_ / "assets/config/remote_config.json");
    } else {
      WriteFile(root_ / "assets/config/remote_config.json", text);
    }
    Start();
    engine::LogCapture log;
    Vorlane::init({});
    EXPECT_TRUE(Vorlane::isInitialized());
    EXPECT_EQ(Vorlane::gameConfig().rumOfferMaxValue, 5);
    // Either level will do: the test asks only that the problem does not pass in silence.
    EXPECT_GE(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 1);
    // Same order as TearDown, so that the next round starts with no kit and no runtime.
    Vorlane::SetKit(nullptr);
    runtime_.reset();
  }
}

// init is not called here, so texts must be readable before start-up.
TEST_F(LocalKitTest, MergesTextsFillsPlaceholdersAndWarnsOncePerMissingKey) {
  Start();
  engine::LogCapture log;
  struct Case {
    std::string key;
    std::optional<std::string> a, b;
    std::string expected;
  };
  const Case cases[] = {
      {"greeting", "Jack", std::nullopt, "Ahoy, Jack!"},
      {"greeting", std::nullopt, std::nullopt, "Ahoy, {0}!"},  // no values: text as written
      {"two", "rum", "gold", "rum and gold"},
      {"two", std::nullopt, "gold", " and gold"},   // a null before a value reads as empty
      {"two", "rum", std::nullopt, "rum and {1}"},  // past the last value stays as written
      {"plain", "x", std::nullopt, "50% x"},
      {"utils_timer_hour", std::nullopt, std::nullopt, "h"},  // from en.core.json
  };
  // The buffer form writes the same text over whatever the buffer held before.
  std::string buffer = "a longer text left over from an earlier label";
  for (const Case& c : cases) {
    EXPECT_EQ(Vorlane::getLocalizedString(c.key, c.a, c.b), c.expected) << c.key;
    // The buffer form takes no values, so cases that pass one are checked only through the
    // returned string.
    if (c.a || c.b) continue;
    Vorlane::getLocalizedStringInto(c.key, buffer);
    EXPECT_EQ(buffer, c.expected) << c.key;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);  // same text in two files is no conflict

  // A missing key reads as the key itself, whether or not values are passed.
  EXPECT_EQ(Vorlane::getLocalizedString("missing_key"), "missing_key");
  EXPECT_EQ(Vorlane::getLocalizedString("missing_key", "1"), "missing_key");
  EXPECT_EQ(Vorlane::getLocalizedString("other_missing"), "other_missing");
  Vorlane::getLocalizedStringInto("missing_key", buffer);
  EXPECT_EQ(buffer, "missing_key");
  // Four lookups but two warnings: missing_key was asked for three times, once through the buffer
  // form, and other_missing once.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "missing_key"));
}

TEST_F(LocalKitTest, ConflictingTextKeepsTheFirstAndOtherLanguagesFallBackToEnglish) {
  // The extra file must exist before Start. It clashes with en.json on greeting and gives n a
  // number where a text is expected.
  WriteFile(root_ / "assets/localization/en.zz.json", R"({"greeting": "Other", "n": 3})");
  // Capturing begins before Start so that messages from loading the texts are caught whenever the
  // kit reads them.
  engine::LogCapture log;
  LocalKitSettings french;
  french.language = "fr";
  Start(french);
  // The French file has this key, so it wins over English. The next key is missing there and comes
  // from the English file.
  EXPECT_EQ(Vorlane::getLocalizedString("greeting"), "Salut");
  EXPECT_EQ(Vorlane::getLocalizedString("two", "a", "b"), "a and b");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "greeting"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "n: expected a text"));
}

// The callback must not run inside showRewarded. Until the next frame the advert counts as
// showing, which also makes every rewarded request unavailable in the meantime.
TEST_F(LocalKitTest, RewardedCallbackRunsLaterFromTheFrameLoop) {
  LocalKit& kit = Start();
  Vorlane::init({});
  std::vector<bool> results;
  Vorlane::showRewarded("ad_rewarded_revive", [&](bool w) { results.push_back(w); });
  EXPECT_TRUE(results.empty());
  ASSERT_TRUE(kit.CurrentAdvert().has_value());
  EXPECT_EQ(kit.CurrentAdvert()->placement, "ad_rewarded_revive");
  EXPECT_EQ(kit.CurrentAdvert()->kind, VorlaneAdKind::Rewarded);
  EXPECT_FALSE(Vorlane::isRewardedAvailable("ad_rewarded_revive"));  // one advert at a time
  runtime_->Frame(0.02f);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(kit.CurrentAdvert().has_value());
}

// Ten frames of 0.1 s take the 5 s countdown to 4 s, with a small tolerance for float steps.
// Finish then answers the callback at once, without waiting for a frame.
TEST_F(LocalKitTest, CountdownThenFinishEarlyReportsFalse) {
  LocalKitSettings settings;
  settings.advertSeconds = 5.0f;
  LocalKit& kit = Start(settings);
  Vorlane::init({});
  std::vector<bool> results;
  Vorlane::showRewarded("ad_rewarded_chest_multiplier", [&](bool w) { results.push_back(w); });
  runtime_->RunFrames(10, 0.1f);
  ASSERT_TRUE(kit.CurrentAdvert().has_value());
  EXPECT_NEAR(kit.CurrentAdvert()->remainingSeconds, 4.0f, 1e-3f);
  EXPECT_TRUE(kit.Finish(false));
  EXPECT_EQ(results, std::vector<bool>{false});
  // No advert is left to finish, so the call returns false and the callback is not run again.
  EXPECT_FALSE(kit.Finish(true));
  // Another 6 s is longer than the whole 5 s advert, so a countdown left running would show up as
  // a second result.
  runtime_->RunFrames(60, 0.1f);
  EXPECT_EQ(results.size(), 1u);  // exactly once
}

// Each override changes one field, and a placement without an override, such as the revive one, is
// available and watched.
TEST_F(LocalKitTest, PlacementOverridesAvailabilityAndOutcome) {
  LocalKitSettings settings;
  settings.placements["ad_rewarded_skip_30_min"].watched = false;
  settings.placements["ad_rewarded_get_free_rum"].available = false;
  Start(settings);
  Vorlane::init({});
  EXPECT_TRUE(Vorlane::isRewardedAvailable("ad_rewarded_skip_30_min"));
  EXPECT_FALSE(Vorlane::isRewardedAvailable("ad_rewarded_get_free_rum"));

  std::vector<std::pair<std::string, bool>> results;
  auto record = [&](std::string place) {
    // The name is captured by value because the parameter is gone once record returns. The results
    // are captured by reference so that all callbacks fill the same list.
    return [&results, place](bool w) { results.emplace_back(place, w); };
  };
  Vorlane::showRewarded("ad_rewarded_get_free_rum", record("rum"));
  EXPECT_TRUE(results.empty());  // a refusal is answered from the frame loop too
  runtime_->Frame(0.02f);
  Vorlane::showRewarded("ad_rewarded_skip_30_min", record("skip"));
  runtime_->Frame(0.02f);
  Vorlane::showRewarded("ad_rewarded_revive", record("revive"));
  runtime_->Frame(0.02f);
  EXPECT_EQ(results, (std::vector<std::pair<std::string, bool>>{
                         {"rum", false}, {"skip", false}, {"revive", true}}));
}

TEST_F(LocalKitTest, InterstitialShowsAndClosesItsCallback) {
  LocalKit& kit = Start();
  Vorlane::init({});
  int closed = 0;
  // Unlike a rewarded advert, an interstitial answers at once whether it was shown. The callback
  // reports only its closing.
  EXPECT_TRUE(Vorlane::showInterstitial("ad_interstitial_gold_chest_taken", [&] { ++closed; }));
  ASSERT_TRUE(kit.CurrentAdvert().has_value());
  EXPECT_EQ(kit.CurrentAdvert()->kind, VorlaneAdKind::Interstitial);
  EXPECT_FALSE(Vorlane::showInterstitial("ad_interstitial_ship_upgraded"));  // one at a time
  runtime_->Frame(0.02f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(kit.CurrentAdvert().has_value());
}

// The finished advert must be cleared before its callback runs, or the second request would be
// refused as one too many. The new advert must also wait for the next frame instead of ending in
// the same one.
TEST_F(LocalKitTest, CallbackMayShowTheNextAdvert) {
  LocalKit& kit = Start();
  Vorlane::init({});
  int second = 0;
  Vorlane::showRewarded("a", [&](bool) { Vorlane::showRewarded("b", [&](bool) { ++second; }); });
  runtime_->Frame(0.02f);
  ASSERT_TRUE(kit.CurrentAdvert().has_value());
  EXPECT_EQ(kit.CurrentAdvert()->placement, "b");
  runtime_->Frame(0.02f);
  EXPECT_EQ(second, 1);
}

TEST_F(LocalKitTest, AnalyticsLinesAreExactJsonInTheDataFolder) {
  Start();
  Vorlane::init({});
  Vorlane::trackEvent("key", 2, 5, "income", "pickup");
  // One argument is itself JSON text with escaped quotes, so writing it into the line needs a
  // second level of escaping.
  Vorlane::trackTagEvent("pirate_get", "bone_island_01_", 1, 0, R"({"id":"Jack \"Red\""})", "{}");
  Vorlane::trackLevelStarted(1);
  Vorlane::trackRewardedOffer("ad_rewarded_revive");

  // Read with the runtime still alive and no frame run, so each call must have written its line by
  // the time it returned.
  const std::optional<std::string> text = runtime_->Data()->ReadText("analytics.log");
  ASSERT_TRUE(text.has_value());
  std::istringstream lines(*text);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  // Four tracking calls give four lines, so init writes none of its own.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(
      all[0],
      R"({"time": 1767268800123, "op": "trackEvent", "args": ["key", 2, 5, "income", "pickup"]})");
  EXPECT_EQ(all[2], R"({"time": 1767268800123, "op": "trackLevelStarted", "args": [1]})");

  const nlohmann::json tag = nlohmann::json::parse(all[1]);
  EXPECT_EQ(tag["op"], "trackTagEvent");
  EXPECT_EQ(tag["time"], 1767268800123);
  ASSERT_EQ(tag["args"].size(), 6u);
  // The nested JSON comes back as the same string, not as an object.
  EXPECT_EQ(tag["args"][4], R"({"id":"Jack \"Red\""})");
  EXPECT_EQ(tag["args"][2], 1);
  EXPECT_EQ(nlohmann::json::parse(all[3])["args"], nlohmann::json::array({"ad_rewarded_revive"}));
}

TEST_F(LocalKitTest, AnalyticsToTheConsolePrintsEachLineAndWritesNoFile) {
  LocalKitSettings settings;
  settings.analyticsToConsole = true;
  Start(settings);
  // Capturing starts before init so that no console output is missed, and it ends before the
  // checks.
  testing::internal::CaptureStdout();
  Vorlane::init({});
  Vorlane::trackLevelStarted(3);
  Vorlane::trackEvent("gold", 5, 10, "income", "chest");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(
      out.find(
          "analytics {\"time\": 1767268800123, \"op\": \"trackLevelStarted\", \"args\": [3]}\n"),
      std::string::npos)
      << out;
  EXPECT_NE(out.find(R"("op": "trackEvent", "args": ["gold", 5, 10, "income", "chest"])"),
            std::string::npos)
      << out;
  EXPECT_FALSE(runtime_->Data()->ReadText("analytics.log").has_value());
}

// A line is written once the outcome is known, so the log follows the order of outcomes, not of
// requests.
TEST_F(LocalKitTest, EveryAdvertRequestIsLoggedWithItsOutcome) {
  LocalKitSettings settings;
  settings.placements["ad_rewarded_get_free_rum"].available = false;
  settings.placements["ad_rewarded_skip_30_min"].watched = false;
  Start(settings);
  Vorlane::init({});
  Vorlane::showRewarded("ad_rewarded_chest_multiplier", [](bool) {});
  runtime_->Frame(0.02f);
  Vorlane::showRewarded("ad_rewarded_skip_30_min", [](bool) {});
  runtime_->Frame(0.02f);
  Vorlane::showRewarded("ad_rewarded_get_free_rum", [](bool) {});
  // Asked for in the same frame as the refused rum advert: a refusal does not take up the one
  // advert slot, so this one is shown.
  Vorlane::showInterstitial("ad_interstitial_gold_chest_taken");
  runtime_->Frame(0.02f);
  Vorlane::showInterstitial("ad_interstitial_ship_upgraded");
  // Refused while the first is still showing. Its unavailable line therefore comes before the
  // closed line of the first request.
  Vorlane::showInterstitial("ad_interstitial_ship_upgraded");  // one advert at a time
  runtime_->Frame(0.02f);

  const std::optional<std::string> text = runtime_->Data()->ReadText("analytics.log");
  ASSERT_TRUE(text.has_value());
  std::vector<std::string> adverts;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json entry = nlohmann::json::parse(line);
    const std::string op = entry["op"];
    // The log also carries tracking calls, which have other arguments, so only advert lines are
    // read further.
    if (op != "showRewarded" && op != "showInterstitial") continue;
    adverts.push_back(op + " " + entry["args"][0].get<std::string>() + " " +
                      entry["args"][1].get<std::string>());
  }
  EXPECT_EQ(adverts, (std::vector<std::string>{
                         "showRewarded ad_rewarded_chest_multiplier watched",
                         "showRewarded ad_rewarded_skip_30_min skipped",
                         "showRewarded ad_rewarded_get_free_rum unavailable",
                         "showInterstitial ad_interstitial_gold_chest_taken closed",
                         "showInterstitial ad_interstitial_ship_upgraded unavailable",
                         "showInterstitial ad_interstitial_ship_upgraded closed",
                     }));
}

TEST_F(LocalKitTest, NoDataFolderWritesNothing) {
  Start({}, /*withData=*/false);
  Vorlane::init({});
  // Capturing starts after init, so the count covers only what trackEvent logs: a missing data
  // folder must cause neither a file nor a complaint.
  engine::LogCapture log;
  Vorlane::trackEvent("exchange", 3, 0, "", "{}");
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_FALSE(fs::exists(root_ / "data"));
}

TEST_F(LocalKitTest, ConsentRatingAndTheAttributionKeyStaysOutOfTheLog) {
  LocalKitSettings settings;
  settings.gdprApplicable = true;
  LocalKit& kit = Start(settings);
  VorlaneConfig config;
  config.appKey = "sevenisles";
  config.tenjinApiKey = "TOPSECRETKEY0123456789ABCDEFGHIJ";
  // Must be in place before init, the call that receives the key, or lines written there would go
  // unchecked.
  engine::LogCapture log;
  Vorlane::init(config);
  // The kit tells only whether a key was given. The loop below looks for the key's opening letters
  // in each captured line.
  EXPECT_TRUE(kit.HasAttributionKey());
  for (const engine::LogLine& line : log.Lines())
    EXPECT_EQ(line.text.find("TOPSECRET"), std::string::npos) << line.text;

  EXPECT_EQ(Vorlane::isGdprApplicable(), std::optional<bool>(true));
  EXPECT_FALSE(kit.IsConsentRevoked());
  Vorlane::revokeGdprConsent();
  EXPECT_TRUE(kit.IsConsentRevoked());
  Vorlane::showCustomRateAppPopup();
  EXPECT_EQ(kit.RatePromptCount(), 1);
}

// Runs on the real assets with no data folder. Any warning or error while loading fails the test,
// so a broken shipped text or config file shows up here.
TEST(LocalKitShippedContent, TextsAndRemoteConfigLoadCleanly) {
  engine::RuntimeConfig config;
  config.assetsDir = SEVEN_ASSETS_DIR;
  engine::Runtime runtime(std::move(config));
  Vorlane::SetKit(std::make_unique<LocalKit>());
  engine::LogCapture log;
  Vorlane::init({});
  EXPECT_TRUE(Vorlane::isInitialized());
  EXPECT_EQ(Vorlane::getLocalizedString("skip_time_popup_button text", "30", "00"), "Skip 30:00");
  EXPECT_EQ(Vorlane::getLocalizedString("mission_description_kill_shark", "2"),
            "Hunt sharks of level 2");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
  // The runtime is local to this test while Vorlane holds the kit statically, so the kit has to be
  // dropped before the runtime goes out of scope.
  Vorlane::SetKit(nullptr);
}

TEST(VorlaneLogLine, EscapesTextsAndKeepsNumbersBare) {
  // Covers a quote, a backslash, a newline, a negative number and an empty text, which must still
  // appear as an empty pair of quotes.
  const VorlaneArg args[] = {std::string_view("a\"b\\c\nd"), -7, std::string_view("")};
  const std::string line = VorlaneLogLine::Format(5, "trackEvent", args);
  // The newline is written as a backslash and n. That keeps each entry on one line, which reading
  // the log line by line depends on.
  EXPECT_EQ(line, R"({"time": 5, "op": "trackEvent", "args": ["a\"b\\c\nd", -7, ""]})");
  EXPECT_EQ(nlohmann::json::parse(line)["args"][0], "a\"b\\c\nd");
  EXPECT_EQ(VorlaneLogLine::Format(0, "trackItem", {}),
            R"({"time": 0, "op": "trackItem", "args": []})");
}

}  // namespace
}  // namespace game
