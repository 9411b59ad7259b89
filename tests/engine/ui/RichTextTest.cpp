/*
 * Checks how markup text is split into styled runs, and how a Text label uses the result. The
 * parser tests hand a string and a base style to ParseRichText and compare the runs with a compact
 * expected list through ExpectRuns. Valid tags vanish and style the text after them, while
 * anything that is not a valid tag stays in the text as written. The label test covers the step
 * above the parser, where a change of text, style or mode must show in the runs.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// ExpectRuns falls back to this style for every run without a tag colour or size, so text checked
// with it must be parsed with this same base.
constexpr TextStyle kBase{Color::White(), 36.0f};

// A run written compactly: text, then "b"/"i" flags, a tag colour ("" for the base) and a tag
// size (0 for the base).
struct Expected {
  // Left implicit and with defaults so that the tables can write a plain run as just {"text"}.
  Expected(std::string t, std::string f = "", std::string c = "", float s = 0.0f)
      : text(std::move(t)), flags(std::move(f)), color(std::move(c)), size(s) {}
  std::string text;
  std::string flags;
  std::string color;
  float size;
};

void ExpectRuns(const std::vector<TextRun>& runs, const std::vector<Expected>& expected) {
  // A fatal check, because the loop indexes both lists by the same i; it leaves only this helper,
  // and the calling test goes on.
  ASSERT_EQ(runs.size(), expected.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "run " << i);
    const TextRun& run = runs[i];
    const Expected& e = expected[i];
    EXPECT_EQ(run.text, e.text);
    EXPECT_EQ(run.bold, e.flags.find('b') != std::string::npos);
    EXPECT_EQ(run.italic, e.flags.find('i') != std::string::npos);
    // Checked apart from the colour itself, since a tag may name the very colour the base already
    // has.
    EXPECT_EQ(run.colorFromTag, !e.color.empty());
    // The expected colour must be valid hex: FromHex returns an optional that is dereferenced
    // unchecked, so names such as "red" are written as "#FF0000" in the tables.
    EXPECT_EQ(run.color, e.color.empty() ? kBase.color : *Color::FromHex(e.color));
    EXPECT_EQ(run.sizeFromTag, e.size != 0.0f);
    EXPECT_FLOAT_EQ(run.size, e.size != 0.0f ? e.size : kBase.size);
  }
}

struct Case {
  const char* markup;
  std::vector<Expected> runs;
};

// A closing tag ends the matching open tag even when tags cross: in "<b><color=red>x</b>y</color>"
// the </b> ends bold only, so y is still red. Tags with no text between them yield no run.
TEST(UiRichText, TagsNestAndStyleTheirRuns) {
  const Case cases[] = {
      {"plain", {{"plain"}}},
      {"a<b>b</b>c", {{"a"}, {"b", "b"}, {"c"}}},
      {"<color=#FF0000>red <b>bold</b></color> x",
       {{"red ", "", "#FF0000"}, {"bold", "b", "#FF0000"}, {" x"}}},
      {"<color=red>r<color=#00FF00>g</color>r</color>",
       {{"r", "", "#FF0000"}, {"g", "", "#00FF00"}, {"r", "", "#FF0000"}}},
      {"<size=50>big <size=20>small</size></size>", {{"big ", "", "", 50}, {"small", "", "", 20}}},
      {"<B><I>loud</i></B>", {{"loud", "bi"}}},
      {"<color=\"blue\">q</color><color=#11223344>t</color>",
       {{"q", "", "#0000FF"}, {"t", "", "#11223344"}}},
      {"<b>a</b><b>b</b>", {{"ab", "b"}}},  // same style merges
      {"<b><color=red>x</b>y</color>", {{"x", "b", "#FF0000"}, {"y", "", "#FF0000"}}},  // crossed
      {"<b>unclosed", {{"unclosed", "b"}}},  // open tags run to the end
      {"<b></b>", {}},
      {"", {}},
  };
  // Shared by all cases, so each parse must replace the former runs; leftovers would fail the size
  // check.
  std::vector<TextRun> runs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    ParseRichText(c.markup, kBase, runs);
    ExpectRuns(runs, c.runs);
  }
}

// A rejected opening tag also leaves its closing tag without a partner, so both stay literal and
// join the text around them in one run. A stray '<' must not swallow a real tag after it:
// "<b<b>y</b>" gives a literal "<b" and then a bold y.
TEST(UiRichText, BrokenOrUnknownTagsShowAsWritten) {
  const Case cases[] = {
      {"</b>x", {{"</b>x"}}},
      {"<color=nothing>x</color>", {{"<color=nothing>x</color>"}}},
      {"<color=#12345>x", {{"<color=#12345>x"}}},
      {"<color=#GG0000>x", {{"<color=#GG0000>x"}}},
      {"<color=>x", {{"<color=>x"}}},
      {"<size=-3>x</size>", {{"<size=-3>x</size>"}}},
      {"<size=abc>x", {{"<size=abc>x"}}},
      {"<size=1e9>x", {{"<size=1e9>x"}}},
      {"<size=12px>x", {{"<size=12px>x"}}},
      {"<unknown>t", {{"<unknown>t"}}},
      {"a < b > c", {{"a < b > c"}}},
      {"<>", {{"<>"}}},
      {"x<", {{"x<"}}},
      {"<b", {{"<b"}}},
      {"<b<b>y</b>", {{"<b"}, {"y", "b"}}},
      {"5 <3 and <b>4</b>>2", {{"5 <3 and "}, {"4", "b"}, {">2"}}},
  };
  std::vector<TextRun> runs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    ParseRichText(c.markup, kBase, runs);
    ExpectRuns(runs, c.runs);
  }
}

TEST(UiRichText, NoRichTextMeansEverythingIsLiteral) {
  std::vector<TextRun> runs;
  ParseRichText("<b>x</b>", kBase, runs, /*richText=*/false);
  ExpectRuns(runs, {{"<b>x</b>"}});
}

