// The rating popup: stars, the rate button's store link, the late close button, and closing.

#include <gtest/gtest.h>

#include "engine/content/ContentLoader.h"
#include "engine/input/Joystick.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/offers/CustomRateUs.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {
namespace {

// Each case opens its own popup on a freshly booted game, so chosen stars do not carry over
// between cases.
class RateUsTest : public IslandsFixture {
 protected:
  // BootReady must come first, since both the template loader and the scene belong to the runtime
  // it starts.
  CustomRateUs& Open() {
    BootReady(0);
    auto look = rt().Content().LoadTemplate("offers/custom_rate_us");
    EXPECT_NE(look, nullptr);
    engine::GameObject* popup = rt().GetScene().Instantiate(*look);
    return *popup->GetComponent<CustomRateUs>();
  }
  // Judges a star by the sprite it shows, so the count reflects what the player sees rather than a
  // stored rating.
  static int YellowStars(const CustomRateUs& rate) {
    int yellow = 0;
    for (const auto& star : rate.stars)
      if (star->gameObject().GetComponent<engine::Image>()->SpriteName() == rate.yellowStar)
        ++yellow;
    return yellow;
  }
  bool Click(engine::Button* button) {
    return button && rt().Service<engine::UiSystem>().Click(*button);
  }
};

TEST_F(RateUsTest, StarsColourUpToTheChosenOneAndEnableRating) {
  CustomRateUs& rate = Open();
  ASSERT_EQ(rate.stars.size(), 5u);
  EXPECT_FALSE(rate.RateUsButton->interactable);
  EXPECT_TRUE(Click(rate.stars[2].Get()));
  EXPECT_EQ(YellowStars(rate), 3);
  EXPECT_TRUE(rate.RateUsButton->interactable);
  // Choosing a lower star takes colour back: stars 0 to 2 were yellow, and now only star 0 is.
  EXPECT_TRUE(Click(rate.stars[0].Get()));
  EXPECT_EQ(YellowStars(rate), 1);

  EXPECT_TRUE(Click(rate.RateUsButton.Get()));
  ASSERT_EQ(engine::Application::Current().OpenedUrls().size(), 1u);
  EXPECT_EQ(engine::Application::Current().OpenedUrls()[0], rate.storeUrl);
  EXPECT_NE(rt().GetScene().FindObjectOfType<CustomRateUs>(), nullptr);  // it stays open
}

TEST_F(RateUsTest, CloseButtonComesAfterThreeSecondsAndClosingFreesTheShip) {
  CustomRateUs& rate = Open();
  // Switched off by hand so that the last check can pass only if closing the popup switches it on
  // again.
  engine::Joystick::Find("Movement")->SetEnabled(false);
  RunSeconds(2.9f);
  EXPECT_FALSE(rate.Close->gameObject().ActiveSelf());
  // 2.9 s plus 0.2 s makes 3.1 s, just past the three-second mark.
  RunSeconds(0.2f);
  ASSERT_TRUE(rate.Close->gameObject().ActiveSelf());
  EXPECT_TRUE(Click(rate.Close.Get()));
  RunSeconds(0.05f);
  EXPECT_EQ(rt().GetScene().FindObjectOfType<CustomRateUs>(), nullptr);
  EXPECT_TRUE(engine::Joystick::Find("Movement")->IsEnabled());
}

}  // namespace
}  // namespace game::testing
