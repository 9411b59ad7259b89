/*
 * Exercises a typed key-value store through its public calls: ints, floats and strings are changed
 * in memory, mark the store dirty, and reach a SQLite file through Flush, through Tick once the
 * auto-commit interval has passed, or through the destructor. The in-memory tests pin down
 * defaults, types, order and JSON. The file tests work in a fresh folder and often write in an
 * inner scope, so that the first store is destroyed before a second one reads the file. Others
 * cover failures: a locked database, unreadable content and a path that cannot be opened.
 */
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Each test gets its own empty folder under the system temp folder.
class PreferencesFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so the pattern has to be a writable string.
    // The database file itself does not exist until a test creates it.
    std::string pattern = (fs::temp_directory_path() / "seven-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "preferences.db";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path dir_;
  fs::path file_;
};

TEST(Preferences, TypedValuesRoundTripAndMissingKeysGiveTheDefault) {
  auto prefs = Preferences::InMemory();
  EXPECT_EQ(prefs->GetInt("Gold"), 0);
  EXPECT_EQ(prefs->GetInt("Gold", 7), 7);
  EXPECT_EQ(prefs->GetFloat("speed"), 0.0f);
  EXPECT_EQ(prefs->GetFloat("speed", 1.5f), 1.5f);
  EXPECT_EQ(prefs->GetString("crew"), "");
  EXPECT_EQ(prefs->GetString("crew", "[]"), "[]");

  prefs->SetInt("Gold", INT_MIN);
  prefs->SetFloat("speed", -2.25f);
  // The explicit length keeps all three bytes; built from the literal alone, the string would end
  // at the NUL after "a".
  prefs->SetString("crew", std::string("a\0b", 3));
  EXPECT_EQ(prefs->GetInt("Gold", 7), INT_MIN);
  EXPECT_EQ(prefs->GetFloat("speed", 1.5f), -2.25f);
  EXPECT_EQ(prefs->GetString("crew", "[]"), std::string("a\0b", 3));

  prefs->SetInt("Gold", 12);
  prefs->SetString("crew", "");
  EXPECT_EQ(prefs->GetInt("Gold"), 12);
  // An empty string is a stored value, not a missing key, so the default "x" must not appear.
  EXPECT_TRUE(prefs->HasKey("crew"));
  EXPECT_EQ(prefs->GetString("crew", "x"), "");
}

