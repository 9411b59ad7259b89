/*
 * Checks how tables replace their built-in data with text from the kit's game configuration. A
 * table starts with built-in data; once the kit is initialized, an enabled RemoteSettingsManager
 * raises a static event during a frame, and the loaded tables then parse their own RemoteText. A
 * table loaded after that takes the text at once. The tests steer this by the order in which they
 * initialize the kit, add the manager, load tables and run frames. The last two tests leave the
 * remote side out and look at tables loaded from assets.
 */
#include "game/core/RemoteSettingsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/JsonConvertableConfig.h"
#include "game/core/TableLoader.h"
#include "tests/game/core/CoreFixture.h"

namespace game {
namespace {

// The default name doubles as a marker: "built-in" in a table's Data means that no remote text was
// applied.
struct IslandRecord {
  float multiplier = 1.0f;
  std::string name = "built-in";
  void Fields(engine::FieldVisitor& v) {
    v.Field("multiplier", multiplier);
    v.Field("name", name);
  }
};

// Two remote-capable tables reading two fields of the game configuration.
class IslandTable : public JsonConvertableConfig<IslandRecord> {
 public:
  std::string_view GoogleSheetName() const override { return "Islands"; }
  // Counts how often remote text was accepted, which shows repeated parsing even when the data
  // would look the same.
  int applied = 0;

 protected:
  std::string RemoteText() const override { return Vorlane::gameConfig().islandConfigData; }
  void OnExternalDataApplied() override { ++applied; }
};

// Reads a different configuration field from IslandTable, so a test can break one text and leave
// the other intact.
class OrderTable : public JsonConvertableConfig<IslandRecord> {
 protected:
  std::string RemoteText() const override { return Vorlane::gameConfig().orderIslandConfigData; }
};

// A table without a remote override.
class FixedTable : public JsonConvertableConfig<IslandRecord> {};

class RemoteSettings : public testing::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The kit starts as not ready, so each test decides whether the configuration arrives before
    // or after its manager and tables.
    kit().SetInitialized(false);
    kit().GameConfig().islandConfigData = R"({"multiplier": 2.5, "name": "remote"})";
    kit().GameConfig().orderIslandConfigData = R"({"multiplier": 4, "name": "order"})";
    raised = std::make_unique<engine::Subscription>(RemoteSettingsManager::OnRemoteConfigLoaded,
                                                    [this] { ++raiseCount; });
  }
  void TearDown() override {
    // The event is static and outlives the fixture, while the handler writes to raiseCount through
    // this. Listening therefore ends first, before the base teardown.
    raised.reset();
    CoreFixture::TearDown();
  }
  RemoteSettingsManager& AddManager() {
    return rt().GetScene().CreateObject("Remote").AddComponent<RemoteSettingsManager>();
  }
  // Hands the table to the loader but returns it in its own type, so tests can reach members such
  // as applied.
  template <class T>
  std::shared_ptr<T> LoadTable(const char* name) {
    auto table = std::make_shared<T>();
    rt().Service<TableLoader>().Put(name, table);  // Put loads it, as a first use does
    return table;
  }
  int raiseCount = 0;
  std::unique_ptr<engine::Subscription> raised;
};

TEST_F(RemoteSettings, TableIsBuiltInUntilTheConfigArrivesThenRemote) {
  auto& manager = AddManager();
  auto table = LoadTable<IslandTable>("islands");
  // Several frames pass with the kit not ready, to show that waiting alone changes nothing.
  rt().RunFrames(5, 0.02f);
  EXPECT_FALSE(manager.IsRemoteConfigExists());
  EXPECT_FALSE(table->isExternalDataSerialized());
  EXPECT_EQ(table->Data().name, "built-in");
  kit().SetInitialized(true);
  rt().Frame(0.02f);
  EXPECT_TRUE(manager.IsRemoteConfigExists());
  EXPECT_TRUE(table->isExternalDataSerialized());
  EXPECT_EQ(table->Data().name, "remote");
  EXPECT_FLOAT_EQ(table->Data().multiplier, 2.5f);
  // Applying remote text leaves the built-in data readable beside it.
  EXPECT_EQ(table->BuiltIn().name, "built-in");
  rt().RunFrames(5, 0.02f);
  EXPECT_EQ(raiseCount, 1);  // once per manager
}

TEST_F(RemoteSettings, ParsedOnceWhenTheEventComesTwice) {
  kit().SetInitialized(true);
  AddManager();
  auto table = LoadTable<IslandTable>("islands");
  rt().Frame(0.02f);
  ASSERT_EQ(table->applied, 1);
  // Changed after the first parse: if the second event were obeyed, the name would become "later"
  // and applied would be 2.
  kit().GameConfig().islandConfigData = R"({"name": "later"})";
  RemoteSettingsManager::OnRemoteConfigLoaded.Raise();
  EXPECT_EQ(table->applied, 1);
  EXPECT_EQ(table->Data().name, "remote");
  table->Load();  // a reload goes back to built-in and takes the current text
  EXPECT_EQ(table->applied, 2);
  EXPECT_EQ(table->Data().name, "later");
}

TEST_F(RemoteSettings, TableLoadedAfterTheConfigIsRemoteAtOnce) {
  kit().SetInitialized(true);
  AddManager();
  rt().Frame(0.02f);
  // The event was raised in the frame above and no frame follows, so loading itself has to pick up
  // the remote text.
  auto table = LoadTable<IslandTable>("islands");
  EXPECT_TRUE(table->isExternalDataSerialized());
  EXPECT_EQ(table->Data().name, "remote");
}

