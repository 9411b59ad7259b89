/*
 * Checks the JSON text that describes the ship, buildings, crew and goods for analytics events,
 * and the crew slot strings that go into it. Each test writes preferences through the fixture
 * first and then asks AnalyticsContextCreator for the text, since the creator reads what is stored
 * at the time of the call. The crew roster is itself JSON under one preference key, so changed and
 * unparsable rosters are covered too.
 */
#include "game/analytics/AnalyticsContextCreator.h"

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "tests/game/analytics/AnalyticsFixture.h"

namespace game {
namespace {

using AnalyticsContext = AnalyticsFixture;

TEST_F(AnalyticsContext, GameInProgressInMemberOrderWithoutBlanks) {
  StoreGameInProgress();
  // The whole string is compared, so key order and the lack of blanks count. Levels and rarities
  // are stored from zero and reported from one: the carpenter's level 2 and rarity 4 become 3 and
  // 5 in the fourth slot. Gold and Crystal are stored as well but stay out of the text.
  EXPECT_EQ(AnalyticsContextCreator::ShipContext(),
            R"({"ship_level":3,"lighthouse_level":2,"shipyard_level":1,"barthel_level":0,)"
            R"("academy_level":4,"health_level":1,"guns_level":2,"damage_level":3,)"
            R"("cargo_level":4,"speed_level":5,"upgrades_count":15,"academy_buffs_count":6,)"
            R"("hp":0,"dmg":0,"pirate_levels":"1;0;0;3;0","pirate_rarities":"2;0;0;5;0",)"
            R"("barrel":7,"black_mark":8,"key":9,"rum":10})");
}

TEST_F(AnalyticsContext, FreshInstall) {
  const std::string text = AnalyticsContextCreator::ShipContext();
  // With nothing stored the ship still reports level 1, while the other numbers fall back to 0.
  EXPECT_EQ(text, R"({"ship_level":1,"lighthouse_level":0,"shipyard_level":0,"barthel_level":0,)"
                  R"("academy_level":0,"health_level":0,"guns_level":0,"damage_level":0,)"
                  R"("cargo_level":0,"speed_level":0,"upgrades_count":0,"academy_buffs_count":0,)"
                  R"("hp":0,"dmg":0,"pirate_levels":"0;0;0;0;0","pirate_rarities":"0;0;0;0;0",)"
                  R"("barrel":0,"black_mark":0,"key":0,"rum":0})");
  EXPECT_EQ(nlohmann::json::parse(text).size(), 20u);
}

TEST_F(AnalyticsContext, LaterEquippedPirateOfAProfessionHoldsTheSlot) {
  Prefs().SetString("crew_member_list_data", R"([
    {"nameCrewsMember": "a", "level": 0, "rare": 0, "profession": 2, "isEquippedData": true},
    {"nameCrewsMember": "b", "level": 6, "rare": 3, "profession": 2, "isEquippedData": true},
    {"nameCrewsMember": "c", "level": 1, "rare": 1, "profession": 9, "isEquippedData": true}
  ])");
  // Both a and b have profession 2, so the later entry wins with level 6 + 1 = 7. Profession 9
  // lies outside the five slots and is dropped.
  EXPECT_EQ(AnalyticsContextCreator::JoinSlots(false), "0;0;7;0;0");
  // Passing true selects rarities instead of levels, here 3 + 1 = 4.
  EXPECT_EQ(AnalyticsContextCreator::JoinSlots(true), "0;0;4;0;0");
}

// The parsed roster is kept between reads: a changed or broken roster must not read as the old one.
TEST_F(AnalyticsContext, CrewFollowsTheStoredRosterAsItChanges) {
  Prefs().SetString("crew_member_list_data",
                    R"([{"level": 2, "rare": 1, "profession": 0, "isEquippedData": true}])");
  EXPECT_EQ(AnalyticsContextCreator::JoinSlots(false), "3;0;0;0;0");
  EXPECT_EQ(AnalyticsContextCreator::JoinSlots(false), "3;0;0;0;0");
  Prefs().SetString("crew_member_list_data",
                    R"([{"level": 4, "rare": 1, "profession": 1, "isEquippedData": true}])");
  // The new pirate fills the second slot with 4 + 1 = 5, and the first slot must fall back to 0.
  EXPECT_EQ(AnalyticsContextCreator::JoinSlots(false), "0;5;0;0;0");
  Prefs().SetString("crew_member_list_data", "[broken");
  // Capturing starts after the broken text is stored, so the single warning counted comes from the
  // read.
  engine::LogCapture log;
  EXPECT_EQ(AnalyticsContextCreator::JoinSlots(false), "0;0;0;0;0");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

// Here no good roster was read beforehand, so the zeros come from the failed parse alone.
TEST_F(AnalyticsContext, UnreadableStoredCrewReadsAsNoCrew) {
  Prefs().SetString("crew_member_list_data", "{broken");
  engine::LogCapture log;
  EXPECT_EQ(AnalyticsContextCreator::JoinSlots(false), "0;0;0;0;0");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace game
