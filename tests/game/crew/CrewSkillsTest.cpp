// The skill table's lookups and what the equipped crew writes into the ship.

#include <functional>

#include "game/crew/CrewSkillEffects.h"
#include "tests/game/crew/CrewFixture.h"

namespace game::testing {
namespace {

using CrewSkills = CrewFixture;

// A table where every profession has `levels` rows at each of five rarities; a row's values
// grow with the level, and each special skill's modifier is 10 * (rarity + 1) + its number.
CharacterSkillsConfigData Table(int levels = 10) {
  // Damage is rare + level and hp is 10 * (rare + 1) + level, so rarity 1 at level 9 gives damage
  // 10, hp 29 and regeneration 1.
  CharacterSkillsConfigData data;
  data.price = {10, 20, 30, 40, 50};
  // The two lists differ in length, five prices and eight rewards, so a clamp to the wrong list's
  // end would show: index 7 is past the prices but is the last reward.
  data.rumReward = {5, 6, 7, 8, 9, 10, 11, 12};
  std::vector<BaseSkills> table(5);
  for (int rare = 0; rare < 5; ++rare)
    for (int level = 0; level < levels; ++level)
      table[static_cast<size_t>(rare)].baseSkills.push_back(
          Skills{rare + level, 10 * (rare + 1) + level, 1});
  data.capitanSkills = data.navigatorSkills = data.cannoneerSkills = data.carpenterSkills =
      data.quartermasterSkills = table;
  for (int type = 0; type <= 22; ++type) {
    SpecialSkill skill;
    skill.specialSkillType = static_cast<SpecialSkillType>(type);
    // One entry per rarity, in order, because the lookup finds a modifier by rarity: SpeedBonus is
    // number 11, so rarity 4 reads 50 + 11 = 61.
    for (int rare = 0; rare < 5; ++rare)
      skill.skillData.push_back(SkillData{10 * (rare + 1) + type, 0, 0});
    data.specialSkills.push_back(skill);
  }
  return data;
}

// Builds one member of the stored roster as JSON text; callers join entries with commas inside
// square brackets. The id goes in unescaped, so it must hold no quote or backslash. No uid is
// written, so tests read it from the manager's items.
std::string Entry(std::string_view id, int rare, int profession, bool equipped, int level = 0) {
  return "{\"nameCrewsMember\": \"" + std::string(id) + "\", \"level\": " + std::to_string(level) +
         ", \"rare\": " + std::to_string(rare) + ", \"profession\": " + std::to_string(profession) +
         ", \"isEquippedData\": " + (equipped ? "true" : "false") + "}";
}

TEST_F(CrewSkills, LookupsClampPricesAndSayWhichLevelIsTheLast) {
  CharacterSkillsConfig& skills = UseSkills(Table(10));
  EXPECT_TRUE(skills.IsSkillLastLevel(2, 1, 9));
  EXPECT_FALSE(skills.IsSkillLastLevel(2, 1, 8));
  EXPECT_FALSE(skills.IsSkillLastLevel(7, 1, 9));  // no such profession
  EXPECT_FALSE(skills.IsSkillLastLevel(2, 5, 9));  // no such rarity
  EXPECT_TRUE(skills.IsSkillLastLevel(2, 1, 12));  // past the end (a shortened remote table)
  EXPECT_EQ(skills.GetPrice(7), 50);
  EXPECT_EQ(skills.GetPrice(0), 10);
  EXPECT_EQ(skills.GetRumReward(7), 12);
  EXPECT_EQ(skills.GetRumReward(100), 12);
  EXPECT_EQ(skills.GetCarpenterSkills(1, 9)->hp, 29);
  // Rows are not clamped as prices are: one level past the end gives null, so callers must check
  // before reading.
  EXPECT_EQ(skills.GetCarpenterSkills(1, 10), nullptr);
  EXPECT_EQ(skills.GetSkills(9, 0, 0), nullptr);
  EXPECT_EQ(skills.GetSpecialSkillModifier(SpecialSkillType::SpeedBonus, 4)->modifier, 61);
  EXPECT_EQ(skills.GetSpecialSkillModifier(SpecialSkillType::SpeedBonus, 5), nullptr);
}

TEST_F(CrewSkills, ARemoteSkillTableReplacesTheBuiltInOneWhole) {
  CharacterSkillsConfig& skills = UseSkills(Table(10));
  // The remote text holds a single price, so asking for index 4 falls back to 99 where the
  // built-in table gave 50. Carpenters, profession 3, are left with one rarity and one level,
  // which makes level 0 their last.
  skills.SetExternaSerializablelData(
      R"({"price": [99], "carpenterSkills": [{"baseSkills": [{"damage": 1, "hp": 2, "regeneration": 3}]}]})");
  EXPECT_EQ(skills.GetPrice(4), 99);
  EXPECT_TRUE(skills.IsSkillLastLevel(3, 0, 0));
  EXPECT_EQ(skills.GetCapitanSkill(0, 0), nullptr);  // absent from the remote text: empty
}

TEST_F(CrewSkills, SpecialSkillsFollowTheEquippedCrewAndResetWhenItLeaves) {
  UseSkills(Table());
  UseCharacters({Character("gunner", ProfessionType::Cannoneer,
                           {SpecialSkillType::CritChanceBonus, SpecialSkillType::ExtraCannonBall,
                            SpecialSkillType::ShootCooldown})});
  // The flag and the list are stored before MakeServices builds the manager. The values and counts
  // below hold only if the roster has no equipped members besides these entries.
  prefs().SetInt("IsCrewMembersDefaultAdded", 1);
  prefs().SetString("crew_member_list_data", "[" + Entry("gunner", 2, 2, true) + "]");
  CrewManager& crew = MakeServices();
  Frames(1);
  crew.Recalculate();
  // Rarity 2 starts at 30 and each skill adds its own number: 3, 8 and 10.
  EXPECT_FLOAT_EQ(shooting_->addedCritChance, 33.0f);
  EXPECT_FLOAT_EQ(shooting_->extraCannonChance, 38.0f);
  EXPECT_FLOAT_EQ(shooting_->shootCooldown, 40.0f);
  EXPECT_EQ(crew.ActiveSkills().size(), 3u);

  // No Recalculate follows, so unequipping has to clear the ship's values and the active list
  // itself. The base damage goes as well: a rarity-2 member at level 0 had added 2.
  crew.UnequipCrewMember(crew.Items().front().uid);
  EXPECT_FLOAT_EQ(shooting_->addedCritChance, 0.0f);
  EXPECT_FLOAT_EQ(shooting_->extraCannonChance, 0.0f);
  EXPECT_FLOAT_EQ(shooting_->shootCooldown, 0.0f);
  EXPECT_EQ(shooting_->addedDamage, 0);
  EXPECT_TRUE(crew.ActiveSkills().empty());
}

TEST_F(CrewSkills, EverySpecialSkillWritesItsShipValue) {
  struct Case {
    SpecialSkillType type;
    // Fetches the one ship value the skill writes, turned into a float so one comparison fits them
    // all. Evasion is kept as a fraction of one, so its reader multiplies by 100 to get back to
    // the modifier's scale.
    std::function<float(const CrewShip&)> read;
  };
  // Rarity 0: the modifier is 10 + the skill's number.
  const Case cases[] = {
      {SpecialSkillType::CritChanceBonus,
       [](const CrewShip& f) { return f.shooting->addedCritChance; }},
      {SpecialSkillType::ManoeuverBonus,
       [](const CrewShip& f) { return f.health->addedSpecialEvasionChance * 100.0f; }},
      {SpecialSkillType::KrakenDamage,
       [](const CrewShip& f) { return static_cast<float>(f.shooting->addedKrakenDamagePercent); }},
      {SpecialSkillType::HydraDamage,
       [](const CrewShip& f) { return static_cast<float>(f.shooting->addedHydraDamagePercent); }},
      {SpecialSkillType::GodzillaDamage,
       [](const CrewShip& f) {
         return static_cast<float>(f.shooting->addedGodzillaDamagePercent);
       }},
      {SpecialSkillType::ExtraCannonBall,
       [](const CrewShip& f) { return f.shooting->extraCannonChance; }},
      {SpecialSkillType::ShootCooldown,
       [](const CrewShip& f) { return f.shooting->shootCooldown; }},
      {SpecialSkillType::SpeedBonus,
       [](const CrewShip& f) { return static_cast<float>(f.movement->addedSpeed); }},
      {SpecialSkillType::ShootTurn,
       [](const CrewShip& f) { return static_cast<float>(f.shooting->addedTurnSpeed); }},
      {SpecialSkillType::CargoMultiplier,
       [](const CrewShip& f) { return static_cast<float>(f.farming->cargoMultiplier); }},
      {SpecialSkillType::Ergonomics,
       [](const CrewShip& f) { return static_cast<float>(f.farming->ergonomics); }},
      {SpecialSkillType::SearchBarrelMultiplier,
       [](const CrewShip& f) {
         return static_cast<float>(f.farming->bonusSearchBarrelMultiplier);
       }},
      {SpecialSkillType::Reinforcement,
       [](const CrewShip& f) { return static_cast<float>(f.health->addedReinforcement); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumToName(c.type)));
    // Each skill gets a fresh runtime before anything is stored, so a value left by the previous
    // case cannot pass for this one's.
    MakeRuntime();
    UseSkills(Table());
    UseCharacters({Character("one", ProfessionType::Captain, {c.type})});
    prefs().SetInt("IsCrewMembersDefaultAdded", 1);
    prefs().SetString("crew_member_list_data", "[" + Entry("one", 0, 0, true) + "]");
    CrewManager& crew = MakeServices();
    Frames(1);
    crew.Recalculate();
    EXPECT_FLOAT_EQ(c.read(CrewShip{shooting_, health_, movement_, farming_}),
                    10.0f + static_cast<float>(c.type));
    ASSERT_EQ(crew.ActiveSkills().size(), 1u);
    EXPECT_TRUE(crew.ActiveSkills()[0].filled);
  }
}

// Both members carry SpeedBonus, which fills a single field, so one value stands: neither the sum
// nor the larger of the two. The list is stored as slow, fast, but the manager puts the rarer
// member first, so slow comes later and its 31 replaces fast's 61.
TEST_F(CrewSkills, TheLaterMemberInRosterOrderDecidesASharedSkill) {
  UseSkills(Table());
  UseCharacters({Character("fast", ProfessionType::Navigator, {SpecialSkillType::SpeedBonus}),
                 Character("slow", ProfessionType::Captain, {SpecialSkillType::SpeedBonus})});
  prefs().SetInt("IsCrewMembersDefaultAdded", 1);
  prefs().SetString("crew_member_list_data",
                    "[" + Entry("slow", 1, 0, true) + "," + Entry("fast", 4, 1, true) + "]");
  CrewManager& crew = MakeServices();
  Frames(1);
  crew.Recalculate();
  EXPECT_EQ(crew.Items().front().nameCrewsMember, "fast");  // rarity 4 goes first
  EXPECT_EQ(movement_->addedSpeed, 20 + 11);                // the rarity-1 member's modifier
}

TEST_F(CrewSkills, CargoAndErgonomicsWidenTheShipyardHold) {
  CharacterSkillsConfigData table = Table();
  for (SpecialSkill& skill : table.specialSkills) {
    // Only the rarity-0 entry is changed, which is the one both members below use; round
    // percentages keep the hold sizes whole.
    if (skill.specialSkillType == SpecialSkillType::CargoMultiplier)
      skill.skillData[0].modifier = 20;
    if (skill.specialSkillType == SpecialSkillType::Ergonomics) skill.skillData[0].modifier = 10;
  }
  UseSkills(table);
  UseCharacters(
      {Character("cargo", ProfessionType::Quartermaster, {SpecialSkillType::CargoMultiplier}),
       Character("tidy", ProfessionType::Carpenter, {SpecialSkillType::Ergonomics})});
  prefs().SetInt("IsCrewMembersDefaultAdded", 1);
  prefs().SetString("crew_member_list_data",
                    "[" + Entry("cargo", 0, 4, true) + "," + Entry("tidy", 0, 3, true) + "]");
  CrewManager& crew = MakeServices();
  farming_->sizeFromShipyard = 50;
  Frames(1);
  crew.Recalculate();
  // Both percentages are taken from the shipyard's 50 and added: 50 + 10 + 5 = 65. Compounding
  // them would give 66.
  EXPECT_EQ(farming_->holdSize, 65);
  // With equal rarities the stored order stands, so the front member is cargo; its 20 percent goes
  // and the 5 from ergonomics remains.
  crew.UnequipCrewMember(crew.Items().front().uid);
  EXPECT_EQ(farming_->holdSize, 55);
}

TEST_F(CrewSkills, BaseSkillsOfEveryEquippedMemberAddUpOnTheShip) {
  UseSkills(Table());
  UseCharacters({Character("a", ProfessionType::Captain), Character("b", ProfessionType::Carpenter),
                 Character("c", ProfessionType::Navigator)});
  prefs().SetInt("IsCrewMembersDefaultAdded", 1);
  // Member c is stored but not equipped; counted by mistake, it would add 4 damage and 50 health.
  prefs().SetString("crew_member_list_data", "[" + Entry("a", 1, 0, true, 2) + "," +
                                                 Entry("b", 0, 3, true, 1) + "," +
                                                 Entry("c", 4, 1, false, 0) + "]");
  CrewManager& crew = MakeServices();
  health_->maxHealth = 100;
  Frames(1);
  crew.Recalculate();
  EXPECT_EQ(shooting_->addedDamage, (1 + 2) + (0 + 1));
  EXPECT_EQ(health_->addedHealth, (20 + 2) + (10 + 1));
  EXPECT_EQ(health_->addedRepair, 2);
  EXPECT_EQ(health_->GetCharacterHp(), 133);
}

}  // namespace
}  // namespace game::testing
