/*
 * Checks the script language on text alone, with no game running. ParseScript returns either all
 * steps of a text or nothing and an error that starts with the file's name and the line;
 * FormatStep turns one step back into text. The first test goes through both directions, the
 * others look at units, line counting and the wording of errors.
 */
#include "app/common/SimScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

// Every step a script can hold, written as FormatStep writes it: parsing and formatting again
// must give the same line, so a recording says exactly what it replays.
TEST(SimScript, EveryStepReadsBackAsWritten) {
  // Each line must already be in the form FormatStep chooses, or the comparison fails. Spans are
  // in plain seconds ("clock +3600", not "+1h"), "after 0" is spelled out, and quotes appear only
  // around text with a space. The stick values have nine digits because that many are enough to
  // restore any float exactly: 0.6 as a float prints as 0.600000024.
  const std::vector<std::string> lines = {
      "frames 120",
      "wait 2.5",
      "wait until pref island >= 1 timeout 30",
      "wait until not popup SettingPopup timeout 2",
      "expect object HUD/Canvas/Popups/SettingPopup",
      "expect pref name == \"Captain Flint\"",
      "press HUD/Canvas/Screens/BottomCanvas/BottomPanel/Settings",
      "press \"Main Camera/Some Button\" at 0.25 0.75",
      "stick 0.600000024 -0.800000012",
      "hold 90 1 for 3",
      "release",
      "sail 40 -60 within 3 timeout 60",
      "advert watched after 0",
      "advert skipped after 5",
      "advert unavailable",
      "advert available",
      "clock +3600",
      "clock -86400",
      "clock set 1798099200000",
      "screen 540 960",
      "pause",
      "resume",
      "focus off",
      "restart",
      "snapshot",
      "prefs",
      "set-pref island=int:2",
      "set-pref rate=float:0.5",
      "set-pref \"name=string:Old Bess\"",
  };
  // The assertions stop the loop before a missing or empty step list could be read.
  for (const std::string& line : lines) {
    std::string error;
    const auto steps = ParseScript(line, "t", error);
    ASSERT_TRUE(steps) << line << ": " << error;
    ASSERT_EQ(steps->size(), 1u) << line;
    EXPECT_EQ(FormatStep(steps->front()), line);
  }
}

TEST(SimScript, UnitsCommentsBlankLinesAndLineNumbers) {
  std::string error;
  // The two good steps before the bad fifth line are not returned either.
  const auto steps =
      ParseScript("# a voyage\n\nwait 1.5m   # ninety seconds\n  clock +2d\nhold 0 0.5 for 500ms\n",
                  "t", error);
  ASSERT_FALSE(steps) << "500ms is no unit";
  EXPECT_EQ(error, "t:5: hold lasts seconds of 0 or more, not '500ms'");

  const auto good =
      ParseScript("# a voyage\n\nwait 1.5m   # ninety seconds\n  clock +2d\n", "t", error);
  ASSERT_TRUE(good) << error;
  ASSERT_EQ(good->size(), 2u);
  EXPECT_EQ((*good)[0].line, 3);
  EXPECT_DOUBLE_EQ((*good)[0].seconds, 90.0);
  EXPECT_DOUBLE_EQ((*good)[1].seconds, 172800.0);
}

// A bad line stops the whole script before anything runs, naming the file, line and fault.
TEST(SimScript, BadLinesAreNamedWithWhatIsWrong) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Order comparisons such as > need a number on the right, while == also takes text, as with
  // "Captain Flint" above. Numbers are held to their range too: a press position of 2 lies outside
  // 0 to 1.
  const Case cases[] = {
      {"jump 3", "unknown step 'jump'"},
      {"frames -1", "frames takes a whole number"},
      {"frames 2.5", "frames takes a whole number"},
      {"wait soon", "wait takes seconds of 0 or more, not 'soon'"},
      {"wait until pref gold > lots", "'>' compares numbers, and 'lots' is not one"},
      {"wait until pref gold is 3", "write the condition as: pref KEY OP VALUE"},
      {"wait until weather fine", "unknown condition 'weather'"},
      {"wait until object", "the object's path is missing"},
      {"wait until popup Map timeout", "'timeout' needs a value"},
      {"wait until popup Map after 3", "unexpected 'after'"},
      {"expect popup Map now", "unexpected 'now' after the condition"},
      {"press", "write it as: press PATH"},
      {"press Button at 2 0", "two fractions from 0 to 1"},
      {"press \"Unclosed", "a quote is not closed"},
      {"stick left", "write it as: stick X Y"},
      {"hold 90 1 3", "write it as: hold HEADING DEFLECTION for SECONDS"},
      {"sail 10", "write it as: sail X Z"},
      {"sail 10 20 timeout -1", "'timeout' needs a number of 0 or more"},
      {"advert maybe", "write it as: advert watched|skipped"},
      {"advert unavailable after 3", "write it as: advert unavailable|available"},
      {"clock tomorrow", "'tomorrow' is not a time span"},
      {"screen 0 960", "the screen needs at least 1 x 1 pixels"},
      {"focus maybe", "write it as: focus on, or focus off"},
      {"pause now", "write it as: pause"},
      {"set-pref gold=int:lots", "is not a whole number"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseScript(std::string("frames 1\n") + c.line, "play.txt", error)) << c.line;
    // rfind with start 0 can match only at the very beginning, so this tests for a prefix.
    EXPECT_EQ(error.rfind("play.txt:2: ", 0), 0u) << c.line << " -> " << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.line << " -> " << error;
  }
}

}  // namespace
}  // namespace app
