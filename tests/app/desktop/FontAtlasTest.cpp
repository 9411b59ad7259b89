/*
 * Checks the baked font atlas: glyph metrics, the pixels behind them, fallback between faces,
 * kerning and refusal of bad files. Glyph boxes are given as fractions of the bitmap, so the tests
 * multiply them by its width and height to reach pixels, one coverage byte each. Tests of real
 * glyphs share one atlas and skip without the fonts; the refusal test loads its own.
 */
#include "app/desktop/FontAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/app/desktop/DesktopFont.h"

namespace desktop {
namespace {

TEST(DesktopFontAtlas, BakesLettersWithRealMetrics) {
  DESKTOP_REQUIRE_FONT(font);
  EXPECT_GT(font->Ascent(FontFace::Regular), 0.0f);
  EXPECT_LT(font->Descent(FontFace::Regular), 0.0f);
  // Descent is negative, so subtracting it adds the two parts into the full line height.
  EXPECT_NEAR(font->Ascent(FontFace::Regular) - font->Descent(FontFace::Regular), font->BakeSize(),
              1.0f);
  for (char32_t c : {U'A', U'g', U'0', U'\u00e9', U'\u2026'}) {
    const Glyph& g = font->Find(FontFace::Regular, c);
    EXPECT_GT(g.advance, 0.0f) << static_cast<int>(c);
    EXPECT_GT(g.x1, g.x0) << static_cast<int>(c);
    EXPECT_GT(g.y1, g.y0) << static_cast<int>(c);
    EXPECT_GT(g.u1, g.u0) << static_cast<int>(c);
    EXPECT_GT(g.v1, g.v0) << static_cast<int>(c);
  }
  // Descenders reach below the baseline, capitals do not.
  EXPECT_LT(font->Find(FontFace::Regular, U'g').y0, 0.0f);
  EXPECT_GE(font->Find(FontFace::Regular, U'A').y0, -1.0f);
  // The atlas holds coverage where the glyph's box says.
  const Glyph& a = font->Find(FontFace::Regular, U'W');
  // Counts pixels with more than half coverage inside the box of 'W'; a box pointing at an empty
  // part of the bitmap would count none.
  int covered = 0;
  for (int y = static_cast<int>(a.v0 * font->Height()); y < static_cast<int>(a.v1 * font->Height());
       ++y)
    for (int x = static_cast<int>(a.u0 * font->Width()); x < static_cast<int>(a.u1 * font->Width());
         ++x)
      covered += font->Pixels()[static_cast<size_t>(y) * font->Width() + x] > 128;
  EXPECT_GT(covered, 50);
}

TEST(DesktopFontAtlas, FallsBackForMissingGlyphs) {
  DESKTOP_REQUIRE_FONT(font);
  const Glyph& regularA = font->Find(FontFace::Regular, U'A');
  const Glyph& boldA = font->Find(FontFace::Bold, U'A');
  EXPECT_NE(regularA.u0, boldA.u0) << "bold has its own glyphs";
  EXPECT_EQ(boldA.face, static_cast<int>(FontFace::Bold));
  // Symbols are baked in the regular face only; bold text borrows them.
  const Glyph& skull = font->Find(FontFace::Bold, U'\u2620');
  EXPECT_EQ(skull.face, static_cast<int>(FontFace::Regular));
  // Compares addresses: the bold lookup must return the regular face's own entry, not a copy.
  EXPECT_EQ(&skull, &font->Find(FontFace::Regular, U'\u2620'));
  EXPECT_EQ(font->Kerning(FontFace::Bold, boldA, skull), 0.0f) << "no pairs across faces";
  // What neither face has shows as '?'.
  EXPECT_EQ(&font->Find(FontFace::Regular, U'\u4e2d'), &font->Find(FontFace::Regular, U'?'));
  // The last resort is the '?' of the face that was asked for, so bold text gets the bold one.
  EXPECT_EQ(&font->Find(FontFace::Bold, U'\U0001F600'), &font->Find(FontFace::Bold, U'?'));
}

TEST(DesktopFontAtlas, KerningPullsPairsTogether) {
  DESKTOP_REQUIRE_FONT(font);
  const Glyph& a = font->Find(FontFace::Regular, U'A');
  const Glyph& v = font->Find(FontFace::Regular, U'V');
  EXPECT_LT(font->Kerning(FontFace::Regular, a, v), 0.0f);
}

// The bitmap ends just below its lowest glyph: nothing baked is cut off, every glyph's
// coordinates stay inside, and no blank rows are uploaded for nothing.
TEST(DesktopFontAtlas, TheBitmapEndsBelowItsLowestGlyph) {
  DESKTOP_REQUIRE_FONT(font);
  ASSERT_EQ(font->Pixels().size(), static_cast<size_t>(font->Width()) * font->Height());
  EXPECT_LT(font->Height(), font->Width() / 2) << "the glyphs fill about a third of a square";
  float lowest = 0.0f;
  for (FontFace face : {FontFace::Regular, FontFace::Bold}) {
    // Code points the font lacks need no special case, as Find answers with the '?' glyph, whose
    // box is checked again harmlessly.
    for (char32_t c = 0x20; c <= 0x27BF; ++c) {
      const Glyph& g = font->Find(face, c);
      ASSERT_LE(g.v1, 1.0f) << static_cast<int>(c);
      ASSERT_GE(g.v0, 0.0f) << static_cast<int>(c);
      // v grows downwards, so the largest v1 belongs to the lowest glyph.
      lowest = std::max(lowest, g.v1);
    }
  }
  const float lowestRow = lowest * static_cast<float>(font->Height());
  // For example, a lowest row of 301 plus one clear row is 302, rounded up to a height of 304: 302
  // >= 300 holds. A height of 308 would fail, since 302 < 304.
  EXPECT_GE(lowestRow + 1.0f, static_cast<float>(font->Height() - 4))
      << "a clear row under the lowest glyph, rounded up to a multiple of 4, and no more";
  EXPECT_EQ(font->Height() % 4, 0);
  // The lowest glyph's pixels are there: coverage on the rows just above its bottom.
  int covered = 0;
  const auto bottom = static_cast<int>(lowestRow);
  // Looks at eight rows at most, clamped so that a very low count cannot start above the bitmap.
  for (int y = std::max(0, bottom - 8); y < bottom; ++y)
    for (int x = 0; x < font->Width(); ++x)
      covered += font->Pixels()[static_cast<size_t>(y) * font->Width() + x] > 0;
  EXPECT_GT(covered, 0);
}

TEST(DesktopFontAtlas, RefusesMissingOrBrokenFiles) {
  const auto dir = std::filesystem::temp_directory_path() / "seven_desktop_font_test";
  std::filesystem::create_directories(dir);
  const auto junk = dir / "junk.ttf";
  std::ofstream(junk) << "not a font at all";
  // No skip is needed when the font is not installed: the path is then empty, and each case still
  // names a file that cannot be loaded.
  const auto real = FontAtlas::FindFontFile("DejaVuSans.ttf");
  struct Case {
    const char* what;
    std::filesystem::path regular, bold;
  };
  const Case cases[] = {
      {"missing regular", dir / "missing.ttf", real},
      {"missing bold", real, dir / "missing.ttf"},
      {"not a font", junk, junk},
  };
  for (const Case& c : cases) {
    // A new atlas for each case, so that IsLoaded speaks only of this attempt.
    FontAtlas font;
    std::string error;
    EXPECT_FALSE(font.Load(c.regular, c.bold, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_FALSE(font.IsLoaded()) << c.what;
  }
  std::filesystem::remove_all(dir);
  EXPECT_TRUE(FontAtlas::FindFontFile("no-such-font-file.ttf").empty());
}

}  // namespace
}  // namespace desktop
