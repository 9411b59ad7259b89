/*
 * Checks UTF-8 decoding and the layout that turns styled text runs into glyph quads inside a box.
 * The layout tests place short texts with a real font and measure the resulting quads, so
 * alignment, wrapping, style and scale are judged by where the glyphs land. Y grows upwards: a
 * higher line has a larger y, and the top of a box is y + height. Tolerances allow for glyphs that
 * do not fill their line box or advance exactly.
 */
#include "app/desktop/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/app/desktop/DesktopFont.h"

namespace desktop {
namespace {

using engine::Color;
using engine::Rect;
using engine::TextAnchor;
using engine::TextRun;

TextRun MakeRun(std::string text, float size = 40.0f, bool bold = false,
                Color color = Color::White()) {
  TextRun run;
  run.text = std::move(text);
  run.size = size;
  run.bold = bold;
  run.color = color;
  return run;
}

// The box around every quad.
Rect Extent(const std::vector<GlyphQuad>& quads) {
  // Needs at least one quad. Starting from the first one, not from an empty rectangle, keeps the
  // origin from stretching the box.
  Rect all = quads.front().rect;
  for (const GlyphQuad& q : quads)
    all = Rect::MinMaxRect(engine::Vector2::Min(all.Min(), q.rect.Min()),
                           engine::Vector2::Max(all.Max(), q.rect.Max()));
  return all;
}

// Distinct line positions, top first, by the quads' bottoms (the texts have no descenders).
std::vector<float> Lines(const std::vector<GlyphQuad>& quads, float tolerance) {
  std::vector<float> bottoms;
  for (const GlyphQuad& q : quads) {
    bool known = false;
    // Bottoms within one line differ a little, as round letters may dip below the baseline. With a
    // tolerance of 10, bottoms at 960, 959 and 920 count as two lines.
    for (float b : bottoms) known = known || std::abs(b - q.rect.y) < tolerance;
    if (!known) bottoms.push_back(q.rect.y);
  }
  // Sorting through reverse iterators leaves the largest y, the top line, first.
  std::sort(bottoms.rbegin(), bottoms.rend());
  return bottoms;
}

TEST(DesktopUtf8, DecodesAndReplacesBadBytes) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<char32_t> expected;
  };
  const Case cases[] = {
      {"ascii", "Ab", {U'A', U'b'}},
      {"two bytes", "\xC3\xA9", {U'\u00e9'}},
      {"three bytes", "\xE2\x82\xAC!", {U'\u20ac', U'!'}},
      {"four bytes", "\xF0\x9F\x98\x80", {U'\U0001F600'}},
      {"stray continuation", "\x80x", {U'\uFFFD', U'x'}},
      {"cut short at the end", "a\xE2\x82", {U'a', U'\uFFFD', U'\uFFFD'}},
      {"lead without continuation", "\xC3(", {U'\uFFFD', U'('}},
  };
  for (const Case& c : cases) {
    std::vector<char32_t> got;
    // DecodeUtf8 moves `pos` on itself, and by at least one byte even on bad input, or this loop
    // would not end. A bad lead uses up one byte only: E2 82 cut short gives two replacement
    // characters, and C3 before a bracket leaves the bracket to be read.
    for (size_t pos = 0; pos < c.text.size();) got.push_back(DecodeUtf8(c.text, pos));
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST(DesktopTextLayout, AlignsTheBlockInItsBox) {
  DESKTOP_REQUIRE_FONT(font);
  TextLayout layout(*font);
  const Rect box{100, 100, 800, 400};
  const std::vector<TextRun> runs = {MakeRun("Gold 120")};
  for (int anchor = 0; anchor < 9; ++anchor) {
    std::vector<GlyphQuad> quads;
    // After the box and anchor come the scale, whether to wrap, and the alpha.
    TextBox text{box, static_cast<TextAnchor>(anchor), 1.0f, true, 1.0f};
    const engine::Vector2 size = layout.Layout(runs, text, quads);
    ASSERT_FALSE(quads.empty());
    const Rect e = Extent(quads);
    // The gaps between the glyphs and the four sides of the box. An anchor shows as a small gap on
    // its side, or as two equal gaps when centred.
    const float left = e.x - box.x, right = box.x + box.width - (e.x + e.width);
    const float bottom = e.y - box.y, top = box.y + box.height - (e.y + e.height);
    // Anchors run along the rows from the top: 5 is column 2 of row 1, and its name "MR" starts at
    // character 15.
    const int column = anchor % 3, row = anchor / 3;
    const std::string name = std::string("UL UC UR ML MC MR LL LC LR").substr(anchor * 3, 2);
    if (column == 0) {
      EXPECT_LT(left, 5.0f) << name;
    }
    if (column == 1) {
      EXPECT_NEAR(left, right, 6.0f) << name;
    }
    if (column == 2) {
      EXPECT_LT(right, 5.0f) << name;
    }
    // Vertically the block is the line box (ascent to descent), so glyphs sit a little inside.
    if (row == 0) {
      EXPECT_LT(top, 12.0f) << name;
    }
    if (row == 1) {
      EXPECT_NEAR(top, bottom, 12.0f) << name;
    }
    if (row == 2) {
      EXPECT_LT(bottom, 12.0f) << name;
    }
    // The returned height is that of the line box, so it matches the font size however short the
    // letters are.
    EXPECT_NEAR(size.y, 40.0f, 1.0f) << name;
    EXPECT_NEAR(size.x, e.width, 6.0f) << name;
  }
}

TEST(DesktopTextLayout, BreaksLinesAtSpacesNewlinesAndInsideLongWords) {
  DESKTOP_REQUIRE_FONT(font);
  TextLayout layout(*font);
  struct Case {
    const char* what;
    std::string text;
    float width;
    bool wrap;
    // Counts only lines that have quads.
    size_t lines;
  };
  const Case cases[] = {
      {"fits on one line", "Sail on", 600, true, 1},
      {"wraps at the spaces", "sail sail sail sail", 260, true, 2},
      {"newline always breaks", "one\ntwo", 600, true, 2},
      {"empty line between", "one\n\nthree", 600, true, 2},  // the empty line has no quads
      {"no wrapping keeps one line", "sail sail sail sail", 100, false, 1},
  };
  for (const Case& c : cases) {
    std::vector<GlyphQuad> quads;
    const TextBox box{{0, 0, c.width, 1000}, TextAnchor::UpperLeft, 1.0f, c.wrap, 1.0f};
    layout.Layout(std::vector<TextRun>{MakeRun(c.text)}, box, quads);
    ASSERT_FALSE(quads.empty()) << c.what;
    EXPECT_EQ(Lines(quads, 10.0f).size(), c.lines) << c.what;
    // Without wrapping the text may run past the box, so its right edge is not checked.
    if (c.wrap) {
      for (const GlyphQuad& q : quads) EXPECT_LE(q.rect.x + q.rect.width, c.width + 2.0f) << c.what;
    }
  }
  // A word wider than the box breaks where the box ends: as many letters per line as fit.
  const float advance = font->Find(FontFace::Regular, U'a').advance * 40.0f / font->BakeSize();
  const size_t perLine = static_cast<size_t>(150.0f / advance);
  std::vector<GlyphQuad> word;
  layout.Layout(std::vector<TextRun>{MakeRun(std::string(20, 'a'))},
                {{0, 0, 150, 1000}, TextAnchor::UpperLeft, 1.0f, true, 1.0f}, word);
  // Division rounded up: if 6 letters fit on a line, (20 + 5) / 6 gives 4 lines.
  EXPECT_EQ(Lines(word, 10.0f).size(), (20 + perLine - 1) / perLine);
  for (const GlyphQuad& q : word) EXPECT_LE(q.rect.x + q.rect.width, 152.0f);

  // The empty line still takes its height: "three" sits two lines below "one".
  std::vector<GlyphQuad> twoLines, threeLines;
  const TextBox box{{0, 0, 600, 1000}, TextAnchor::UpperLeft, 1.0f, true, 1.0f};
  layout.Layout(std::vector<TextRun>{MakeRun("o\no")}, box, twoLines);
  layout.Layout(std::vector<TextRun>{MakeRun("o\n\no")}, box, threeLines);
  // The same letter stands on both lines, so its shape cancels out and the difference is exactly
  // one line step.
  const float step = twoLines[0].rect.y - twoLines[1].rect.y;
  EXPECT_NEAR(threeLines[0].rect.y - threeLines[1].rect.y, 2.0f * step, 1.0f);
}

TEST(DesktopTextLayout, RunsKeepTheirStyle) {
  DESKTOP_REQUIRE_FONT(font);
  TextLayout layout(*font);
  const Color gold{1.0f, 0.8f, 0.2f, 1.0f};
  const std::vector<TextRun> runs = {MakeRun("H", 40), MakeRun("H", 80, true, gold)};
  std::vector<GlyphQuad> quads;
  layout.Layout(runs, {{0, 0, 1000, 300}, TextAnchor::LowerLeft, 1.0f, true, 0.5f}, quads);
  ASSERT_EQ(quads.size(), 2u);
  // Both runs use the same letter, so the quad heights must follow the sizes, 80 to 40.
  EXPECT_NEAR(quads[1].rect.height / quads[0].rect.height, 2.0f, 0.1f) << "size";
  // A different place in the font texture shows that the bold face was really used, not just a
  // larger regular glyph.
  EXPECT_NE(quads[0].uvMin.x, quads[1].uvMin.x) << "bold glyph";
  EXPECT_EQ(quads[0].color, Color(1, 1, 1, 0.5f)) << "alpha multiplies";
  EXPECT_EQ(quads[1].color, gold.WithAlpha(0.5f));
  EXPECT_NEAR(quads[0].rect.y, quads[1].rect.y, 1.0f) << "one baseline";
  // The factor 0.9 lets neighbouring quads overlap slightly.
  EXPECT_GT(quads[1].rect.x, quads[0].rect.x + quads[0].rect.width * 0.9f) << "in reading order";
}

TEST(DesktopTextLayout, ScalesWithTheCanvas) {
  DESKTOP_REQUIRE_FONT(font);
  TextLayout layout(*font);
  std::vector<GlyphQuad> unit, half;
  const std::vector<TextRun> runs = {MakeRun("Rum 3")};
  // The box is far wider than the text, so halving the scale cannot change the line breaks, only
  // the measured size.
  const engine::Vector2 a =
      layout.Layout(runs, {{0, 0, 2000, 500}, TextAnchor::LowerLeft, 1.0f, true, 1.0f}, unit);
  const engine::Vector2 b =
      layout.Layout(runs, {{0, 0, 2000, 500}, TextAnchor::LowerLeft, 0.5f, true, 1.0f}, half);
  EXPECT_NEAR(b.x, a.x * 0.5f, 2.0f);
  EXPECT_NEAR(b.y, a.y * 0.5f, 1.0f);
}

TEST(DesktopTextLayout, NothingToDraw) {
  DESKTOP_REQUIRE_FONT(font);
  TextLayout layout(*font);
  const TextBox box{{0, 0, 100, 100}, TextAnchor::MiddleCenter, 1.0f, true, 1.0f};
  struct Case {
    const char* what;
    std::vector<TextRun> runs;
  };
  // NaN has its own case because a comparison such as size <= 0 is false for it and would let it
  // through.
  const Case cases[] = {
      {"no runs", {}},
      {"empty run", {MakeRun("")}},
      {"spaces only", {MakeRun("   ")}},
      {"zero size", {MakeRun("abc", 0.0f)}},
      {"NaN size", {MakeRun("abc", std::numeric_limits<float>::quiet_NaN())}},
  };
  for (const Case& c : cases) {
    std::vector<GlyphQuad> quads;
    layout.Layout(c.runs, box, quads);
    EXPECT_TRUE(quads.empty()) << c.what;
  }
}

}  // namespace
}  // namespace desktop
