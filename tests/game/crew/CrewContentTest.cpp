// The shipped crew content is complete: every pirate has a name, a portrait and a profession,
// every skill it brings has a strength at every rarity, a name, a description and an icon, every
// profession has levels at every rarity, and both bank chests can be opened.

#include <set>

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"
#include "game/crew/IconRareConfig.h"
#include "game/crew/SpecialSkillsConfig.h"
#include "game/publisher/LocalizationTable.h"
#include "tests/game/crew/CrewFixture.h"

namespace game::testing {
namespace {

using CrewContent = CrewFixture;

// A name is split at its first slash: "crew/portrait_unknown" asks the atlas "crew" for
// "portrait_unknown", while a name without a slash is looked up in the "ui" atlas. A second slash
// would stay in the sprite's name.
bool SpriteExists(engine::UiSystem& ui, const std::string& name) {
  const size_t slash = name.find('/');
  if (slash == std::string::npos) return ui.Atlas("ui").Contains(name);
  return ui.Atlas(name.substr(0, slash)).Contains(name.substr(slash + 1));
}

TEST_F(CrewContent, EveryPirateAndSkillIsComplete) {
  CrewManager& crew = MakeServices();
  engine::UiSystem& ui = rt().Service<engine::UiSystem>();
  LocalizationTable english;
  english.Load(rt().GetAssets(), "en");
  const CharactersConfig& characters = crew.Characters();
  const CharacterSkillsConfig& skills = crew.Skills();

  // The row loop below would pass on an empty table without checking anything, so a short table
  // ends the test here.
  ASSERT_GE(characters.Characters().size(), 10u);
  std::set<int> professions;
  for (const CharacterData& row : characters.Characters()) {
    SCOPED_TRACE(row.id);
    // The set keeps distinct values only, so the size check after the loop holds when five
    // different professions occur among the rows, however many pirates share one.
    professions.insert(static_cast<int>(row.profession));
    EXPECT_TRUE(english.Has("character_name_" + row.id));
    EXPECT_TRUE(SpriteExists(ui, row.iconName)) << row.iconName;
    EXPECT_FALSE(row.specialSkills.empty());
    for (SpecialSkillType type : row.specialSkills) {
      SCOPED_TRACE(std::string(engine::EnumToName(type)));
      for (int rare = 0; rare < 5; ++rare)
        EXPECT_NE(skills.GetSpecialSkillModifier(type, rare), nullptr) << rare;
      EXPECT_TRUE(english.Has(SpecialSkillsConfig::NameKey(type)));
      EXPECT_TRUE(english.Has(SpecialSkillsConfig::DescriptionKey(type)));
      const SpecialSkillData* look = crew.SpecialSkills().GetSpecialSkill(type);
      // This must be an assertion that stops the test, because the next line reads through the
      // pointer.
      ASSERT_NE(look, nullptr);
      EXPECT_TRUE(SpriteExists(ui, look->icon)) << look->icon;
    }
  }
  EXPECT_EQ(professions.size(), 5u);

  for (int profession = 0; profession < 5; ++profession) {
    SCOPED_TRACE(profession);
    EXPECT_TRUE(
        english.Has("crew_popup_profession_" +
                    IconRareConfig::ProfessionKeyName(static_cast<ProfessionType>(profession))));
    EXPECT_TRUE(
        SpriteExists(ui, IconRareConfig::ProfessionIcon(static_cast<ProfessionType>(profession))));
    for (int rare = 0; rare < 5; ++rare) {
      ASSERT_NE(skills.GetSkills(profession, rare, 0), nullptr) << rare;
      // Every level but the last has a price, and a level up never lowers a value.
      int level = 0;
      // Climbs from level 0 until the table calls a level its last, so a level that is not the
      // last must have a row after it.
      while (!skills.IsSkillLastLevel(profession, rare, level)) {
        const Skills* now = skills.GetSkills(profession, rare, level);
        const Skills* next = skills.GetSkills(profession, rare, level + 1);
        ASSERT_NE(next, nullptr);
        // The three stats are compared as one sum, which must grow by at least one point per
        // level: 11 to 12 passes, 11 to 11 fails.
        EXPECT_GE(next->damage + next->hp + next->regeneration,
                  now->damage + now->hp + now->regeneration + 1);
        // The price depends on the level alone, so all professions and rarities share one price
        // list.
        EXPECT_GT(skills.GetPrice(level), 0);
        ++level;
      }
    }
  }
  for (BankChestType type : {BankChestType::Chest, BankChestType::SuperChest})
    EXPECT_TRUE(crew.BankChests().CanDraw(type, characters)) << engine::EnumToName(type);
  EXPECT_GT(skills.GetRumReward(0), 0);
}

TEST_F(CrewContent, ARemoteCharacterTableTakesOverAndABrokenOneIsRefused) {
  MakeServices();
  CharactersConfig& table = *TableLoader::Load<CharactersConfig>("characters_config");
  table.SetExternaSerializablelData(R"({"characters": [{"id": "x", "profession": 4}]})");
  ASSERT_TRUE(table.isExternalDataSerialized());
  ASSERT_EQ(table.Characters().size(), 1u);
  EXPECT_EQ(table.GetCharacter("x")->profession, ProfessionType::Quartermaster);
  // A character of the shipped table is gone, which shows that the remote rows replace the table
  // and are not merged into it.
  EXPECT_EQ(table.GetCharacter("redbeard"), nullptr);

  // The first half has already changed its table, so the refusal is tried on a table loaded in a
  // fresh runtime.
  MakeRuntime();
  MakeServices();
  CharactersConfig& other = *TableLoader::Load<CharactersConfig>("characters_config");
  // This is valid JSON, but "characters" is a number where a list belongs. The table must report
  // the refusal and keep the rows it had.
  other.SetExternaSerializablelData(R"({"characters": 7})");
  EXPECT_FALSE(other.isExternalDataSerialized());
  EXPECT_NE(other.GetCharacter("redbeard"), nullptr);
}

}  // namespace
}  // namespace game::testing
