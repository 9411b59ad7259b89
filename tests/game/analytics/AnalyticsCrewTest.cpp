/*
 * Checks the JSON objects and events that report pirates, crew slots and opened chests. The object
 * builders are compared as exact text, while the event tests send through the installed kit and
 * look up the last recorded call by event name. In those calls the arguments run from event name
 * and tag through two numbers to an object text and the ship context.
 */
#include "game/analytics/AnalyticsCrew.h"

#include <nlohmann/json.hpp>

#include "game/analytics/AnalyticsBank.h"
#include "game/analytics/AnalyticsContextCreator.h"
#include "tests/game/analytics/AnalyticsFixture.h"

namespace game {
namespace {

using AnalyticsCrewReports = AnalyticsFixture;

TEST_F(AnalyticsCrewReports, PirateObjectHasCauseOnlyWhenGiven) {
  // The fields after the id are profession, level and rarity, the last two counted from zero.
  // Profession 3 gives the carpenter class and rarity 0 is reported as 1.
  const AnalyticsPirate pirate{"carp_01", 3, 0, 0};
  EXPECT_EQ(AnalyticsCrew::PirateObject(pirate, "default"),
            R"({"id":"carp_01","class":"carpenter","rarity":1,"cause":"default"})");
  // An empty cause leaves the key out altogether instead of writing an empty value.
  EXPECT_EQ(AnalyticsCrew::PirateObject(pirate, ""),
            R"({"id":"carp_01","class":"carpenter","rarity":1})");
  const AnalyticsPirate quartermaster{"q", 4, 0, 4};
  EXPECT_EQ(AnalyticsCrew::PirateObject(quartermaster, ""),
            R"({"id":"q","class":"quartermaster","rarity":5})");
}

TEST_F(AnalyticsCrewReports, PirateEventCarriesTagLevelObjectAndContext) {
  // Scene 1 and mission index 2 together produce the tag bone_island_03_, so both must be in place
  // before the event is sent.
  LoadScene(1);
  Prefs().SetInt("current_mission1", 2);
  AnalyticsCrew::SendEventPirate("pirate_get", AnalyticsPirate{"capt_07", 0, 4, 2}, "chest:key");
  const VorlaneCall* call = kit_.LastEvent("pirate_get");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->op, "trackTagEvent");
  // Stops the test before the indexing below could run past the end of the arguments.
  ASSERT_EQ(call->args.size(), 6u);
  EXPECT_EQ(call->args[1], "bone_island_03_");
  // The stored level 4 is sent as 5, and rarity 2 appears as 3 in the object.
  EXPECT_EQ(call->args[2], "5");
  EXPECT_EQ(call->args[3], "0");
  EXPECT_EQ(call->args[4], R"({"id":"capt_07","class":"captain","rarity":3,"cause":"chest:key"})");
  EXPECT_EQ(call->args[5], AnalyticsContextCreator::ShipContext());
}

TEST_F(AnalyticsCrewReports, QuotesInNamesAreEscaped) {
  // The name holds quotes and a backslash, which would end or corrupt the JSON string if copied in
  // raw. Parsing the object must give back the same characters.
  const AnalyticsPirate pirate{"Jack \"Red\" \\o/", 1, 0, 0};
  const std::string object = AnalyticsCrew::PirateObject(pirate, "a\"b");
  const nlohmann::json parsed = nlohmann::json::parse(object);  // throws on corrupt JSON
  EXPECT_EQ(parsed["id"], "Jack \"Red\" \\o/");
  EXPECT_EQ(parsed["cause"], "a\"b");

  // Names from the stored roster take another path, through SlotsObject, and need the same
  // escaping.
  Prefs().SetString("crew_member_list_data",
                    R"([{"nameCrewsMember": "Bo \"Eye\"", "level": 1, "rare": 2,)"
                    R"( "profession": 0, "isEquippedData": true}])");
  const nlohmann::json slots = nlohmann::json::parse(AnalyticsCrew::SlotsObject());
  EXPECT_EQ(slots["Slot_1"]["id"], "Bo \"Eye\"");
}

TEST_F(AnalyticsCrewReports, CrewStateListsEverySlotAndCountsTheUnequipped) {
  StoreGameInProgress();
  // The slot number is the profession plus one, whatever the roster order: the carpenter is stored
  // first but lands in Slot_4. The navigator is not equipped, so Slot_2 stays an empty object.
  EXPECT_EQ(AnalyticsCrew::SlotsObject(),
            R"({"Slot_1":{"id":"capt_07","class":"captain","rarity":2,"level":1},)"
            R"("Slot_2":{},"Slot_3":{},)"
            R"("Slot_4":{"id":"carp_01","class":"carpenter","rarity":5,"level":3},)"
            R"("Slot_5":{}})");
  AnalyticsCrew::SendEventCrewState();
  const VorlaneCall* call = kit_.LastEvent("crew_state");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->args[2], "1");  // three owned, two equipped
  EXPECT_EQ(call->args[3], "0");
  EXPECT_EQ(call->args[4], AnalyticsCrew::SlotsObject());
}

TEST_F(AnalyticsCrewReports, Causes) {
  EXPECT_EQ(AnalyticsCrew::GenerateCause("Chest", Currency::Key), "chest:key");
  // The source name is turned into snake case before the currency is appended.
  EXPECT_EQ(AnalyticsCrew::GenerateCause("SuperChest", Currency::Crystal), "super_chest:crystal");
}

TEST_F(AnalyticsCrewReports, ChestOpenedListsTheRewardsInOneText) {
  const std::vector<AnalyticsBank::Reward> rewards = {{"id1", 0}, {"id2", 2}};
  // Each reward becomes id:number with the number raised by one, so 0 and 2 read as 1 and 3.
  EXPECT_EQ(AnalyticsBank::ChestObject("SuperChest", Currency::Crystal, rewards),
            R"({"type":"super_chest","currency":"crystal","rewards":"id1:1,id2:3"})");
  // Without rewards the key stays, holding an empty text.
  EXPECT_EQ(AnalyticsBank::ChestObject("Chest", Currency::Key, {}),
            R"({"type":"chest","currency":"key","rewards":""})");

  AnalyticsBank::SendEventChestOpened("Chest", Currency::Key, 25, rewards);
  const VorlaneCall* call = kit_.LastEvent("chest_opened");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->args[2], "25");
  EXPECT_EQ(call->args[4], R"({"type":"chest","currency":"key","rewards":"id1:1,id2:3"})");
}

}  // namespace
}  // namespace game