// The three values all stand for 5, yet none is converted: a read of the wrong type acts like a
// missing key. The defaults differ from 5 so that a silent conversion would show.
TEST(Preferences, ReadingAnotherTypeGivesTheDefault) {
  auto prefs = Preferences::InMemory();
  prefs->SetInt("i", 5);
  prefs->SetFloat("f", 5.0f);
  prefs->SetString("s", "5");
  EXPECT_EQ(prefs->GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(prefs->GetString("i", "d"), "d");
  EXPECT_EQ(prefs->GetInt("f", -1), -1);
  EXPECT_EQ(prefs->GetString("f", "d"), "d");
  EXPECT_EQ(prefs->GetInt("s", -1), -1);
  EXPECT_EQ(prefs->GetFloat("s", -1.0f), -1.0f);

  prefs->SetString("i", "now text");  // a write of another type replaces the value
  EXPECT_EQ(prefs->GetInt("i", -1), -1);
  EXPECT_EQ(prefs->GetString("i"), "now text");
}

TEST(Preferences, DeleteKeyDeleteAllAndHasKey) {
  auto prefs = Preferences::InMemory();
  EXPECT_FALSE(prefs->HasKey("a"));
  prefs->SetInt("a", 1);
  prefs->SetInt("b", 2);
  EXPECT_TRUE(prefs->HasKey("a"));
  prefs->DeleteKey("a");
  prefs->DeleteKey("missing");
  EXPECT_FALSE(prefs->HasKey("a"));
  EXPECT_EQ(prefs->GetInt("a", 9), 9);
  EXPECT_TRUE(prefs->HasKey("b"));
  // A key set again after its deletion must not stay hidden by the earlier delete.
  prefs->SetInt("a", 3);
  EXPECT_EQ(prefs->GetInt("a"), 3);

  prefs->DeleteAll();
  EXPECT_FALSE(prefs->HasKey("a"));
  EXPECT_FALSE(prefs->HasKey("b"));
  prefs->SetInt("c", 4);
  EXPECT_EQ(prefs->GetInt("c"), 4);
}

TEST(Preferences, DirtyUntilFlushed) {
  auto prefs = Preferences::InMemory();
  EXPECT_FALSE(prefs->IsDirty());
  prefs->SetInt("a", 1);
  EXPECT_TRUE(prefs->IsDirty());
  EXPECT_TRUE(prefs->Flush());
  EXPECT_FALSE(prefs->IsDirty());
  prefs->DeleteKey("a");
  EXPECT_TRUE(prefs->IsDirty());
  EXPECT_TRUE(prefs->Flush());
  // The store holds no keys by now, yet DeleteAll still counts as a change to be flushed.
  prefs->DeleteAll();
  EXPECT_TRUE(prefs->IsDirty());
  EXPECT_TRUE(prefs->Flush());
  EXPECT_FALSE(prefs->IsDirty());
  EXPECT_EQ(prefs->GetInt("a", -1), -1);
}

TEST(Preferences, ForEachVisitsKeysInOrderAndToJsonWritesEachType) {
  auto prefs = Preferences::InMemory();
  // Inserted before "a" so that the order checked below cannot be mere insertion order. The
  // quotes, line breaks, backslash and control byte all need escaping in JSON.
  prefs->SetString("b \"quoted\"\n", "line\nbreak \\ \x01");
  prefs->SetInt("a", 3);
  prefs->SetFloat("c", 0.1f);
  prefs->SetFloat("d", 3.0f);
  // JSON has no NaN, so null is expected for this key.
  prefs->SetFloat("e", std::numeric_limits<float>::quiet_NaN());
  prefs->SetString("f", "\xff\xfe bad utf-8");
  prefs->SetInt("gone", 1);
  prefs->DeleteKey("gone");

  std::vector<std::string> keys;
  prefs->ForEach([&keys](std::string_view key, const PrefValue&) { keys.emplace_back(key); });
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b \"quoted\"\n", "c", "d", "e", "f"}));

  const std::string text = prefs->ToJson();
  // The comma closes the number, so a float widened to 0.10000000149 would not match.
  EXPECT_NE(text.find("\"c\":0.1,"), std::string::npos) << text;  // the float as written
  EXPECT_NE(text.find("\"d\":3.0,"), std::string::npos) << text;  // still a float
  const nlohmann::json json = nlohmann::json::parse(text);
  ASSERT_TRUE(json.is_object());
  EXPECT_EQ(json.size(), 6u);
  EXPECT_TRUE(json["a"].is_number_integer());
  EXPECT_EQ(json["a"], 3);
  EXPECT_EQ(json["b \"quoted\"\n"], "line\nbreak \\ \x01");
  EXPECT_TRUE(json["d"].is_number_float());
  EXPECT_TRUE(json["e"].is_null());
  // Each of the two invalid bytes becomes U+FFFD, which is EF BF BD in UTF-8, so the output can
  // still be parsed.
  EXPECT_EQ(json["f"], "\xef\xbf\xbd\xef\xbf\xbd bad utf-8");

  EXPECT_EQ(Preferences::InMemory()->ToJson(), "{}");
  // The argument may change the layout but not the content.
  EXPECT_EQ(nlohmann::json::parse(prefs->ToJson(2)), json);
}

