// Colour icons from the emoji font: code points are read from sprite names, rendered once into
// the atlas bitmap in colour, and the interface batch draws them in place of the sprite's shape.
// The font-dependent cases skip where fonts-noto-color-emoji is not installed.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/desktop/IconAtlas.h"
#include "app/desktop/MipChain.h"
#include "app/desktop/UiBatchBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/desktop/DesktopFont.h"

namespace desktop {
namespace {

TEST(IconCodePoints, HexNamesWithOrWithoutPrefixAndVariationSuffix) {
  struct Case {
    const char* text;
    std::optional<char32_t> expected;
  };
  // Letter case does not matter and the variation suffix is dropped. 110000 is one past 10FFFF,
  // the highest Unicode code point, and a single bad digit, as in 12x4, refuses the whole name.
  const Case cases[] = {
      {"1F4B0", 0x1F4B0},       {"U+1f5fa", 0x1F5FA}, {"2699-FE0F", 0x2699},
      {"", std::nullopt},       {"G", std::nullopt},  {"12x4", std::nullopt},
      {"110000", std::nullopt}, {"0", std::nullopt},  {"1234567", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(IconAtlas::ParseCodePoint(c.text), c.expected) << c.text;
}

TEST(IconAtlasLoad, AMissingFontIsAnErrorAndFindsNothing) {
  IconAtlas atlas;
  std::string error;
  EXPECT_FALSE(atlas.Load("/nonexistent/NotoColorEmoji.ttf", error));
  // The message has to name the path that failed.
  EXPECT_NE(error.find("/nonexistent"), std::string::npos);
  EXPECT_EQ(atlas.Find("1F4B0"), nullptr);
}

// The renderer uploads only the rows of cells in use, from the top: every icon must lie inside.
TEST(IconAtlasUsedHeight, AdoptedIconsCountTheirLowestCellRow) {
  const int cell = IconAtlas::kCellSize;
  const float height = static_cast<float>(IconAtlas::kRows * cell);
  // Builds a cell in the given row whose picture starts 4 pixels below the row's top and is 136
  // pixels high, expressed as fractions of the full bitmap height.
  const auto cellAt = [&](int row) {
    const float top = static_cast<float>(row * cell + 4), bottom = top + 136.0f;
    return IconCell{0.0f, top / height, 0.1f, bottom / height, 136, 136};
  };
  struct Case {
    const char* what;
    std::map<std::string, IconCell, std::less<>> cells;
    int rows;
  };
  // The height is the lowest row's index plus one: row 4 gives 5 rows. The map sorts 1F5FA before
  // 1FA99, so the lower row is met first, and code that kept just the last cell's row would answer
  // 1.
  const Case cases[] = {
      {"none", {}, 0},
      {"first row", {{"1FA99", cellAt(0)}}, 1},
      {"a later row, listed first", {{"1F5FA", cellAt(4)}, {"1FA99", cellAt(0)}}, 5},
      {"the last row", {{"2693", cellAt(IconAtlas::kRows - 1)}}, IconAtlas::kRows},
  };
  for (const Case& c : cases) {
    IconAtlas atlas;
    // Built anew for each case because Adopt is handed the buffer by move. The size is four bytes
    // for each pixel of the full bitmap, however few cells are used.
    std::vector<uint8_t> pixels(static_cast<size_t>(atlas.Width()) * atlas.Height() * 4, 0);
    ASSERT_TRUE(atlas.Adopt(std::move(pixels), c.cells)) << c.what;
    EXPECT_EQ(atlas.UsedHeight(), c.rows * cell) << c.what;
  }
}

// The levels are made ahead of the upload and kept: they must follow every change of the bitmap.
TEST(IconAtlasUsedLevels, FollowTheBitmapThroughEachAdoption) {
  const float height = static_cast<float>(IconAtlas::kRows * IconAtlas::kCellSize);
  // One cell in the first row, from pixel 4 to pixel 140, so one row of cells counts as used.
  const std::map<std::string, IconCell, std::less<>> firstRow = {
      {"2693", IconCell{0.0f, 4.0f / height, 0.1f, 140.0f / height, 136, 136}}};
  IconAtlas atlas;
  const size_t size = static_cast<size_t>(atlas.Width()) * atlas.Height() * 4;
  // The same atlas adopts both shades, so levels kept from the first would differ from those
  // expected for the second.
  for (const uint8_t shade : {uint8_t{40}, uint8_t{200}}) {
    std::vector<uint8_t> pixels(size, shade);
    // Has to be built before Adopt, since the pixels are moved away there. It covers the one used
    // row, not the whole bitmap.
    const std::vector<MipLevel> expected =
        BuildMipChain(pixels.data(), atlas.Width(), IconAtlas::kCellSize, 4);
    ASSERT_TRUE(atlas.Adopt(std::move(pixels), firstRow));
    const std::vector<MipLevel>& levels = atlas.UsedLevels();
    ASSERT_EQ(levels.size(), expected.size()) << int{shade};
    for (size_t i = 0; i < levels.size(); ++i)
      EXPECT_EQ(levels[i].pixels, expected[i].pixels) << int{shade} << " level " << i + 1;
  }
}

class IconAtlasFont : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto font = IconAtlas::FindIconFont();
    // A skip raised in SetUp also keeps the test body from running, so the tests can rely on a
    // loaded atlas.
    if (font.empty()) GTEST_SKIP() << "fonts-noto-color-emoji is not installed";
    std::string error;
    ASSERT_TRUE(atlas.Load(font, error)) << error;
  }
  IconAtlas atlas;
};

TEST_F(IconAtlasFont, AnIconIsRenderedOnceInColourIntoItsOwnCell) {
  const IconCell* coin = atlas.Find("1FA99");
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(atlas.IsDirty());
  EXPECT_EQ(atlas.Find("1FA99"), coin) << "the same cell, not a second rendering";
  EXPECT_EQ(atlas.Count(), 1u);
  // Clears the dirty flag, so that the check below can only be met by the new icon.
  atlas.MarkUploaded();
  const IconCell* map = atlas.Find("1F5FA");
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(atlas.IsDirty()) << "a new icon asks for an upload";
  // The first cell's pointer is used after a second icon was rendered, so cells must keep their
  // address as the atlas grows. Both icons fall in the first row, where the second lies to the
  // right.
  EXPECT_GE(map->u0, coin->u1) << "cells do not overlap";

  // Real colour: opaque pixels of many different hues inside the coin's cell, none outside.
  const int x0 = static_cast<int>(coin->u0 * atlas.Width());
  const int y0 = static_cast<int>(coin->v0 * atlas.Height());
  std::set<int> colours;
  int opaque = 0;
  for (int y = y0; y < y0 + coin->height; ++y) {
    for (int x = x0; x < x0 + coin->width; ++x) {
      const uint8_t* p = &atlas.Pixels()[(static_cast<size_t>(y) * atlas.Width() + x) * 4];
      // Leaves out clear and half-clear pixels, such as soft edges, so that blending does not add
      // to the number of colours.
      if (p[3] < 200) continue;
      ++opaque;
      // Keeps the top four bits of each channel, so nearly equal shades count as one. For example,
      // (255, 200, 16) becomes F, C and 1, stored as 0xFC1.
      colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
    }
  }
  // At least a quarter of the cell has to be filled, which a few stray pixels would not reach.
  EXPECT_GT(opaque, coin->width * coin->height / 4);
  EXPECT_GT(colours.size(), 20u);
  // Index 3 is the alpha byte of the bitmap's top left pixel.
  EXPECT_EQ(atlas.Pixels()[3], 0) << "the border of the first cell stays clear";
}

TEST_F(IconAtlasFont, TheUsedHeightGrowsByWholeRowsAsIconsArrive) {
  EXPECT_EQ(atlas.UsedHeight(), 0);
  // Thirteen icons: a full row of twelve and one more.
  const char* const icons[] = {"1FA99", "1F5FA", "2693",  "1F480", "1F48E", "1F511", "1F37E",
                               "1F4B0", "1F6A2", "1F465", "1F512", "2699",  "1F3F4"};
  int rendered = 0;
  for (const char* icon : icons) {
    const IconCell* cell = atlas.Find(icon);
    ASSERT_NE(cell, nullptr) << icon;
    ++rendered;
    // Division rounded up: with twelve columns, 12 icons give 23 / 12 = 1 row and 13 give 24 / 12
    // = 2.
    const int rows = (rendered + IconAtlas::kColumns - 1) / IconAtlas::kColumns;
    EXPECT_EQ(atlas.UsedHeight(), rows * IconAtlas::kCellSize) << icon;
    EXPECT_LE(cell->v1 * static_cast<float>(atlas.Height()), static_cast<float>(atlas.UsedHeight()))
        << icon << " lies inside the uploaded rows";
  }
  atlas.Find("E000");  // refused: uses no cell
  EXPECT_EQ(atlas.UsedHeight(), 2 * IconAtlas::kCellSize);
}

TEST_F(IconAtlasFont, TheUsedLevelsIncludeAnIconRenderedAfterThemAndGoWithTheUpload) {
  ASSERT_NE(atlas.Find("1F4B0"), nullptr);
  // This call makes the levels before the second icon exists; without it the test could not tell
  // stale levels from fresh ones.
  ASSERT_FALSE(atlas.UsedLevels().empty());
  ASSERT_NE(atlas.Find("2693"), nullptr);  // the same row of cells: the same level sizes
  // Built from the bitmap as it stands after the second icon, and only over the used height, as
  // the atlas does.
  const std::vector<MipLevel> expected =
      BuildMipChain(atlas.Pixels().data(), atlas.Width(), atlas.UsedHeight(), 4);
  const std::vector<MipLevel>& levels = atlas.UsedLevels();
  ASSERT_EQ(levels.size(), expected.size());
  for (size_t i = 0; i < levels.size(); ++i)
    EXPECT_EQ(levels[i].pixels, expected[i].pixels) << "level " << i + 1;
  atlas.MarkUploaded();  // drops them; asked again, they are made again
  EXPECT_EQ(atlas.UsedLevels().size(), expected.size());
}

TEST_F(IconAtlasFont, UnknownIconsAreRefusedWithoutUsingACell) {
  EXPECT_EQ(atlas.Find("E000"), nullptr) << "a private-use code point the font lacks";
  EXPECT_EQ(atlas.Find("not-hex"), nullptr);
  // A refused name must leave no trace: a cell taken or a dirty flag set would cost space or an
  // upload for nothing.
  EXPECT_EQ(atlas.Count(), 0u);
  EXPECT_FALSE(atlas.IsDirty());
}

TEST_F(IconAtlasFont, TheBatchDrawsTheIconInsteadOfTheShapeAndFallsBackWithoutIt) {
  DESKTOP_REQUIRE_FONT(font);
  engine::Runtime runtime;
  auto sprites = std::make_unique<engine::SpriteAtlas>("ui");
  // Two sprites alike but for the icon: the font has the first and lacks the second, so any
  // difference in drawing comes from the icon lookup.
  ASSERT_TRUE(sprites->LoadFromText(R"({"sprites": {
    "coin": {"color": [1, 0.8, 0, 1], "shape": "circle", "glyph": "G", "icon": "1FA99"},
    "lost": {"color": [1, 0.8, 0, 1], "shape": "circle", "glyph": "G", "icon": "E000"}}})",
                                    "test"));
  ASSERT_TRUE(runtime.Service<engine::UiSystem>().AddAtlas(std::move(sprites)));
  engine::GameObject& canvas = runtime.GetScene().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  // Adds an image under the canvas and returns it, so that the caller can still change its colour.
  const auto image = [&](const char* sprite, engine::Rect r) -> engine::Image& {
    engine::GameObject& o = runtime.GetScene().CreateObject(sprite, &canvas.transform());
    o.AddComponent<engine::RectTransform>().SetAnchoredRect({0, 0}, r.Size(), r.Position());
    auto& img = o.AddComponent<engine::Image>();
    img.SetSprite(sprite);
    return img;
  };
  // The dark tint and the half alpha are told apart below: the icon must ignore the first and
  // follow the second.
  image("coin", {0, 0, 200, 100}).color = {0.2f, 0.2f, 0.2f, 0.5f};
  image("lost", {300, 0, 100, 100});
  std::vector<engine::DrawItem> items;
  runtime.Service<engine::UiSystem>().CollectDrawList(items);
  UiBatchBuilder batch(*font, &atlas);
  batch.AddDrawList(items);
  const auto& v = batch.Vertices();
  // Three quads of four vertices: the coin's icon at 0, the lost sprite's shape at 4 and its glyph
  // at 8.
  ASSERT_GE(v.size(), 12u);
  // The coin: one icon quad, square inside the wide rect, centred, keeping its own colours.
  EXPECT_EQ(static_cast<UiShape>(static_cast<int>(v[0].kind)), UiShape::Icon);
  // Vertices 0 and 2 are opposite corners, so their differences are the quad's width and height.
  // In the rect of 200 by 100, a square icon would span x from 50 to 150, centred on 100.
  const float w = v[2].x - v[0].x, h = v[2].y - v[0].y;
  EXPECT_NEAR(w / h, atlas.Find("1FA99")->Aspect(), 0.02f);
  EXPECT_NEAR((v[0].x + v[2].x) / 2, 100.0f, 0.5f);
  EXPECT_EQ(v[0].r, 1.0f) << "not tinted";
  EXPECT_EQ(v[0].a, 0.5f) << "but faded with its image";
  // The sprite whose icon the font lacks keeps its shape and glyph.
  EXPECT_EQ(static_cast<UiShape>(static_cast<int>(v[4].kind)), UiShape::Ellipse);
  EXPECT_EQ(static_cast<UiShape>(static_cast<int>(v[8].kind)), UiShape::Glyph);
}

}  // namespace
}  // namespace desktop
