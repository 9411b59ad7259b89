/*
 * Checks the text helpers: timer strings, JSON fragments, snake case and enum parsing. The timer
 * tests need the fixture because the unit suffixes are looked up in the kit and cached. The JSON
 * helpers work in two steps: CreateJsonValue makes pieces that end in a comma, and AppendLast
 * turns the final comma into the closing bracket.
 */
#include "game/core/Utils.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/BuildingStatus.h"
#include "game/core/StringBuilder.h"
#include "game/core/StringBuilderExtensions.h"
#include "game/core/StringExtensions.h"
#include "tests/game/core/CoreFixture.h"

namespace game {
namespace {

class UtilsTimeString : public testing::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    kit().SetText("utils_timer_day", "d");
    kit().SetText("utils_timer_hour", "h");
    kit().SetText("utils_timer_minute", "m");
    kit().SetText("utils_timer_second", "s");
  }
};

TEST_F(UtilsTimeString, TwoFieldsWithSuffixes) {
  struct Case {
    float seconds;
    const char* expected;
  };
  // The largest unit that isn't zero comes first, followed by the next smaller one. 3725 is 1 *
  // 3600 + 2 * 60 + 5, so it gives "01h 02m" and the 5 is lost. The 366-day case is 31629600
  // seconds, above 2^24 where floats advance in steps of 2; being even, it is still held exactly.
  const Case cases[] = {
      {3725.0f, "01h 02m"},          // hours and minutes; seconds dropped
      {65.0f, "01m 05s"},            // minutes and seconds
      {7.0f, "07s"},                 // seconds alone
      {25.0f * 3600.0f, "01d 01h"},  // days and hours; minutes dropped
      {24.0f * 3600.0f - 1.0f, "23h 59m"},
      {24.0f * 3600.0f, "01d 00h"},
      {366.0f * 86400.0f + 7200.0f, "366d 02h"},  // the longest spawn wait, past 99 days
      {60.0f, "01m 00s"},
      {3600.0f, "01h 00m"},
      {59.9f, "59s"},  // truncated, not rounded up
      {0.0f, "00s"},
      {-5.0f, "00s"},  // a timer that ran past zero
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::GetTimeString(c.seconds), c.expected) << c.seconds;
}

TEST_F(UtilsTimeString, SuffixesLookedUpOnceWhenTheKitIsReady) {
  // This first call puts the suffix into the cache, which is why the changed text below has no
  // effect until the reset.
  EXPECT_EQ(Utils::GetTimeString(7.0f), "07s");
  kit().SetText("utils_timer_second", "sec");
  EXPECT_EQ(Utils::GetTimeString(7.0f), "07s");  // cached
  Utils::ResetCachedTexts();
  EXPECT_EQ(Utils::GetTimeString(7.0f), "07sec");
}

TEST_F(UtilsTimeString, LookupBeforeTheKitIsReadyIsNotKept) {
  kit().SetInitialized(false);
  // A text fetched from a kit that isn't ready may be a placeholder. Keeping it would show "?" for
  // good, so the next call must look it up again.
  kit().SetText("utils_timer_second", "?");
  EXPECT_EQ(Utils::GetTimeString(7.0f), "07?");
  kit().SetInitialized(true);
  kit().SetText("utils_timer_second", "s");
  EXPECT_EQ(Utils::GetTimeString(7.0f), "07s");
}