TEST_F(PreferencesFileTest, FlushedValuesAreReadBackOnOpen) {
  const std::string longText(100'000, 'z');
  {
    auto prefs = Preferences::OpenFile(file_);
    EXPECT_EQ(prefs->FilePath(), file_);
    prefs->SetInt("island_number", 3);
    prefs->SetInt("max", INT_MAX);
    prefs->SetFloat("speed", 0.1f);
    // SQLite turns a NaN bound as a double into NULL, so this is the float most easily lost on its
    // way through the file.
    prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs->SetFloat("inf", -std::numeric_limits<float>::infinity());
    prefs->SetString("crew", "[{\"name\":\"Anne\"}]");
    prefs->SetString("nul", std::string("x\0y", 3));
    prefs->SetString("\xc3\xa9t\xc3\xa9", "\xe2\x98\xa0");
    prefs->SetString("long", longText);
    // A four-byte key with a NUL inside. The HasKey("k") check after reopening shows that it was
    // not cut short there.
    prefs->SetInt(std::string("k\0ey", 4), 5);
    prefs->SetString("retyped", "text first");
    prefs->SetInt("retyped", 8);
    EXPECT_TRUE(prefs->Flush());
  }
  auto prefs = Preferences::OpenFile(file_);
  // Loading the stored rows must not count as a change.
  EXPECT_FALSE(prefs->IsDirty());
  EXPECT_EQ(prefs->GetInt("island_number"), 3);
  EXPECT_EQ(prefs->GetInt("max"), INT_MAX);
  EXPECT_EQ(prefs->GetFloat("speed"), 0.1f);
  // NaN compares unequal even to itself, hence isnan; the default 1.0f would fail it.
  EXPECT_TRUE(std::isnan(prefs->GetFloat("nan", 1.0f)));
  EXPECT_EQ(prefs->GetFloat("inf"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(prefs->GetString("crew"), "[{\"name\":\"Anne\"}]");
  EXPECT_EQ(prefs->GetString("nul"), std::string("x\0y", 3));
  EXPECT_EQ(prefs->GetString("\xc3\xa9t\xc3\xa9"), "\xe2\x98\xa0");
  EXPECT_EQ(prefs->GetString("long"), longText);
  EXPECT_EQ(prefs->GetInt(std::string("k\0ey", 4)), 5);
  EXPECT_FALSE(prefs->HasKey("k"));
  EXPECT_EQ(prefs->GetInt("retyped"), 8);
  EXPECT_EQ(prefs->GetString("retyped", "d"), "d");
}

TEST_F(PreferencesFileTest, AStringOverwrittenInPlaceIsSavedAtItsLatestLength) {
  // Timers overwrite their stored text in place; each write must still reach the file.
  const std::string longer(300, 'y');
  {
    auto prefs = Preferences::OpenFile(file_);
    prefs->SetString("40001", "short");
    EXPECT_TRUE(prefs->Flush());
    // The text grows from 5 to 300 characters and later shrinks to 4, so a value that outgrows its
    // storage and one that leaves old bytes behind would both show.
    prefs->SetString("40001", longer);
    EXPECT_EQ(prefs->GetStringView("40001"), longer);
    EXPECT_TRUE(prefs->IsDirty()) << "an overwrite after a flush is a change to save";
    EXPECT_TRUE(prefs->Flush());
    // Not flushed explicitly; the destructor at the end of the scope saves it.
    prefs->SetString("40001", "tiny");
    EXPECT_EQ(prefs->GetString("40001"), "tiny") << "no tail of the longer text is left";
  }
  auto prefs = Preferences::OpenFile(file_);
  EXPECT_EQ(prefs->GetString("40001"), "tiny");
  EXPECT_EQ(prefs->GetStringView("missing", "0"), "0");
  prefs->SetInt("40001", 3);
  EXPECT_EQ(prefs->GetStringView("40001", "d"), "d") << "another type reads as the default";
}

TEST_F(PreferencesFileTest, DeletionsStayDeletedAfterReopen) {
  {
    auto prefs = Preferences::OpenFile(file_);
    for (const char* key : {"a", "b", "c", "d"}) prefs->SetInt(key, 1);
    ASSERT_TRUE(prefs->Flush());
    prefs->DeleteKey("a");
    prefs->SetInt("e", 1);
    prefs->DeleteKey("e");  // set and deleted between two flushes
    ASSERT_TRUE(prefs->Flush());
  }
  {
    auto prefs = Preferences::OpenFile(file_);
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_FALSE(prefs->HasKey("e"));
    EXPECT_TRUE(prefs->HasKey("b"));
    // DeleteAll and the new key share one flush, so their order counts: wiping the rows after
    // writing "fresh" would lose it.
    prefs->DeleteAll();
    prefs->SetInt("fresh", 2);
    ASSERT_TRUE(prefs->Flush());
  }
  auto prefs = Preferences::OpenFile(file_);
  std::vector<std::string> keys;
  prefs->ForEach([&keys](std::string_view key, const PrefValue&) { keys.emplace_back(key); });
  EXPECT_EQ(keys, std::vector<std::string>{"fresh"});
}

TEST_F(PreferencesFileTest, DestructorFlushesUnsavedChanges) {
  // The temporary store dies at the end of this statement and saves then, so the next line opens a
  // finished file.
  Preferences::OpenFile(file_)->SetString("lastOpen", "639028656000000000");
  EXPECT_EQ(Preferences::OpenFile(file_)->GetString("lastOpen"), "639028656000000000");
}

TEST_F(PreferencesFileTest, TickCommitsAfterTheIntervalWhileDirty) {
  auto prefs = Preferences::OpenFile(file_);
  EXPECT_DOUBLE_EQ(prefs->AutoCommitSeconds(), 3.0);
  // Opens a second store on the same file while the first is still open, so it sees just what has
  // been committed; -1 means there is no Gold row yet.
  const auto storedGold = [this] { return Preferences::OpenFile(file_)->GetInt("Gold", -1); };

  prefs->Tick(10.0);  // clean: the clock does not run ahead
  prefs->SetInt("Gold", 1);
  prefs->Tick(1.0);
  prefs->Tick(1.5);
  EXPECT_TRUE(prefs->IsDirty());
  EXPECT_EQ(storedGold(), -1);
  // 1.0 + 1.5 = 2.5 stays below 3.0; this 0.5 reaches it exactly, and reaching it is enough.
  prefs->Tick(0.5);
  EXPECT_FALSE(prefs->IsDirty());
  EXPECT_EQ(storedGold(), 1);

  // A manual flush restarts the interval.
  prefs->SetInt("Gold", 2);
  prefs->Tick(2.0);
  ASSERT_TRUE(prefs->Flush());
  prefs->SetInt("Gold", 3);
  // Without the restart the clock would stand at 2.0 + 2.0 = 4.0 and commit here.
  prefs->Tick(2.0);
  EXPECT_TRUE(prefs->IsDirty());
  // Negative and NaN steps must leave the clock at 2.0. Had -5.0 been added, it would stand at
  // -3.0 and the final 1.0 would not commit; a NaN sum would never compare as having reached the
  // interval.
  prefs->Tick(-5.0);
  prefs->Tick(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(prefs->IsDirty());
  prefs->Tick(1.0);
  EXPECT_FALSE(prefs->IsDirty());

  prefs->SetAutoCommitSeconds(0.0);  // off
  prefs->SetInt("Gold", 4);
  prefs->Tick(1000.0);
  EXPECT_TRUE(prefs->IsDirty());
  prefs->SetAutoCommitSeconds(0.25);
  prefs->Tick(0.25);
  EXPECT_FALSE(prefs->IsDirty());
  EXPECT_EQ(storedGold(), 4);
}

TEST_F(PreferencesFileTest, FailedFlushKeepsChangesForTheNextOne) {
  auto prefs = Preferences::OpenFile(file_);
  // Leaves a pending deletion for a row the file never held, which the later flush has to cope
  // with.
  prefs->SetInt("kept", 1);
  prefs->DeleteKey("kept");
  prefs->SetInt("Gold", 10);

  // Another connection holding the write lock makes our transaction fail.
  sqlite3* blocker = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &blocker), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, without needing a write.
  ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    EXPECT_FALSE(prefs->Flush());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "flush"));
  }
  EXPECT_TRUE(prefs->IsDirty());
  EXPECT_EQ(prefs->GetInt("Gold"), 10);
  sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(blocker);

  // Succeeds with no new change in between, so the failed attempt must have kept what was pending.
  EXPECT_TRUE(prefs->Flush());
  EXPECT_FALSE(prefs->IsDirty());
  prefs.reset();
  EXPECT_EQ(Preferences::OpenFile(file_)->GetInt("Gold"), 10);
}

