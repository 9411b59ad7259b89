/*
 * Checks that haptic plays are stamped with their frame, kept in order and passed to a handler,
 * and that an invalid pattern or a disabled device leaves both records untouched.
 */
#include "engine/audio/Haptics.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Runtime.h"

namespace engine {
namespace {

static_assert(static_cast<int>(HapticPattern::LightImpact) == 4);
static_assert(static_cast<int>(HapticPattern::MediumImpact) == 5);

TEST(AudioHaptics, PlaysAreRecordedAndHandedOn) {
  Runtime runtime;
  Haptics& haptics = runtime.Service<Haptics>();
  std::vector<HapticPattern> felt;
  haptics.SetHandler([&felt](HapticPattern p) { felt.push_back(p); });

  // One frame runs before the first play and another before the second, so the stamps must read 1
  // and 2; without these calls the frame checks could not tell the plays apart.
  runtime.Frame(0.02f);
  haptics.Play(HapticPattern::MediumImpact);
  runtime.Frame(0.02f);
  haptics.Play(HapticPattern::LightImpact);
  haptics.Play(static_cast<HapticPattern>(42));  // not a pattern: ignored
  ASSERT_EQ(haptics.Plays().size(), 2u);
  EXPECT_EQ(haptics.Plays()[0].pattern, HapticPattern::MediumImpact);
  EXPECT_EQ(haptics.Plays()[0].frame, 1);
  EXPECT_EQ(haptics.Plays()[1].frame, 2);
  EXPECT_EQ(felt, (std::vector{HapticPattern::MediumImpact, HapticPattern::LightImpact}));
  EXPECT_EQ(haptics.Count(HapticPattern::LightImpact), 1);

  haptics.SetEnabled(false);  // a device without a motor
  haptics.Play(HapticPattern::LightImpact);
  EXPECT_EQ(haptics.Plays().size(), 2u);
  EXPECT_EQ(felt.size(), 2u);
  EXPECT_EQ(&Haptics::Current(), &haptics);
}

}  // namespace
}  // namespace engine