TEST(UiRichText, HostileTextStaysLinearAndIntact) {
  const std::string lots(20000, '<');
  std::string nested;
  // This opens 4000 tags and closes none. No text stands between them, so only "deep" becomes a
  // run, with the innermost colour and bold.
  for (int i = 0; i < 2000; ++i) nested += "<color=red><b>";
  nested += "deep";
  std::vector<TextRun> runs;
  ParseRichText(lots, kBase, runs);
  ExpectRuns(runs, {{lots}});
  ParseRichText(nested, kBase, runs);
  ExpectRuns(runs, {{"deep", "b", "#FF0000"}});
  const std::string longTag = "<color=" + std::string(100, '#') + ">x";
  ParseRichText(longTag, kBase, runs);
  ExpectRuns(runs, {{longTag}});
}

TEST(UiRichText, LabelCachesRunsAndFollowsItsOwnStyle) {
  Runtime runtime;
  auto& label = runtime.GetScene().CreateObject("Gold").AddComponent<Text>();
  label.SetText("Gold: <color=#FFD700>100</color>");
  EXPECT_EQ(label.PlainText(), "Gold: 100");
  const TextRun* first = label.ParseRuns().data();
  label.SetText("Gold: <color=#FFD700>100</color>");
  EXPECT_EQ(label.ParseRuns().data(), first) << "the same text is not parsed again";

  // These are plain fields with no setter call, so ParseRuns itself has to notice that the base
  // style differs from the one it last used.
  label.color = Color::Red();
  label.fontSize = 20.0f;
  const auto& runs = label.ParseRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].color, Color::Red()) << "untagged text takes the label's new colour";
  EXPECT_FLOAT_EQ(runs[0].size, 20.0f);
  EXPECT_EQ(runs[1].color, *Color::FromHex("#FFD700")) << "tagged text keeps its own";

  label.richText = false;
  EXPECT_EQ(label.PlainText(), "Gold: <color=#FFD700>100</color>");
  label.SetText("");
  EXPECT_TRUE(label.ParseRuns().empty());
  EXPECT_EQ(label.PlainText(), "");
}

// Names match in any case and may be quoted, but the whole value has to match: "redd" is refused
// although it begins with a known name.
TEST(UiRichText, ColorValues) {
  EXPECT_EQ(ParseRichTextColor("#00ff00"), Color::Green());
  EXPECT_EQ(ParseRichTextColor("WHITE"), Color::White());
  EXPECT_EQ(ParseRichTextColor("\"black\""), Color::Black());
  EXPECT_EQ(ParseRichTextColor("00ff00"), std::nullopt) << "hex needs its '#'";
  EXPECT_EQ(ParseRichTextColor("redd"), std::nullopt);
  EXPECT_EQ(ParseRichTextColor("\""), std::nullopt);
}

}  // namespace
}  // namespace engine
