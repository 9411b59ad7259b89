/*
 * Checks that measured frame times reach the game as steps between 0 and 0.1 seconds.
 */
#include "app/desktop/FrameTiming.h"

#include <gtest/gtest.h>

#include <limits>

namespace desktop {
namespace {

TEST(DesktopFrameTiming, DeltasAreClampedForTheGame) {
  struct Case {
    const char* what;
    double measured;
    float expected;
  };
  // A finite stall of 3 seconds is cut to 0.1, but infinity counts as an invalid measurement and
  // gives 0, as NaN does.
  const Case cases[] = {
      {"a normal frame", 1.0 / 60.0, 1.0f / 60.0f},
      {"just below the limit", 0.099, 0.099f},
      {"a long stall", 3.0, 0.1f},
      {"no time", 0.0, 0.0f},
      {"clock went back", -0.5, 0.0f},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), 0.0f},
      {"infinite", std::numeric_limits<double>::infinity(), 0.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ClampFrameDelta(c.measured), c.expected) << c.what;
}

}  // namespace
}  // namespace desktop
