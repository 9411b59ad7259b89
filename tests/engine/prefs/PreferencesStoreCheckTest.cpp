// A store file is checked before anything writes to it: what cannot be used is moved aside
// exactly as it was found (with its log files), never adopted and never overwritten.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string instead of failing, so comparing with it proves
// something just when the expected bytes are known not to be empty.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Appends to the whole name instead of replacing the extension: "preferences.db" and "-wal" give
// "preferences.db-wal", the name under which SQLite looks for a database's log.
fs::path With(const fs::path& file, const char* suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

// Runs SQL on the file through its own connection, as another program would.
void Sql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "") << " in " << sql;
  // The message is allocated by SQLite and has to go back through its own call, after the failure
  // text above was built from it. Null is accepted.
  sqlite3_free(error);
  sqlite3_close(db);
}

// The table shape and version that the tests below expect to be read as a store. It ends with a
// semicolon so that a test can append its INSERT directly.
constexpr const char* kOurTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
    "ROWID; PRAGMA user_version=1;";

// A database in WAL mode whose last commit is still only in its log: the connection stays open
// while the files are copied, the way a killed game leaves them.
struct LoggedDatabase {
  std::string file;
  std::string wal;
};
// Runs the SQL and copies both files while the connection is open. The order matters: closing the
// last connection to a WAL database normally checkpoints the log into the main file and deletes
// it, which would leave no log to copy.
LoggedDatabase MakeLoggedDatabase(const fs::path& scratch, const std::string& sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(scratch.c_str(), &db), SQLITE_OK);
  // WAL mode has to come before the SQL so that its commits go to the log, and a threshold of 0
  // turns automatic checkpoints off so that they stay there.
  const std::string all = "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; " + sql;
  EXPECT_EQ(sqlite3_exec(db, all.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  LoggedDatabase copy{ReadFile(scratch), ReadFile(With(scratch, "-wal"))};
  sqlite3_close(db);
  return copy;
}

class StoreCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "seven-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "preferences.db";
  }
  void TearDown() override {
    // The error_code overload keeps a failed cleanup from throwing out of the fixture.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Opens the store, checks it starts empty, saves gold 7 and reopens it.
  void ExpectAFreshStoreThatSaves() {
    {
      // The inner scope destroys this store before the file is opened again, so the 7 read below
      // comes from disk. A Gold row taken over from the file that was found would show up in the
      // HasKey check.
      auto prefs = Preferences::OpenFile(file_);
      EXPECT_FALSE(prefs->HasKey("Gold"));
      prefs->SetInt("Gold", 7);
      EXPECT_TRUE(prefs->Flush());
    }
    EXPECT_EQ(Preferences::OpenFile(file_)->GetInt("Gold"), 7);
  }

  fs::path dir_;
  fs::path file_;
};

// The store is valid and closed; just the log beside it belongs to another database. The log has
// to go while the 500 saved earlier survives.
TEST_F(StoreCheck, AForeignLogNextToAGoodStoreIsMovedAsideAndTheStoreKept) {
  {
    auto prefs = Preferences::OpenFile(file_);
    prefs->SetInt("Gold", 500);
  }
  const LoggedDatabase foreign = MakeLoggedDatabase(
      dir_ / "other.db",
      "CREATE TABLE t (a, b); INSERT INTO t VALUES (1, 'another program''s page');");
  // Guards the comparison further down: an empty log would equal the empty string ReadFile gives
  // for a missing file.
  ASSERT_FALSE(foreign.wal.empty());
  WriteFile(With(file_, "-wal"), foreign.wal);
  const std::string storeAsFound = ReadFile(file_);

  LogCapture log;
  auto prefs = Preferences::OpenFile(file_);
  EXPECT_EQ(prefs->GetInt("Gold"), 500) << "the good store is kept";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "preferences.db.corrupt-wal"));
  EXPECT_TRUE(ReadFile(dir_ / "preferences.db.corrupt-wal") == foreign.wal) << "moved as found";
  EXPECT_FALSE(fs::exists(dir_ / "preferences.db.corrupt")) << "the store itself stays";
  prefs->SetInt("Gold", 600);
  ASSERT_TRUE(prefs->Flush());
  prefs.reset();
  EXPECT_EQ(Preferences::OpenFile(file_)->GetInt("Gold"), 600);
  EXPECT_NE(storeAsFound.size(), 0u);
}

