// The roster: the starting member, equipping, the roster order, collecting from chests, and
// loading a stored roster that is damaged or names characters the table does not know.

#include <nlohmann/json.hpp>

#include "tests/game/crew/CrewFixture.h"

namespace game::testing {
namespace {

using CrewRoster = CrewFixture;

// Builds one stored member as JSON text. The level comes before the rarity in the arguments, and
// the id is pasted in unescaped, so it must not hold quotes or backslashes. Numbers are not
// checked, which lets the damage test write a rarity of 9 or a level of -1.
std::string Entry(std::string_view id, int level, int rare, int profession, bool equipped) {
  return "{\"nameCrewsMember\": \"" + std::string(id) + "\", \"level\": " + std::to_string(level) +
         ", \"rare\": " + std::to_string(rare) + ", \"profession\": " + std::to_string(profession) +
         ", \"isEquippedData\": " + (equipped ? "true" : "false") + "}";
}

TEST_F(CrewRoster, FirstStartGivesOneEquippedCarpenterAndStoresIt) {
  CrewManager& crew = MakeServices();
  Frames(1);
  ASSERT_EQ(crew.Items().size(), 1u);
  const CellData& member = crew.Items().front();
  EXPECT_EQ(member.profession, ProfessionType::Carpenter);
  EXPECT_EQ(member.rare, 0);
  EXPECT_EQ(member.level, 0);
  EXPECT_TRUE(member.isEquippedData);
  // Addresses are compared, so the slot must point at the roster's own element and not at a copy.
  // Slots are indexed by the profession's number, and the carpenter is 3.
  EXPECT_EQ(crew.SlotMember(3), &member);
  EXPECT_EQ(prefs().GetInt("IsCrewMembersDefaultAdded"), 1);

  const nlohmann::json stored = nlohmann::json::parse(StoredRoster());
  ASSERT_TRUE(stored.is_array());
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]["nameCrewsMember"], member.nameCrewsMember);
  EXPECT_EQ(stored[0]["profession"], 3);
  EXPECT_EQ(stored[0]["isEquippedData"], true);
  // Indented, members in the stored order.
  EXPECT_NE(StoredRoster().find("[\n  {\n    \"nameCrewsMember\""), std::string::npos);
  // The raw text is searched because nlohmann::json sorts object keys by default when it parses,
  // so the parsed value could not prove the stored order.
  EXPECT_LT(StoredRoster().find("\"level\""), StoredRoster().find("\"rare\""));

  ASSERT_EQ(kit().Events("pirate_get").size(), 1u);
  EXPECT_NE(kit().Events("pirate_get")[0].args[4].find("\"cause\":\"default\""), std::string::npos);
  EXPECT_EQ(kit().Events("pirate_equipped").size(), 1u);
}

TEST_F(CrewRoster, TheStartingMemberIsGivenOncePerInstallation) {
  // The flag is set beside an empty stored roster, so a gift decided by the roster's size alone
  // would wrongly appear here.
  prefs().SetInt("IsCrewMembersDefaultAdded", 1);
  prefs().SetString("crew_member_list_data", "[]");
  CrewManager& crew = MakeServices();
  Frames(1);
  EXPECT_TRUE(crew.Items().empty());  // the flag holds even when the roster is empty
}

TEST_F(CrewRoster, WithoutACarpenterInTheTableNoGiftIsGivenAndTheFlagStaysUnset) {
  UseCharacters({Character("cap", ProfessionType::Captain)});
  CrewManager& crew = MakeServices();
  Frames(1);
  EXPECT_TRUE(crew.Items().empty());
  // The flag may only be set together with a real gift, so an attempt that found no carpenter
  // still reads 0.
  EXPECT_EQ(prefs().GetInt("IsCrewMembersDefaultAdded"), 0);
  EXPECT_TRUE(HasWarning("no carpenter"));
}

TEST_F(CrewRoster, EquippingASecondCarpenterUnequipsTheFirst) {
  UseCharacters(
      {Character("tar", ProfessionType::Carpenter), Character("nails", ProfessionType::Carpenter)});
  CrewManager& crew = MakeServices();
  Frames(1);
  // Members are remembered by uid and looked up again later, because collecting inserts into the
  // roster and the order can change.
  const int first = crew.Items().front().uid;
  // The second carpenter gets rarity 1 while the gift has 0. Reports count rarity from one, so the
  // unequip event below must say 1 and the equip event 2.
  const int second = crew.CollectCrewMember(*crew.Characters().GetCharacter("nails"), 1, 0, "test");
  int recalculations = 0;
  engine::Subscription counter(CrewManager::OnRecalculated, [&] { ++recalculations; });
  // Drops the reports caused by the gift and by collecting, so the counts below belong to the swap
  // alone.
  kit().ClearCalls();

  crew.EquipMember(second);

  // A single EquipMember call on an occupied slot is expected to raise the event twice, next to
  // one unequip and one equip report.
  EXPECT_EQ(recalculations, 2);
  EXPECT_FALSE(crew.FindMember(first)->isEquippedData);
  EXPECT_TRUE(crew.FindMember(second)->isEquippedData);
  EXPECT_EQ(crew.SlotMember(3)->uid, second);
  ASSERT_EQ(kit().Events("pirate_unequipped").size(), 1u);
  ASSERT_EQ(kit().Events("pirate_equipped").size(), 1u);
  EXPECT_NE(kit().Events("pirate_unequipped")[0].args[4].find("\"rarity\":1"), std::string::npos);
  EXPECT_NE(kit().Events("pirate_equipped")[0].args[4].find("\"rarity\":2"), std::string::npos);
  EXPECT_NE(StoredRoster().find("\"nails\""), std::string::npos);
}

