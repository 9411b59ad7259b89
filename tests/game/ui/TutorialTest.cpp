// The "drag to move" hint: shown after ten idle seconds, hidden while the joystick is held.

#include <gtest/gtest.h>

#include "engine/input/Joystick.h"
#include "engine/ui/Text.h"
#include "game/ui/Tutorial.h"
#include "tests/game/ui/HudFixture.h"

namespace game::testing {
namespace {

class TutorialTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    kit().SetText("tutorial_drag_to_move", "Drag to sail");
    joystick_ = &scene().CreateObject("Movement").AddComponent<engine::Joystick>();
    engine::Canvas& canvas = MakeCanvas();
    // Root and hint both start inactive. The root is activated last, once Tutorial has its hint
    // and hintText. The hint is never activated here, so it is visible only if Tutorial shows it.
    engine::GameObject& root = MakeWidget("Tutorial", &canvas.transform(), {1080, 1920}, false);
    engine::GameObject& hint = MakeWidget("Hint", &root.transform(), {700, 120}, false);
    tutorial_ = &root.AddComponent<Tutorial>();
    tutorial_->hint = &hint;
    tutorial_->hintText = &hint.AddComponent<engine::Text>();
    root.SetActive(true);
  }

  Tutorial* tutorial_ = nullptr;
  engine::Joystick* joystick_ = nullptr;
};

TEST_F(TutorialTest, TheHintShowsOnlyAfterTenIdleSecondsAndGoesWhenTheShipIsSteered) {
  EXPECT_EQ(tutorial_->hintText->GetText(), "Drag to sail");
  // 9.9 s and then 0.2 s more give 10.1 s, so the two checks lie on either side of the ten-second
  // limit.
  Run(9.9f);
  EXPECT_FALSE(tutorial_->IsHintShown());
  Run(0.2f);
  EXPECT_TRUE(tutorial_->IsHintShown());

  joystick_->SetAxes(0.0f, 1.0f);
  rt().Frame(kFrame);
  EXPECT_FALSE(tutorial_->IsHintShown());
  EXPECT_FLOAT_EQ(Tutorial::nonAction, 0.0f) << "holding the stick restarts the wait";

  joystick_->SetAxes(0.0f, 0.0f);
  // 5.0 + 5.2 = 10.2 s after the release. Had the idle time from before the steering been kept,
  // the hint would already be back at the first check.
  Run(5.0f);
  EXPECT_FALSE(tutorial_->IsHintShown());
  Run(5.2f);
  EXPECT_TRUE(tutorial_->IsHintShown());
}

TEST_F(TutorialTest, ResettingTheSharedTimerHidesTheHintAgain) {
  Run(10.5f);
  ASSERT_TRUE(tutorial_->IsHintShown());
  // The timer is static, so it can be reset without reaching the Tutorial object. The hint follows
  // on the next frame, hence the Frame call before the check.
  Tutorial::nonAction = 0.0f;  // what the gunnery and the mission celebration do
  rt().Frame(kFrame);
  EXPECT_FALSE(tutorial_->IsHintShown());
}

}  // namespace
}  // namespace game::testing
