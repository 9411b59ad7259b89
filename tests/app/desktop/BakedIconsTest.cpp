/*
 * Checks the round trip of icons baked to disk: the icon names come from the sprite content, Write
 * stores an atlas as an index and a bitmap, and Read restores them without the font. Each test
 * gets its own temporary folder. The round trip needs the emoji font and skips without it, while
 * the name and damaged-file tests run anywhere.
 */
#include "app/desktop/BakedIcons.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/desktop/PngWriter.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class BakedIconsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "seven-icons-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable string, and folder_ is
    // taken only after it has done so.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  fs::path folder_;
};

TEST_F(BakedIconsTest, TheContentsSpritesNameTheirIconsOnceEach) {
  const auto icons = BakedIcons::SpriteIcons(SEVEN_ASSETS_DIR);
  ASSERT_FALSE(icons.empty());
  EXPECT_TRUE(std::is_sorted(icons.begin(), icons.end()));
  // Equal names are neighbours in a sorted list, so this finds every duplicate.
  EXPECT_EQ(std::adjacent_find(icons.begin(), icons.end()), icons.end());
  for (const std::string& icon : icons)
    EXPECT_TRUE(IconAtlas::ParseCodePoint(icon).has_value()) << icon;
}

TEST_F(BakedIconsTest, WrittenIconsReadBackIntoTheSameCellsAndPixels) {
  const auto font = IconAtlas::FindIconFont();
  if (font.empty()) GTEST_SKIP() << "fonts-noto-color-emoji is not installed";
  IconAtlas rendered;
  std::string error;
  ASSERT_TRUE(rendered.Load(font, error)) << error;
  // Two icons the font has and one code point it lacks, left out as the window leaves it.
  ASSERT_TRUE(BakedIcons::Write(rendered, {"1FA99", "1F5FA", "10FFFD"}, folder_, error)) << error;

  IconAtlas baked;
  ASSERT_TRUE(BakedIcons::Read(folder_, baked, error)) << error;
  EXPECT_TRUE(baked.IsLoaded());
  EXPECT_TRUE(baked.IsDirty()) << "the bitmap still has to reach the GPU";
  for (const char* icon : {"1FA99", "1F5FA"}) {
    const IconCell* a = rendered.Find(icon);
    const IconCell* b = baked.Find(icon);
    ASSERT_NE(b, nullptr) << icon;
    // Compared exactly, not nearly: the coordinates must survive being written and read without
    // rounding.
    EXPECT_EQ(b->u0, a->u0);
    EXPECT_EQ(b->v1, a->v1);
    EXPECT_EQ(b->width, a->width);
    EXPECT_EQ(b->height, a->height);
  }
  EXPECT_EQ(baked.Find("10FFFD"), nullptr);
  EXPECT_EQ(baked.Find("1F600"), nullptr) << "nothing is rendered after baking";
  EXPECT_TRUE(std::equal(baked.Pixels().begin(), baked.Pixels().end(), rendered.Pixels().begin(),
                         rendered.Pixels().end()));
}

TEST_F(BakedIconsTest, MissingOrDamagedFilesAreRefusedAndLeaveTheAtlasEmpty) {
  struct Case {
    const char* name;
    const char* index;  // nullptr: no index file
    bool image;
  };
  const Case cases[] = {
      {"nothing baked", nullptr, false},
      {"no bitmap", R"({"1FA99": [0, 0, 0.1, 0.1, 10, 10]})", false},
      {"index not JSON", "{1FA99: ", true},
      {"cell of five numbers", R"({"1FA99": [0, 0, 0.1, 0.1, 10]})", true},
      {"cell with text", R"({"1FA99": [0, 0, 0.1, "x", 10, 10]})", true},
      {"bitmap of another size", R"({"1FA99": [0, 0, 0.1, 0.1, 10, 10]})", true},
  };
  for (const Case& c : cases) {
    // Starts each case from an empty folder, or an index or bitmap left by the previous case would
    // hide the missing file.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The temporary stream closes at the end of the statement, so the text is on disk before Read
    // opens it.
    if (c.index) std::ofstream(folder_ / BakedIcons::kIndex) << c.index;
    // A real PNG, but far smaller than the atlas.
    if (c.image) {
      // Two by two pixels of four bytes make the 16 bytes.
      ASSERT_TRUE(WritePng(folder_ / BakedIcons::kImage, 2, 2, std::vector<uint8_t>(16)));
    }
    IconAtlas atlas;
    std::string error;
    EXPECT_FALSE(BakedIcons::Read(folder_, atlas, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_FALSE(atlas.IsLoaded()) << c.name;
    EXPECT_EQ(atlas.Find("1FA99"), nullptr) << c.name;
  }
}

}  // namespace
}  // namespace desktop