TEST_F(CrewRoster, ANewMemberGoesBeforeEqualsAndAfterBetterOnes) {
  UseCharacters({Character("a", ProfessionType::Captain), Character("b", ProfessionType::Navigator),
                 Character("c", ProfessionType::Cannoneer),
                 Character("d", ProfessionType::Quartermaster),
                 Character("new", ProfessionType::Captain)});
  prefs().SetInt("IsCrewMembersDefaultAdded", 1);
  // Stored out of order on purpose as d (rarity 1), b (rarity 3, level 5), a (rarity 4) and c
  // (rarity 3, level 0). Loading must turn this into a, b, c, d.
  prefs().SetString("crew_member_list_data",
                    "[" + Entry("d", 0, 1, 4, false) + "," + Entry("b", 5, 3, 1, false) + "," +
                        Entry("a", 0, 4, 0, false) + "," + Entry("c", 0, 3, 2, false) + "]");
  CrewManager& crew = MakeServices();
  Frames(1);
  // Sorted on load: rarity first, then level.
  std::vector<std::string> order;
  for (const CellData& e : crew.Items()) order.push_back(e.nameCrewsMember);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));

  // With rarity 3 and level 0 the new member ties with c and goes in front of it, but stays behind
  // b, which has the same rarity at level 5.
  crew.CollectCrewMember(*crew.Characters().GetCharacter("new"), 3, 0, "test");
  order.clear();
  for (const CellData& e : crew.Items()) order.push_back(e.nameCrewsMember);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "new", "c", "d"}));
}

TEST_F(CrewRoster, TenChestsCollectTenMembersInDrawOrderSavingEachTime) {
  CrewManager& crew = MakeServices();
  Frames(1);
  int saves = 0;
  std::string lastText = StoredRoster();
  kit().ClearCalls();
  // A call counts only if the stored text has changed since the last one, so each new member must
  // already be saved when the event is raised. One save after all ten draws would give 1, not 10.
  engine::Subscription changed(CrewManager::OnCrewChanged, [&] {
    if (StoredRoster() != lastText) ++saves;
    lastText = StoredRoster();
  });

  const auto drawn = crew.AddCrewMembersFromChest(10, BankChestType::SuperChest, Currency::Crystal);

  ASSERT_EQ(drawn.size(), 10u);
  // Ten drawn members plus the starting carpenter.
  EXPECT_EQ(crew.Items().size(), 11u);
  EXPECT_EQ(saves, 10);
  const auto reports = kit().Events("pirate_get");
  ASSERT_EQ(reports.size(), 10u);
  for (size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    const nlohmann::json pirate = nlohmann::json::parse(reports[i].args[4]);
    EXPECT_EQ(pirate["id"], drawn[i].first);
    // The draw counts rarity from zero and the report from one.
    EXPECT_EQ(pirate["rarity"], drawn[i].second + 1);
    EXPECT_EQ(pirate["cause"], "super_chest:crystal");
    EXPECT_GE(drawn[i].second, 1);  // the golden chest never gives grey pirates
  }
}

TEST_F(CrewRoster, UnequippedCountIsRosterMinusFilledSlots) {
  std::vector<CharacterData> rows;
  for (int p = 0; p < 5; ++p)
    rows.push_back(Character("p" + std::to_string(p), static_cast<ProfessionType>(p)));
  UseCharacters(rows);
  prefs().SetInt("IsCrewMembersDefaultAdded", 1);
  std::string text = "[";
  // Members 0 to 7 get the professions 0, 1, 2, 3, 4, 0, 1, 2, and only the first three are
  // equipped. That leaves 8 - 3 = 5 unequipped, with no two equipped members sharing a slot.
  for (int i = 0; i < 8; ++i) {
    const int profession = i % 5;
    const bool equipped = i < 3;  // professions 0, 1, 2
    text += (i ? "," : "") + Entry("p" + std::to_string(profession), 0, 0, profession, equipped);
  }
  prefs().SetString("crew_member_list_data", text + "]");
  CrewManager& crew = MakeServices();
  Frames(1);
  EXPECT_EQ(crew.Items().size(), 8u);
  EXPECT_EQ(crew.GetUnequippedCount(), 5);
  // Loading equips without changing a flag: no reports.
  EXPECT_TRUE(kit().Events("pirate_equipped").empty());
}

