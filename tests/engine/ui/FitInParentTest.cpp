#include "engine/ui/FitInParent.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A panel made for a tall screen on a short one: the scale about its pivot keeps every edge
// inside the room, also when the panel sits off centre.
TEST(FitInParent, ScalesAboutThePivotUntilEveryEdgeIsInside) {
  struct Case {
    Rect rect;
    Vector2 pivot;
    float expected;
  };
  const Rect room{0, 0, 1920, 1080};
  const Case cases[] = {
      {{460, 190, 1000, 700}, {960, 540}, 1.0f},               // fits already: left alone
      {{460, -210, 1000, 1500}, {960, 540}, 520.0f / 750.0f},  // too tall, centred
      {{460, -65, 1000, 1500}, {960, 685}, 0.5f},              // raised: the top edge decides
      {{-100, 0, 100, 100}, {-50, 50}, 0.05f},                 // pivot outside: the floor
  };
  for (const Case& c : cases)
    EXPECT_NEAR(FitInParent::FitScale(c.rect, c.pivot, room, 20.0f), c.expected, 1e-4f)
        << c.rect.y << " " << c.rect.height;
}

}  // namespace
}  // namespace engine