TEST_F(RemoteSettings, BrokenTextLeavesThatTableBuiltInAndTheOthersGoOn) {
  // The name in this text is valid, yet it must not be taken over: one bad member refuses the
  // whole text, so the table never mixes remote and built-in values.
  kit().GameConfig().islandConfigData = R"({"multiplier": "lots", "name": "remote"})";
  AddManager();
  auto broken = LoadTable<IslandTable>("islands");
  auto good = LoadTable<OrderTable>("order");
  // Capturing starts after the tables are loaded, so the errors found below come from applying the
  // remote text.
  engine::LogCapture log;
  kit().SetInitialized(true);
  rt().Frame(0.02f);
  EXPECT_FALSE(broken->isExternalDataSerialized());
  EXPECT_EQ(broken->Data().name, "built-in");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "IslandTable"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "multiplier"));
  EXPECT_TRUE(good->isExternalDataSerialized());
  EXPECT_EQ(good->Data().name, "order");
  // A table that can't use its text doesn't keep the manager from reporting that the configuration
  // exists.
  EXPECT_TRUE(RemoteSettingsManager::Instance()->IsRemoteConfigExists());
}

TEST_F(RemoteSettings, EmptyTextAndTablesWithoutOverrideStayBuiltIn) {
  // An empty text counts as no remote data. FixedTable reaches the same result by leaving
  // RemoteText as the base class has it.
  kit().GameConfig().islandConfigData.clear();
  kit().SetInitialized(true);
  AddManager();
  auto empty = LoadTable<IslandTable>("islands");
  auto fixed = LoadTable<FixedTable>("fixed");
  rt().Frame(0.02f);
  EXPECT_FALSE(empty->isExternalDataSerialized());
  EXPECT_FALSE(fixed->isExternalDataSerialized());
  EXPECT_EQ(fixed->Data().name, "built-in");
}

TEST_F(RemoteSettings, ReleasedTablesNoLongerListen) {
  kit().SetInitialized(true);
  {
    // Loaded directly and not through the loader, so the local pointer is its owner and the
    // block's end destroys it. If it stayed registered, the raise further down would call into a
    // dead object.
    auto table = std::make_shared<IslandTable>();
    table->Load();
    EXPECT_TRUE(table->IsLoaded());
  }  // destroyed: must have left the static event
  // This one stays alive but is released, which must end its listening just as destruction does.
  auto kept = std::make_shared<IslandTable>();
  kept->Load();
  kept->Release();
  AddManager();
  rt().Frame(0.02f);
  EXPECT_FALSE(kept->isExternalDataSerialized());
  // Proves that the event was really raised, so the table stayed built-in because it had stopped
  // listening.
  EXPECT_EQ(raiseCount, 1);
}

TEST_F(RemoteSettings, WaitsForEverWithoutTheKitAndSurvivesBeingDisabled) {
  auto& manager = AddManager();
  // There is no time limit: the manager goes on waiting however many frames pass.
  rt().RunFrames(20, 0.02f);
  EXPECT_EQ(raiseCount, 0);
  manager.SetEnabled(false);
  rt().Frame(0.02f);
  kit().SetInitialized(true);
  rt().Frame(0.02f);
  EXPECT_EQ(raiseCount, 0);  // disabled: not listening
  // The kit became ready while the manager was disabled. Enabling it takes up the wait again, so
  // the next frame still raises the event, once.
  manager.SetEnabled(true);
  rt().Frame(0.02f);
  EXPECT_EQ(raiseCount, 1);
  EXPECT_TRUE(manager.IsRemoteConfigExists());
}

TEST_F(RemoteSettings, LogsTheBuildVersionWhenReady) {
  kit().SetBuildVersion("1.2.3-test");
  kit().SetInitialized(true);
  AddManager();
  engine::LogCapture log;
  // The capture began after the manager was added, so the version has to be logged during this
  // frame.
  rt().Frame(0.02f);
  EXPECT_TRUE(log.Contains("1.2.3-test"));
}

class JsonConvertableTables : public testing::CoreFixture {};

TEST_F(JsonConvertableTables, BuiltInValuesComeFromTheAsset) {
  auto table = TableLoader::Load<CurrencyConfig>("currency_config");
  EXPECT_EQ(TableLoader::Load<CurrencyConfig>("currency_config"), table);  // shared
  EXPECT_EQ(table->GetIcon(Currency::Gold), "icon_gold");
  EXPECT_EQ(table->GetIcon(Currency::Rum), "icon_rum");
  ASSERT_NE(table->GetCurrencyData(Currency::BlackMark), nullptr);
  EXPECT_EQ(table->GetCurrencyData(Currency::BlackMark)->icon, "icon_black_mark");
  // The two lookups answer a missing row differently: GetIcon gives an empty text, GetCurrencyData
  // a null pointer that callers must check.
  EXPECT_EQ(table->GetIcon(Currency::None), "");  // no row for None
  EXPECT_EQ(table->GetCurrencyData(Currency::None), nullptr);
}

TEST_F(JsonConvertableTables, MissingAssetLeavesDefaultsAndWarnsOnce) {
  engine::LogCapture log;
  auto table = TableLoader::Load<IslandTable>("no_such_table");
  // The second load must find the table kept from the first. Trying the asset again would log a
  // second warning.
  TableLoader::Load<IslandTable>("no_such_table");
  EXPECT_EQ(table->Data().name, "built-in");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  // A table without an asset still counts as loaded; it simply carries the record's defaults.
  EXPECT_TRUE(table->IsLoaded());
}

}  // namespace
}  // namespace game
