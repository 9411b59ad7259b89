// Stored ship levels and bonuses are outside input: whatever a damaged or edited store holds,
// what the ship reads stays in a range it can add to without overflowing.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "game/ship/ShipAdditionalStats.h"
#include "game/ship/ShipStatsHolder.h"
#include "tests/game/ship/ShipFixture.h"

namespace game::testing {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

class ShipStoredValues : public ShipFixture {};

// Bonuses beyond a million either way are pulled back to that bound, infinities included. NaN has
// no nearer bound and reads as 0, and an ordinary 2.5 passes unchanged.
TEST_F(ShipStoredValues, BonusesAreKeptFiniteAndSmallEnoughToAdd) {
  const struct {
    float stored;
    float read;
  } cases[] = {{3e38f, 1e6f},
               {kInf, 1e6f},
               {-kInf, -1e6f},
               {-3e38f, -1e6f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f},
               {2.5f, 2.5f}};
  for (ShipParamentersType type : {ShipParamentersType::Speed, ShipParamentersType::Damage}) {
    for (const auto& c : cases) {
      engine::LogCapture log;
      // Written straight to preferences, past ShipAdditionalStats::Set, as an edited store would
      // hold it.
      rt().Prefs().SetFloat(ShipAdditionalStats::Key(type), c.stored);
      const float bonus = ShipAdditionalStats()[type];
      EXPECT_EQ(bonus, c.read) << c.stored;
      // What the ship does with it: a table value plus the truncated bonus.
      const long long sum = 250LL + ShipAdditionalStats::Truncated(bonus);
      // The sum is a long long, so the check itself cannot overflow. The largest case is 250 +
      // 1000000 = 1000250, far inside int.
      EXPECT_GE(sum, INT_MIN);
      EXPECT_LE(sum, INT_MAX);
      // NaN compares false here, so it is skipped along with the negative cases; 2.5 truncates to
      // 2 and gives 252.
      if (c.stored > 0.0f) {
        EXPECT_GT(sum, 250) << "a huge bonus never wraps negative";
      }
    }
  }
}

TEST_F(ShipStoredValues, LevelsAreKeptWhereTheNextLevelCannotOverflow) {
  // The ship level has a floor of 1 and the other values a floor of 0. Levels and the upgrade
  // count stop at a million, experience at a billion.
  const struct {
    std::string_view key;
    int stored;
    int read;
  } cases[] = {{ShipStatsHolder::kLevelKey, INT_MIN, 1},
               {ShipStatsHolder::kLevelKey, 0, 1},
               {ShipStatsHolder::kLevelKey, INT_MAX, 1'000'000},
               {ShipStatsHolder::kLevelKey, 7, 7},
               {ShipStatsHolder::kSpeedKey, INT_MAX, 1'000'000},
               {ShipStatsHolder::kDamageKey, -5, 0},
               {ShipStatsHolder::kHealthKey, INT_MIN, 0},
               {ShipStatsHolder::kUpgradesKey, INT_MAX, 1'000'000},
               {ShipStatsHolder::kExperienceKey, INT_MIN, 0},
               {ShipStatsHolder::kExperienceKey, INT_MAX, 1'000'000'000}};
  // Only getters are called, and they read preferences without needing an experience table.
  const ShipStatsHolder stats(nullptr);
  for (const auto& c : cases) {
    engine::LogCapture log;
    rt().Prefs().SetInt(c.key, c.stored);
    int read = 0;
    if (c.key == ShipStatsHolder::kLevelKey) read = stats.Level();
    if (c.key == ShipStatsHolder::kSpeedKey) read = stats.Speed();
    if (c.key == ShipStatsHolder::kDamageKey) read = stats.Damage();
    if (c.key == ShipStatsHolder::kHealthKey) read = stats.Health();
    if (c.key == ShipStatsHolder::kUpgradesKey) read = stats.UpgradesCount();
    if (c.key == ShipStatsHolder::kExperienceKey) read = stats.Experience();
    EXPECT_EQ(read, c.read) << c.key << " " << c.stored;
    // At the upper bound one more level gives 1000001, so code that adds 1 to a stored level stays
    // within int.
    EXPECT_LT(read, INT_MAX) << "one more level still fits";
  }
}

}  // namespace
}  // namespace game::testing