// Main file and log have to move as a pair, since the contacts table and its row would be lost
// with the log.
TEST_F(StoreCheck, AnUnusableStoreWithItsLogIsMovedAsideByteForByte) {
  // Another program's database whose latest commit is only in its log.
  const LoggedDatabase found = MakeLoggedDatabase(
      dir_ / "scratch.db", "CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('x');");
  WriteFile(file_, found.file);
  WriteFile(With(file_, "-wal"), found.wal);

  LogCapture log;
  ExpectAFreshStoreThatSaves();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a preferences store"));
  EXPECT_TRUE(ReadFile(dir_ / "preferences.db.corrupt") == found.file);
  EXPECT_TRUE(ReadFile(dir_ / "preferences.db.corrupt-wal") == found.wal);
}

TEST_F(StoreCheck, ARollbackJournalStoreIsCheckedBeforeItIsSwitchedToTheLog) {
  // Not ours and in rollback-journal mode: the copy kept must still be in that mode.
  Sql(file_, "CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('x');");
  // Taken after Sql has closed its connection and before the store is opened. Switching to WAL
  // rewrites version bytes in the database header, so the comparison below would fail if the
  // switch came before the check.
  const std::string asFound = ReadFile(file_);
  ExpectAFreshStoreThatSaves();
  EXPECT_TRUE(ReadFile(dir_ / "preferences.db.corrupt") == asFound);

  // Ours in rollback-journal mode is simply read.
  fs::remove(file_);
  Sql(file_, std::string(kOurTable) + "INSERT INTO prefs VALUES ('Gold', 0, 500);");
  EXPECT_EQ(Preferences::OpenFile(file_)->GetInt("Gold"), 500);
}

// Databases that are not a store of ours, each moved aside untouched and never adopted.
struct ForeignCase {
  const char* what;
  const char* sql;
  // Text that has to appear in an error, so the case fails if the file is refused for a different
  // reason.
  const char* logged;
};

class ForeignDatabase : public StoreCheck, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignDatabase, IsMovedAsideUntouchedAndAFreshStoreStarts) {
  Sql(file_, GetParam().sql);
  const std::string asFound = ReadFile(file_);
  LogCapture log;
  ExpectAFreshStoreThatSaves();
  EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().logged)) << GetParam().what;
  EXPECT_TRUE(log.Contains(LogLevel::Error, "preferences.db.corrupt")) << GetParam().what;
  EXPECT_TRUE(ReadFile(dir_ / "preferences.db.corrupt") == asFound) << GetParam().what;
}

