// A stored island number at the ends of the int range (a damaged or edited store): the game
// comes up on a real island and the next voyage neither overflows nor starts over.

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/LogCapture.h"
#include "game/core/GameData.h"
#include "game/islands/SceneTransition.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {
namespace {

class IslandNumberSafety : public IslandsFixture {};

TEST_F(IslandNumberSafety, ExtremeStoredIslandNumbersComeUpOnARealIsland) {
  const struct {
    int stored;
    int scene;
  } cases[] = {{INT_MAX, 6}, {INT_MAX - 1, 6}, {INT_MIN, 0}, {-1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    MakeRuntime(std::nullopt);
    engine::LogCapture log;  // the clamped read is warned about (once per run)
    Boot(c.stored);
    RunSeconds(1.0f);
    EXPECT_EQ(rt().ActiveSceneNumber(), c.scene);

    // Sailing on from past the last island is no voyage, and never one back to the first.
    const int before = GameData::IslandNumber();
    Transition()->GoingToNextIsland();
    RunSeconds(4.0f);
    if (c.scene == 6) {
      EXPECT_EQ(GameData::IslandNumber(), before);
      EXPECT_EQ(loads_.back(), 6);
    } else {
      EXPECT_GE(GameData::IslandNumber(), 0);
    }
  }
}

}  // namespace
}  // namespace game::testing
