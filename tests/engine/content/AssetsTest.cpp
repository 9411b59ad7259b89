/*
 * Tests reading, existence checks and listing of content files against a real folder on disk. The
 * fixture builds a small tree in a unique temp folder before a test and deletes it afterwards, so
 * the tests share no files. A LogCapture separates two kinds of failure: a missing file gives an
 * empty result with no log entry, while reading a folder or using a refused path also logs an
 * error. The parameterised suite at the end covers the refused paths.
 */
#include "engine/content/Assets.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A small content tree in a fresh temp folder.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "seven-assets-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so it needs writable data, and root_ is set
    // only once the folder exists.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    Write("scenes/island_1.json", "{\"id\":1}");
    Write("scenes/island_0.json", "{\"id\":0}");
    Write("scenes/notes.txt", "todo");
    Write("scenes/old.json.bak", "x");
    Write("scenes/nested/deep.json", "{}");
    Write("tables/ships.json", "[]");
    Write("readme.md", "# content");
    Write("..dots.json", "ok");
  }
  void TearDown() override {
    // The error_code overload reports a failed delete through ec instead of throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  void Write(const std::string& relative, const std::string& text) {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // test reads it.
    std::ofstream(path, std::ios::binary) << text;
  }

  fs::path root_;
};

TEST_F(AssetsTest, ReadsFilesAndReportsMissingOnesQuietly) {
  const Assets assets(root_);
  EXPECT_EQ(assets.Root(), root_);
  LogCapture log;
  EXPECT_EQ(assets.ReadText("scenes/island_1.json"), "{\"id\":1}");
  EXPECT_EQ(assets.ReadText("./scenes//island_0.json"), "{\"id\":0}");
  EXPECT_EQ(assets.ReadText("..dots.json"), "ok");  // ".." only counts as a whole component
  EXPECT_EQ(assets.ReadText("scenes/missing.json"), std::nullopt);
  EXPECT_EQ(assets.ReadText("nowhere/missing.json"), std::nullopt);
  EXPECT_TRUE(assets.Exists("tables/ships.json"));
  EXPECT_FALSE(assets.Exists("tables/boats.json"));
  EXPECT_FALSE(assets.Exists("tables"));  // a folder is not a file
  EXPECT_TRUE(log.Lines().empty());

  EXPECT_EQ(assets.ReadText("tables"), std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(AssetsTest, ListsMatchingFilesOfOneFolderSorted) {
  const Assets assets(root_);
  const std::vector<std::string> scenes = {"scenes/island_0.json", "scenes/island_1.json"};
  EXPECT_EQ(assets.List("scenes", ".json"), scenes);
  // A trailing slash on the folder and a missing dot on the extension make no difference. Neither
  // call returns old.json.bak, whose last extension is .bak, or nested/deep.json, which is one
  // folder further down.
  EXPECT_EQ(assets.List("scenes/", "json"), scenes);
  EXPECT_EQ(assets.List("scenes", ""),
            (std::vector<std::string>{"scenes/island_0.json", "scenes/island_1.json",
                                      "scenes/notes.txt", "scenes/old.json.bak"}));
  EXPECT_EQ(assets.List("", ".md"), std::vector<std::string>{"readme.md"});
  EXPECT_EQ(assets.List("scenes/nested", ".json"),
            std::vector<std::string>{"scenes/nested/deep.json"});
  // Listed paths start at the content root, not at the listed folder, so they can go straight back
  // into ReadText.
  for (const std::string& path : assets.List("scenes", ".json")) {
    EXPECT_TRUE(assets.ReadText(path).has_value()) << path;
  }

  LogCapture log;
  EXPECT_TRUE(assets.List("missing", ".json").empty());
  EXPECT_TRUE(assets.List("readme.md", "").empty());
  EXPECT_TRUE(log.Lines().empty());
}

class AssetsRefusedPath : public ::testing::TestWithParam<std::string> {};

TEST_P(AssetsRefusedPath, IsLoggedAndNeverRead) {
  // This folder is not created here, so an empty result alone would prove little. The logged
  // errors tell a refusal from a plain miss, which is silent.
  const Assets assets(fs::temp_directory_path() / "seven-assets-refused");
  LogCapture log;
  EXPECT_FALSE(Assets::IsSafePath(GetParam()));
  EXPECT_EQ(assets.ReadText(GetParam()), std::nullopt);
  EXPECT_FALSE(assets.Exists(GetParam()));
  EXPECT_TRUE(assets.List(GetParam(), "").empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

// The length 3 keeps the zero byte inside the last string; built from the bare literal it would
// end after "a".
INSTANTIATE_TEST_SUITE_P(Assets, AssetsRefusedPath,
                         ::testing::Values("/etc/passwd", "..", "../secret.json",
                                           "scenes/../../x.json", "scenes/..", "a\\b.json",
                                           std::string("a\0b", 3)));

}  // namespace
}  // namespace engine