// Several cases are near misses: the right columns without a key, or the right table beside an
// extra one or under version 7 instead of 1. The last has no tables at all, so its version number
// alone marks it as foreign.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignDatabase,
    ::testing::Values(
        // Every write would add a row beside the old one, and the oldest would win.
        ForeignCase{"prefs without its primary key",
                    "CREATE TABLE prefs (key TEXT NOT NULL, type INTEGER NOT NULL, value);"
                    "PRAGMA user_version=1;"
                    "INSERT INTO prefs VALUES ('Gold', 0, 100), ('Gold', 0, 500);",
                    "not keyed"},
        ForeignCase{"prefs of other columns",
                    "CREATE TABLE prefs (name TEXT PRIMARY KEY, data BLOB); PRAGMA user_version=1;",
                    "other columns"},
        ForeignCase{"another program's tables and version",
                    "CREATE TABLE contacts (name TEXT, phone TEXT); PRAGMA user_version=42;"
                    "INSERT INTO contacts VALUES ('Anne', '555');",
                    "contacts"},
        ForeignCase{"a prefs view",
                    "CREATE TABLE t (key, type, value); CREATE VIEW prefs AS SELECT * FROM t;",
                    "prefs is a view"},
        ForeignCase{"our table beside another one",
                    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                    "value) WITHOUT ROWID; CREATE TABLE extra (x); PRAGMA user_version=1;",
                    "extra"},
        ForeignCase{"our table under another version",
                    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                    "value) WITHOUT ROWID; PRAGMA user_version=7;",
                    "version 7"},
        ForeignCase{"an empty database of another version", "PRAGMA user_version=3;", "version 3"}),
    [](const ::testing::TestParamInfo<ForeignCase>& info) {
      std::string name;
      // Test names may hold letters, digits and underscores, so "a prefs view" becomes
      // "a_prefs_view". The cast is needed because isalnum is undefined for negative char values.
      for (const char* c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST_F(StoreCheck, NoEarlierCopyIsEverOverwritten) {
  WriteFile(dir_ / "preferences.db.corrupt", "copy 0");
  // Together with the plain name this occupies suffixes 1 to 999, so the next free name is .1000.
  // The search must neither give up at a limit nor reuse a taken name.
  for (int n = 1; n < 1000; ++n)
    WriteFile(dir_ / ("preferences.db.corrupt." + std::to_string(n)), "copy " + std::to_string(n));
  WriteFile(file_, std::string(4096, '\x5a'));
  {
    LogCapture log;
    auto prefs = Preferences::OpenFile(file_);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "preferences.db.corrupt.1000"));
  }
  EXPECT_EQ(ReadFile(dir_ / "preferences.db.corrupt.1000"), std::string(4096, '\x5a'));
  for (int n : {1, 500, 999})
    EXPECT_EQ(ReadFile(dir_ / ("preferences.db.corrupt." + std::to_string(n))),
              "copy " + std::to_string(n));
  EXPECT_EQ(ReadFile(dir_ / "preferences.db.corrupt"), "copy 0");

  // A name whose store is gone but whose log is still there is taken as well.
  fs::remove(dir_ / "preferences.db.corrupt.1000");
  WriteFile(dir_ / "preferences.db.corrupt.1000-wal", "a log moved aside earlier");
  // A different filler byte tells this file from the one moved aside before. The name .1000 is
  // free again, but its -wal remains, so the copy has to go to .1001.
  WriteFile(file_, std::string(4096, '\x33'));
  Preferences::OpenFile(file_);
  EXPECT_EQ(ReadFile(dir_ / "preferences.db.corrupt.1000-wal"), "a log moved aside earlier");
  EXPECT_EQ(ReadFile(dir_ / "preferences.db.corrupt.1001"), std::string(4096, '\x33'));
}

TEST_F(StoreCheck, AnInterruptedRollbackJournalWriteIsRolledBackNotMovedAside) {
  Sql(file_, std::string(kOurTable) + "INSERT INTO prefs VALUES ('Gold', 0, 500);");
  // A child dies in the middle of a big transaction, leaving a hot journal behind.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    // The child opens its own connection, because a SQLite connection must not be carried across a
    // fork.
    sqlite3_open(file_.c_str(), &db);
    // A one-page cache forces changed pages out to the database file before any commit, so the
    // file really holds half a transaction and the journal is needed to undo it.
    sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE prefs SET value = 1 WHERE key = 'Gold';",
                 nullptr, nullptr, nullptr);
    for (int i = 0; i < 2000; ++i) {
      const std::string sql = "INSERT INTO prefs VALUES ('k" + std::to_string(i) + "', 2, '" +
                              std::string(200, 'v') + "')";
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // Ends without closing the connection, which would roll back and remove the journal, and
    // without running the cleanup inherited from the parent process.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(fs::exists(With(file_, "-journal")));

  LogCapture log;
  auto prefs = Preferences::OpenFile(file_);
  // The unfinished transaction had set Gold to 1 and added k0; both must be gone once the journal
  // has been rolled back.
  EXPECT_EQ(prefs->GetInt("Gold"), 500) << "the last committed state";
  EXPECT_FALSE(prefs->HasKey("k0"));
  EXPECT_FALSE(fs::exists(dir_ / "preferences.db.corrupt"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(StoreCheck, LogsWithoutTheirStoreAreMovedAsideNotReplayed) {
  const LoggedDatabase foreign =
      MakeLoggedDatabase(dir_ / "other.db", "CREATE TABLE t (a); INSERT INTO t VALUES (1);");
  // No preferences.db exists here, just a log under its name that holds another database's pages.
  WriteFile(With(file_, "-wal"), foreign.wal);
  LogCapture log;
  ExpectAFreshStoreThatSaves();
  EXPECT_TRUE(ReadFile(dir_ / "preferences.db.corrupt-wal") == foreign.wal);
}

}  // namespace
}  // namespace engine
