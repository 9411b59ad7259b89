// A remote configuration is outside input: a bad push must never crash a start, and values the
// game cannot use are refused with a warning.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "game/islands/IslandsConfig.h"
#include "game/publisher/LocalKit.h"
#include "game/publisher/VorlaneGameConfig.h"

namespace game {
namespace {

// Builds an array nested to the given depth by writing all the opening brackets and then all the
// closing ones, so Nested(2) gives "[[]]". The parentheses matter: they pick the string
// constructor that takes a count and a character.
std::string Nested(int levels) {
  return std::string(static_cast<size_t>(levels), '[') +
         std::string(static_cast<size_t>(levels), ']');
}

TEST(RemoteConfigSafety, DeeplyNestedConfigurationIsRefusedBeforeItIsWalked) {
  // About 160 KB, 80,000 levels: written back out as it was, it overflowed the stack.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"an inline table", R"({"rumOfferMaxValue": 9, "islandConfigData": )" + Nested(80'000) + "}"},
      {"the whole text", Nested(80'000)},
      {"an object of objects", std::string(40'000, '{') + std::string(40'000, '}')},
  };
  // The third text is not even valid JSON, because an object needs a member name before a nested
  // value. The depth error is still the one expected, so depth has to be judged before syntax.
  for (const auto& c : cases) {
    engine::LogCapture log;
    VorlaneGameConfig config;
    // 3 differs both from the default of 5 and from the 9 in the first text, so a reset and a
    // partly applied text would both show up.
    config.rumOfferMaxValue = 3;
    EXPECT_FALSE(LocalKit::ReadRemoteConfig(c.text, "remote.json", config)) << c.what;
    EXPECT_EQ(config.rumOfferMaxValue, 3) << c.what << ": nothing of it is applied";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nested deeper than")) << c.what;
  }
}

TEST(RemoteConfigSafety, OnlyZeroAndOneAreAutoMapTransitionValues) {
  const struct {
    const char* text;
    int expected;
    bool warned;
  } cases[] = {
      {R"({"isAutoMapTransition": 0})", 0, false},
      {R"({"isAutoMapTransition": 1})", 1, false},
      {R"({"isAutoMapTransition": 2})", 1, true},
      {R"({"isAutoMapTransition": -1})", 1, true},
      {R"({"isAutoMapTransition": 2147483647})", 1, true},
  };
  // A refused value costs its own field, not the whole text: the read still returns true. The
  // result is 1 rather than the nearest allowed number, as -1 shows, since clamping would give 0.
  for (const auto& c : cases) {
    engine::LogCapture log;
    VorlaneGameConfig config;
    EXPECT_TRUE(LocalKit::ReadRemoteConfig(c.text, "remote.json", config)) << c.text;
    EXPECT_EQ(config.isAutoMapTransition, c.expected) << c.text;
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "isAutoMapTransition"), c.warned) << c.text;
  }
}

TEST(RemoteConfigSafety, NonFiniteIslandMultipliersRefuseTheRemoteTable) {
  // 1e39 fits a double but lies beyond the largest float, about 3.4e38, so it has to be caught
  // when the value is narrowed.
  for (const char* multiplier :
       {"\"nan\"", "\"inf\"", "\"-Infinity\"", "1e999", "-1e999", "1e39"}) {
    const std::string table =
        std::string(R"({"islandsData": [{"resultChestAndLootCoinMultiplier": )") + multiplier +
        R"(, "resultExchangeBarrelMultiplier": 2}]})";
    engine::LogCapture log;
    IslandsConfig islands;
    islands.SetExternaSerializablelData(table);
    // One bad multiplier refuses the whole table, although the exchange multiplier of 2 beside it
    // is usable.
    EXPECT_FALSE(islands.isExternalDataSerialized()) << multiplier;
    // 1e999 is no JSON number at all; the others are read and refused as numbers.
    if (std::string(multiplier) != "1e999" && std::string(multiplier) != "-1e999") {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "number out of range")) << multiplier;
    }
  }
  IslandsConfig islands;
  islands.SetExternaSerializablelData(
      R"({"islandsData": [{"resultChestAndLootCoinMultiplier": "1.5"}]})");
  EXPECT_TRUE(islands.isExternalDataSerialized()) << "a finite quoted number still reads";
}

}  // namespace
}  // namespace game
