/*
 * Checks where the data folder ends up and how text files are appended and read in it. The fixture
 * gives its tests a temp folder and saves HOME and XDG_DATA_HOME, so they may change both.
 * ResolveDataFolder is tried from its strongest source down to its weakest; DataFolder then gets
 * good names, a folder in place of a file, and names it must refuse before touching the disk.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An empty temp folder per test, with XDG_DATA_HOME and HOME put back afterwards.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "seven-data-XXXXXX").string();
    // mkdtemp replaces the X's inside the buffer, so pattern holds the real name only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // The value is copied because a later setenv may invalidate what getenv returned. An unset
      // variable is kept as nullopt, distinct from an empty one, so that TearDown can unset it
      // again.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path dir_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(DataFolderTest, ResolvesOverrideThenXdgThenHomeAndCreatesTheFolder) {
  setenv("HOME", (dir_ / "home").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);

  const fs::path chosen = ResolveDataFolder(dir_ / "custom" / "place");
  EXPECT_EQ(chosen, dir_ / "custom" / "place");
  EXPECT_TRUE(fs::is_directory(chosen));

  EXPECT_EQ(ResolveDataFolder(fs::path()), dir_ / "xdg" / "seven-isles");  // empty: no override
  EXPECT_EQ(ResolveDataFolder(std::nullopt), dir_ / "xdg" / "seven-isles");
  EXPECT_TRUE(fs::is_directory(dir_ / "xdg" / "seven-isles"));

  setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored
  EXPECT_EQ(ResolveDataFolder(std::nullopt), dir_ / "home" / ".local" / "share" / "seven-isles");
  // Set but empty counts as unset and falls through to HOME.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(ResolveDataFolder(std::nullopt), dir_ / "home" / ".local" / "share" / "seven-isles");
  unsetenv("XDG_DATA_HOME");
  const fs::path home = ResolveDataFolder(std::nullopt);
  EXPECT_EQ(home, dir_ / "home" / ".local" / "share" / "seven-isles");
  EXPECT_TRUE(fs::is_directory(home));
}

TEST_F(DataFolderTest, AppendsLinesAndReadsThemBack) {
  // The constructor alone creates nothing on disk; the folder has to appear with the first append.
  DataFolder folder(dir_ / "not-yet");
  EXPECT_EQ(folder.Root(), dir_ / "not-yet");
  EXPECT_EQ(folder.PathOf("analytics.log"), dir_ / "not-yet" / "analytics.log");

  LogCapture log;
  EXPECT_EQ(folder.ReadText("analytics.log"), std::nullopt);  // missing: quietly nothing
  EXPECT_TRUE(folder.AppendLine("analytics.log", "{\"event\":\"start\"}"));
  // One call must make one line: the inner line break and the carriage return each turn into a
  // space before the closing newline is added.
  EXPECT_TRUE(folder.AppendLine("analytics.log", "two\nlines\r"));
  EXPECT_TRUE(folder.AppendLine("analytics.log", ""));
  EXPECT_EQ(folder.ReadText("analytics.log"), "{\"event\":\"start\"}\ntwo lines \n\n");
  EXPECT_TRUE(log.Lines().empty());

  EXPECT_TRUE(folder.AppendLine("..hidden", "dots inside a name are fine"));
  EXPECT_TRUE(fs::exists(dir_ / "not-yet" / "..hidden"));
}

TEST_F(DataFolderTest, ReadingAFolderIsAnError) {
  DataFolder folder(dir_);
  fs::create_directory(dir_ / "sub");
  LogCapture log;
  // Unlike a missing file, which quietly reads as nothing, this is logged.
  EXPECT_EQ(folder.ReadText("sub"), std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

class DataFolderRefusedName : public ::testing::TestWithParam<std::string> {};

TEST_P(DataFolderRefusedName, NeverReachesTheFileSystem) {
  const fs::path root = fs::temp_directory_path() / "seven-data-refused-never-created";
  DataFolder folder(root);
  LogCapture log;
  EXPECT_FALSE(DataFolder::IsPlainName(GetParam()));
  EXPECT_EQ(folder.PathOf(GetParam()), fs::path());
  EXPECT_FALSE(folder.AppendLine(GetParam(), "x"));
  EXPECT_EQ(folder.ReadText(GetParam()), std::nullopt);
  // PathOf, AppendLine and ReadText account for one error each.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_FALSE(fs::exists(root));
}

// The explicit length keeps the zero byte inside the last name; without it the string would end
// after its first letter.
INSTANTIATE_TEST_SUITE_P(DataFolder, DataFolderRefusedName,
                         ::testing::Values("", ".", "..", "a/b", "../escape", "/etc/passwd",
                                           "sub\\file", "trailing/", std::string("a\0b", 3)));

}  // namespace
}  // namespace engine