TEST_F(PreferencesFileTest, UnreadableFilesAreMovedAsideAndAFreshStoreStarts) {
  const std::string garbage(8192, '\x5a');
  WriteFile(file_, garbage);
  {
    LogCapture log;
    auto prefs = Preferences::OpenFile(file_);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "preferences.db.corrupt"));
    EXPECT_FALSE(prefs->HasKey("anything"));
    prefs->SetInt("Gold", 5);
    EXPECT_TRUE(prefs->Flush());
  }
  EXPECT_EQ(ReadFile(dir_ / "preferences.db.corrupt"), garbage);
  EXPECT_EQ(Preferences::OpenFile(file_)->GetInt("Gold"), 5);

  // A second bad file does not overwrite the first one moved aside.
  WriteFile(file_, "SQLite format 3 but not really");
  {
    // The file written above shares the first 15 bytes of SQLite's header but then has a space
    // instead of the closing NUL, so it is not a database.
    LogCapture log;
    auto prefs = Preferences::OpenFile(file_);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
  EXPECT_EQ(ReadFile(dir_ / "preferences.db.corrupt"), garbage);
  EXPECT_EQ(ReadFile(dir_ / "preferences.db.corrupt.1"), "SQLite format 3 but not really");
}

TEST_F(PreferencesFileTest, ADatabaseOfAnotherShapeIsMovedAsideNotOverwritten) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
  // The table name is right but its column is not, so the name alone must not be enough to adopt
  // the file.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('mine')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  {
    LogCapture log;
    auto prefs = Preferences::OpenFile(file_);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to"));
    prefs->SetInt("Gold", 1);
  }
  ASSERT_TRUE(fs::exists(dir_ / "preferences.db.corrupt"));
  // The moved file is opened as a database to show that its row is intact.
  ASSERT_EQ(sqlite3_open((dir_ / "preferences.db.corrupt").c_str(), &db), SQLITE_OK);
  std::string name;
  sqlite3_exec(
      db, "SELECT name FROM prefs",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0];
        // Zero lets sqlite3_exec go on; another value would abort the query.
        return 0;
      },
      &name, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(name, "mine");
  EXPECT_EQ(Preferences::OpenFile(file_)->GetInt("Gold"), 1);
}

