// The window's own command-line options: its size and the screenshot tour's folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/AppOptions.h"

namespace desktop {
namespace {

// Puts the program name first, where argv[0] belongs. The argv pointers refer to the strings in
// args, so args must not change once they are taken.
std::optional<app::AppOptions> Parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "seven_isles");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  bool help = false;
  return app::ParseAppOptions(static_cast<int>(argv.size()), argv.data(), error, help);
}

TEST(WindowOptions, TheWindowSizeIsReadAndNonsenseIsRefusedWithAReason) {
  struct Case {
    const char* value;
    int width, height;  // 0: refused
  };
  // Both a small and a capital x separate the numbers. 10x10 and 99999x540 are well formed but
  // refused for their size, and anything after the second number spoils the value.
  const Case cases[] = {
      {"960x540", 960, 540}, {"540X960", 540, 960}, {"960", 0, 0},       {"960x", 0, 0},
      {"x540", 0, 0},        {"10x10", 0, 0},       {"960x540x2", 0, 0}, {"960x540px", 0, 0},
      {"-960x540", 0, 0},    {"99999x540", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::string error;
    const auto options = Parse({"--window", c.value}, error);
    if (c.width == 0) {
      EXPECT_FALSE(options);
      // A refusal has to name the option, so the player knows which one was wrong.
      EXPECT_NE(error.find("--window"), std::string::npos);
      continue;
    }
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->windowWidth, c.width);
    EXPECT_EQ(options->windowHeight, c.height);
  }
  std::string error;
  const auto defaults = Parse({}, error);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->windowWidth, 540);
  EXPECT_EQ(defaults->windowHeight, 960);
  EXPECT_FALSE(defaults->tour);
}

TEST(WindowOptions, TheTourNeedsItsFolder) {
  std::string error;
  const auto options = Parse({"--tour", "shots"}, error);
  ASSERT_TRUE(options) << error;
  ASSERT_TRUE(options->tour);
  EXPECT_EQ(options->tour->string(), "shots");
  // With no folder after it, the option is refused rather than ignored.
  EXPECT_FALSE(Parse({"--tour"}, error));
}

}  // namespace
}  // namespace desktop