TEST_F(CrewRoster, ADamagedStoredRosterLoadsWhatItCanWithAWarning) {
  struct Case {
    const char* label;
    std::string text;
    size_t loaded;
    const char* warning;
    bool keptAside;  // the unreadable text is kept under the backup key
  };
  // In the mixed case two of eight entries load, the first and the last. The others are a bare
  // number, an entry without a name, a level given as text, a rarity of 9, a profession of 12 and
  // a level of -1. An unknown character differs from these: its entry is well formed, so it is
  // loaded with a warning and no backup is made.
  const Case cases[] = {
      {"not JSON", "{[oops", 0, "not a JSON array", true},
      {"not an array", R"({"nameCrewsMember": "redbeard"})", 0, "not a JSON array", true},
      {"bad entries among good ones",
       "[" + Entry("redbeard", 2, 1, 0, true) + R"(, 7, {"level": 1}, )" +
           R"({"nameCrewsMember": "tar_tom", "level": "one", "rare": 0, "profession": 3},)" +
           Entry("tar_tom", 0, 9, 3, false) + "," + Entry("tar_tom", 0, 0, 12, false) + "," +
           Entry("tar_tom", -1, 0, 3, false) + "," + Entry("tar_tom", 1, 0, 3, false) + "]",
       2, "is not a well-formed member", true},
      {"an unknown character", "[" + Entry("ghost_of_nobody", 0, 2, 2, true) + "]", 1,
       "names no known character", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MakeRuntime({{"crew_member_list_data", c.text}});
    // Without the flag the starting gift could join the roster and spoil the expected counts.
    prefs().SetInt("IsCrewMembersDefaultAdded", 1);
    // The list belongs to the fixture and outlives MakeRuntime, so a warning from an earlier case
    // could otherwise satisfy this one.
    warnings_.clear();
    CrewManager& crew = MakeServices();
    Frames(2);
    EXPECT_EQ(crew.Items().size(), c.loaded);
    EXPECT_TRUE(HasWarning(c.warning));
    EXPECT_EQ(prefs().GetString("crew_member_list_data_unreadable"), c.keptAside ? c.text : "");
    crew.Recalculate();  // nothing the load kept may break the bonuses
  }
}

TEST_F(CrewRoster, AnUnknownCharacterKeepsItsSlotAndBaseSkillsButNoSpecialSkills) {
  prefs().SetInt("IsCrewMembersDefaultAdded", 1);
  prefs().SetString("crew_member_list_data", "[" + Entry("ghost", 0, 0, 2, true) + "]");
  CrewManager& crew = MakeServices();
  Frames(1);
  crew.Recalculate();
  EXPECT_EQ(crew.SlotMember(2)->nameCrewsMember, "ghost");
  EXPECT_GT(shooting_->addedDamage, 0);  // the cannoneer table's rarity-0 row
  EXPECT_TRUE(crew.ActiveSkills().empty());
  EXPECT_EQ(crew.GetIcon("ghost"), CrewManager::kUnknownPortrait);
  // Saving writes the roster from memory, so finding the name afterwards shows that the load kept
  // it, not just that the seeded text was left alone.
  crew.SaveData();
  EXPECT_NE(StoredRoster().find("\"ghost\""), std::string::npos);  // nothing lost
}

TEST_F(CrewRoster, TheCrewAndItsBonusesSurviveARestart) {
  // A pointer, because the restart destroys this manager and the variable is then aimed at the new
  // one.
  CrewManager* crew = &MakeServices();
  Frames(1);
  crew->AddCrewMembersFromChest(3, BankChestType::Chest, Currency::Key);
  const int uid = crew->Items().back().uid;
  crew->EquipMember(uid);
  crew->Recalculate();
  // The bonuses are copied as numbers, since MakeServices builds a new ship and points shooting_
  // and health_ at its components.
  const int damage = shooting_->addedDamage;
  const int health = health_->addedHealth;
  const std::string roster = StoredRoster();

  MakeRuntime({{"crew_member_list_data", roster}});
  // Only the roster text was carried over, so the flag must be set again to keep a second gift
  // from making five members out of four.
  prefs().SetInt("IsCrewMembersDefaultAdded", 1);
  crew = &MakeServices();
  Frames(1);
  crew->Recalculate();
  EXPECT_EQ(crew->Items().size(), 4u);
  // The text must match exactly, so neither the order nor the equipped flags may shift in a load.
  EXPECT_EQ(StoredRoster(), roster);
  EXPECT_EQ(shooting_->addedDamage, damage);
  EXPECT_EQ(health_->addedHealth, health);
}

}  // namespace
}  // namespace game::testing