TEST_F(PreferencesFileTest, AStoreThatCannotBeOpenedRunsInMemoryAndSaysSo) {
  fs::create_directories(file_);  // a folder where the file should be
  LogCapture log;
  auto prefs = Preferences::OpenFile(file_);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot open"));
  EXPECT_TRUE(fs::is_directory(file_));  // left alone
  EXPECT_FALSE(fs::exists(dir_ / "preferences.db.corrupt"));

  prefs->SetInt("Gold", 3);
  EXPECT_EQ(prefs->GetInt("Gold"), 3);
  log.Clear();
  // A store made by InMemory() reports success here. This one was meant for disk, so it has to
  // report that nothing was saved and stay dirty.
  EXPECT_FALSE(prefs->Flush());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(prefs->IsDirty());
  log.Clear();
  // The store is dirty and far past the 3 second default, yet the failure must not be logged again
  // from a per-frame call.
  prefs->Tick(100.0);  // no retry storm from the auto-commit
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PreferencesFileTest, MissingParentFoldersAreCreated) {
  // Neither "a" nor "b" exists yet, so two levels have to be made before SQLite can create the
  // file.
  const fs::path nested = dir_ / "a" / "b" / "prefs.db";
  {
    auto prefs = Preferences::OpenFile(nested);
    prefs->SetInt("x", 1);
  }
  EXPECT_EQ(Preferences::OpenFile(nested)->GetInt("x"), 1);
}

}  // namespace
}  // namespace engine
