/*
 * Tests the content checker by breaking content on purpose and reading its report. The fixture
 * gives a test its own copy of the assets; a table of faults edits that copy, one CheckContent run
 * examines it, and the report is compared both ways: each expected fragment must appear, and each
 * line must belong to a known fault. The second test leaves the assets as they are and passes an
 * edited remote configuration beside them.
 */
#include "tools/contentcheck/ContentCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace contentcheck {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ReadJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The empty braces build the end-of-stream iterator. Malformed JSON throws here, which fails the
  // calling test.
  return json::parse(std::string{std::istreambuf_iterator<char>(in), {}});
}

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The whole file is parsed, edited and written back, so its layout changes along with the edited
// value.
void EditJson(const fs::path& file, const std::function<void(json&)>& edit) {
  json root = ReadJson(file);
  edit(root);
  WriteText(file, root.dump(1));
}

/// A designer's copy of assets/ in a temp folder, removed afterwards.
class ContentCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder. The
    // folder is cleared first in case an earlier run with the same id left one behind.
    dir_ = fs::temp_directory_path() / ("seven-check-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::copy(SEVEN_ASSETS_DIR, dir_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

bool Mentions(const std::vector<std::string>& lines, const std::string& fragment) {
  for (const std::string& line : lines)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

TEST_F(ContentCopy, EveryFaultOfABrokenCopyIsNamedWithItsFileAndField) {
  // `make` breaks the copy whose root it is given, `reported` lists what the checker must then
  // say, and `what` only labels a failure.
  struct Fault {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::vector<std::string> reported;  // every fragment must be in one line of the report
  };
  // All faults go into one copy and are checked in one run. A new one must therefore not overwrite
  // or hide another, and its fragments must cover every line it causes, or the final loop reports
  // that line as unexpected.
  const std::vector<Fault> faults = {
      {"an object reference and a text key that lead nowhere",
       [](const fs::path& a) {
         // One added object carries two faults, one per component: a `base` id that no object has
         // and a key without English text.
         EditJson(a / "scenes/tutorial_island.json", [](json& scene) {
           scene["objects"].push_back(json::parse(R"({"id": 99999, "name": "Stray", "components": [
               {"type": "TutorialShootingPoint", "base": 123456},
               {"type": "LocalizedLabel", "key": "no_such_text"}]})"));
         });
       },
       {"scenes/tutorial_island.json: objects[",
        "(TutorialShootingPoint): base: no object with id 123456",
        "Stray (LocalizedLabel): key: \"no_such_text\": no English text"}},
      {"a text the content uses is deleted",
       [](const fs::path& a) {
         EditJson(a / "localization/en.buildings.json",
                  [](json& texts) { texts.erase("market_popup_trade"); });
       },
       {"(LocalizedLabel): key: \"market_popup_trade\": no English text"}},
      {"a price falls from one level to the next",
       [](const fs::path& a) {
         // Only the entry at index 2 is lowered. The expected message compares it with the entry
         // before it, whose price is 75.
         EditJson(a / "tables/brothel_config.json",
                  [](json& table) { table["capacityByLevel"][2]["capacityUpgradePrice"] = 10; });
       },
       {"tables/brothel_config.json: capacityByLevel[2].capacityUpgradePrice: the price falls "
        "from 75 to 10"}},
      {"a misspelt table member and a table the game does not have",
       [](const fs::path& a) {
         EditJson(a / "tables/market_config.json", [](json& table) { table["barelPrice"] = 3; });
         // The stray table is valid JSON, so its unknown name is what gets reported.
         WriteText(a / "tables/stray_config.json", "{}");
       },
       {"tables/market_config.json: barelPrice: unknown field",
        "tables/stray_config.json: no table of the game has this name"}},
      {"a table value of the wrong kind",
       [](const fs::path& a) {
         EditJson(a / "tables/ship_progress_config.json",
                  [](json& table) { table["damageByLevel"][1]["Price"] = "cheap"; });
       },
       {"tables/ship_progress_config.json", "damageByLevel[1].Price"}},
      {"a kill mission for a monster the island never spawns",
       [](const fs::path& a) {
         // The mission's whole condition is replaced, so nothing of the old one affects the
         // report.
         EditJson(a / "tables/missions_tutorial_island.json", [](json& table) {
           table["missions"][1]["condition"] = json::parse(
               R"({"$type": "MissionConditionKill", "target": 1, "enemyType": "Hydra"})");
         });
       },
       {"tables/missions_tutorial_island.json: missions[1].condition.enemyType: no spawn point "
        "on tutorial_island has a Hydra"}},
      {"two spawn points of two islands with one timer id, and one with none",
       [](const fs::path& a) {
         // Index 1 of `children` is the SpawnPoints node. Its second point takes 42001, an id
         // already used by a point of the ice world, which makes the clash span two islands. Its
         // third point gets 0, which the checker reports as having no id of its own.
         EditJson(a / "templates/enemies/bone_island_spawns.json", [](json& tmpl) {
           json& points = tmpl["children"][1]["children"];
           points[1]["components"][0]["spawnPointId"] = 42001;
           points[2]["components"][0]["spawnPointId"] = 0;
         });
       },
       {"timer id 42001 is shared by 2 places: scenes/bone_island.json: ",
        "scenes/ice_world.json: Combat/SpawnPoints/Merchant (TypeEnemies): spawnPointId",
        "templates/enemies/bone_island_spawns.json: ",
        "spawnPointId: a spawn point inside a template needs its own id"}},
      {"a mission icon the atlas lacks",
       [](const fs::path& a) {
         // The table holds the bare icon name; the report shows it with the "ui/" prefix under
         // which the sprite is looked up.
         EditJson(a / "tables/missions_bone_island.json", [](json& table) {
           table["missions"][1]["condition"]["iconName"] = "mission_bild";
         });
       },
       {"tables/missions_bone_island.json: missions[1].condition.iconName: \"ui/mission_bild\": no "
        "such sprite in sprites/"}},
      {"a sound the book lacks",
       [](const fs::path& a) {
         // This fault replaces a piece of the raw text, so the rest of the file stays as it was.
         // The stream is closed before the same file is written again.
         const fs::path hud = a / "templates/ui/hud_canvas.json";
         std::ifstream in(hud, std::ios::binary);
         std::string text{std::istreambuf_iterator<char>(in), {}};
         in.close();
         const std::string clip = "\"clip\": \"sea_ambience\"";
         // Inside a lambda, a failed ASSERT leaves only the lambda. The test goes on and then also
         // fails for want of the expected line.
         ASSERT_NE(text.find(clip), std::string::npos);
         text.replace(text.find(clip), clip.size(), "\"clip\": \"sea_ambiance\"");
         WriteText(hud, text);
       },
       {"templates/ui/hud_canvas.json: HUD/GameSounds (AudioSource): clip: \"sea_ambiance\": no "
        "such sound in audio/sounds.json"}},
  };
  // The fleet templates hold their spawn points under SpawnPoints, each led by its TypeEnemies.
  const json fleet = ReadJson(dir_ / "templates/enemies/bone_island_spawns.json");
  // The spawn point fault relies on fixed indices and on 42001 being in use by the ice world.
  // These checks stop the test before any edit if the templates no longer have that shape.
  ASSERT_EQ(fleet["children"][1]["name"], "SpawnPoints");
  ASSERT_EQ(fleet["children"][1]["children"][2]["components"][0]["type"], "TypeEnemies");
  ASSERT_EQ(
      ReadJson(dir_ / "templates/enemies/ice_world_spawns.json")["children"][1]["children"][0]
                                                                ["components"][0]["spawnPointId"],
      42001);

  for (const Fault& fault : faults) fault.make(dir_);
  // The null option means that no remote configuration is checked, only the copied folder.
  const std::vector<std::string> problems = CheckContent(CheckOptions{dir_, std::nullopt});

  for (const Fault& fault : faults)
    for (const std::string& fragment : fault.reported)
      EXPECT_TRUE(Mentions(problems, fragment))
          << fault.what << ": no line says \"" << fragment << "\"" << Joined(problems);
  // Nothing else is blamed: every line belongs to one of the faults made.
  for (const std::string& line : problems) {
    bool known = false;
    for (const Fault& fault : faults)
      for (const std::string& fragment : fault.reported)
        known = known || line.find(fragment) != std::string::npos;
    // Any further line about the stray table is accepted as well, since that file exists only
    // because of a fault made here.
    known = known || line.find("stray_config") != std::string::npos;
    EXPECT_TRUE(known) << "unexpected: " << line;
  }
}

// The shipped files are only read: the changes are made to JSON values in memory, and just the
// remote configuration is written, to a temporary file.
TEST(ContentCheck, ARemoteConfigurationIsCheckedWithTheTablesItCarries) {
  const fs::path assets = SEVEN_ASSETS_DIR;
  json missions = ReadJson(assets / "tables/missions_bone_island.json");
  missions["missions"][0]["condition"]["enemyType"] = "Hydra";
  json remote = ReadJson(assets / "config/remote_config.json");
  // The remote configuration carries a table as a string holding JSON, hence dump(). The checker
  // has to parse that string again to find the Hydra inside it.
  remote["MissionsIsland_1"] = missions.dump();
  // Two more faults of different kinds: a table string that does not parse, and a field name the
  // configuration does not know.
  remote["islandConfigData"] = "{not json";
  remote["rumOfferMaxValu"] = 3;
  const fs::path file =
      fs::temp_directory_path() / ("seven-check-remote-" + std::to_string(::getpid()) + ".json");
  WriteText(file, remote.dump());

  const std::vector<std::string> problems = CheckContent(CheckOptions{assets, file});
  // The file is removed before the checks. `file` is only a path, so its name can still be used
  // for the expected messages.
  fs::remove(file);
  const std::string name = file.filename().string();
  for (const std::string& fragment :
       {name + ": MissionsIsland_1: missions[0].condition.enemyType: no spawn point on "
               "bone_island has a Hydra",
        name + ": islandConfigData: not JSON", name + ": rumOfferMaxValu: unknown field"})
    EXPECT_TRUE(Mentions(problems, fragment)) << fragment << Joined(problems);
  // Exactly one line per fault. This also means that the shipped assets must produce no problem of
  // their own, or the count would be higher.
  EXPECT_EQ(problems.size(), 3u) << Joined(problems);
}

}  // namespace
}  // namespace contentcheck