TEST(UtilsJson, CreateJsonValueForms) {
  EXPECT_EQ(Utils::CreateJsonValue("a", 3), "\"a\":3,");
  EXPECT_EQ(Utils::CreateJsonValue("a", -12), "\"a\":-12,");
  EXPECT_EQ(Utils::CreateJsonValue("b", "x"), "\"b\":\"x\",");
  EXPECT_EQ(Utils::CreateJsonValue("b", std::string("x")), "\"b\":\"x\",");
  EXPECT_EQ(Utils::CreateJsonValue("b", std::string_view("x")), "\"b\":\"x\",");
  // The flag says whether the text is quoted. With false it goes in as it is, so it must already
  // be valid JSON, such as a number.
  EXPECT_EQ(Utils::CreateJsonValue("n", "7", false), "\"n\":7,");
  EXPECT_EQ(Utils::CreateJsonValue("n", "7", true), "\"n\":\"7\",");
  // A StringBuilder is taken as finished JSON and inserted without quotes or escapes, unlike a
  // string with the same content.
  StringBuilder nested("{\"x\":1}");
  EXPECT_EQ(Utils::CreateJsonValue("o", nested), "\"o\":{\"x\":1},");
}

TEST(UtilsJson, StringsAreEscapedSoTheObjectStaysJson) {
  // The space after \x01 matters: a hex escape takes in every hex digit that follows, and the "e"
  // of "end" is one.
  const std::string tricky = "say \"arr\"\\ \n\t\x01 end";
  StringBuilder builder("{");
  builder.Append(Utils::CreateJsonValue("name", tricky));
  builder.Append(Utils::CreateJsonValue("k\"ey", 1));
  StringBuilderExtensions::AppendLast(builder, '}', ',');
  // With false as the last argument the parser returns a discarded value on bad input and doesn't
  // throw, so the next check can print the text.
  const auto parsed = nlohmann::json::parse(builder.View(), nullptr, false);
  ASSERT_FALSE(parsed.is_discarded()) << builder.View();
  EXPECT_EQ(parsed["name"], tricky);
  EXPECT_EQ(parsed["k\"ey"], 1);
  EXPECT_EQ(Utils::EscapeJson("\x1f"), "\\u001f");
}

TEST(UtilsJson, AppendLastReplacesOnlyTheSeparator) {
  // The closing character replaces the last one only if that is the separator; otherwise it is
  // added. This lets an object with no members close properly as "{}".
  std::string withComma = "{\"a\":1,";
  StringBuilderExtensions::AppendLast(withComma, '}', ',');
  EXPECT_EQ(withComma, "{\"a\":1}");
  std::string withoutComma = "{";
  StringBuilderExtensions::AppendLast(withoutComma, '}', ',');
  EXPECT_EQ(withoutComma, "{}");
  std::string empty;
  StringBuilderExtensions::AppendLast(empty, '}', ',');
  EXPECT_EQ(empty, "}");
  StringBuilder builder("1;2;");
  StringBuilderExtensions::AppendLast(builder, ']', ';');
  EXPECT_EQ(builder.View(), "1;2]");
}

TEST(UtilsText, ToSnakeCase) {
  // An underscore goes before a capital that follows a small letter or a digit, as in "slot2_id".
  // Capitals in a row stay together, so "HTTPServer" becomes "httpserver".
  const std::pair<const char*, const char*> cases[] = {
      {"BlackMark", "black_mark"},
      {"SpawnReduce", "spawn_reduce"},
      {"CritChance", "crit_chance"},
      {"Gold", "gold"},
      {"EnemyShip", "enemy_ship"},
      {"Slot2Id", "slot2_id"},
      {"HTTPServer", "httpserver"},
      {"already_snake", "already_snake"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(StringExtensions::ToSnakeCase(in), out) << in;
}

TEST(UtilsText, ParseEnumIgnoresCase) {
  EXPECT_EQ(Utils::ParseEnum<BuildingStatus>("Idle"), BuildingStatus::Idle);
  EXPECT_EQ(Utils::ParseEnum<BuildingStatus>("notavailabletobuild"),
            BuildingStatus::NotAvailableToBuild);
  EXPECT_EQ(Utils::ParseEnum<BuildingStatus>("IDLE"), BuildingStatus::Idle);
  // The whole name has to match; a leading part of one gives no value.
  EXPECT_FALSE(Utils::ParseEnum<BuildingStatus>("Idl").has_value());
  EXPECT_FALSE(Utils::ParseEnum<BuildingStatus>("").has_value());
}

}  // namespace
}  // namespace game
