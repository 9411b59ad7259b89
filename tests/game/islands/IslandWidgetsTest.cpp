// The small pieces of the scene flow's interface: the sea map's scroll target, the arrival
// popup, the map button and the next-island window's texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/islands/GoToNewIsland.h"
#include "game/islands/MapButton.h"
#include "game/islands/SceneTransition.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {
namespace {

// Exercises the map and arrival interface that hangs off SceneTransition. The scroll formula is
// tested as a plain function; the other tests boot the game on a given island and work with the
// widgets the transition refers to. The setting isAutoMapTransition decides which next-island
// control the map button offers.
class IslandWidgetsTest : public IslandsFixture {};

TEST(MapScrollTarget, FirstIslandIsTheTopAndLaterOnesFollowTheFormula) {
  struct Case {
    int island;
    int total;
    float offset;
    float expected;
  };
  // Island 3 of 7 without offset gives 1 - 4/7, about 0.429; an offset of 10 adds about 0.107,
  // making 0.536. Island 0 is a case of its own: the formula would give 6/7, but the target is 1,
  // the top, whatever the offset.
  const Case cases[] = {
      {0, 7, 0.0f, 1.0f},
      {0, 7, 30.0f, 1.0f},
      {3, 7, 0.0f, 1.0f - 4.0f / 7.0f},
      {3, 7, 10.0f, 10.0f / 7.0f / 100.0f * 3.0f * 2.5f + (1.0f - 4.0f / 7.0f)},
      {6, 7, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.island);
    EXPECT_FLOAT_EQ(SceneTransition::MapScrollTarget(c.island, c.total, c.offset), c.expected);
  }
}

TEST_F(IslandWidgetsTest, VoyageScrollsTheMapToTheIslandAndUnlocksItAfterOneSecond) {
  kit().GameConfig().isAutoMapTransition = 0;
  BootReady(3);
  Transition()->GoingToNextIsland();
  engine::ScrollRect* scroll = Transition()->MapRect.Get();
  ASSERT_NE(scroll, nullptr);
  // With nothing hidden there is no distance to scroll, and the position checked below would prove
  // nothing.
  ASSERT_GT(scroll->HiddenSize().y, 0.0f) << "the map's pages must be taller than its view";
  EXPECT_FALSE(Transition()->MapGroup->interactable);
  // A tenth of a second past the full second, so the scroll has ended and the map accepts input
  // again.
  RunSeconds(1.1f);
  EXPECT_NEAR(scroll->NormalizedPosition().y,
              SceneTransition::MapScrollTarget(3, 7, Transition()->offset), 1e-3f);
  EXPECT_TRUE(Transition()->MapGroup->interactable);
}

TEST_F(IslandWidgetsTest, ArrivalPopupShowsThePictureOfTheActiveScene) {
  BootReady(4);
  GoToNewIsland* popup = Transition()->PopupGoToNewIsland->GetComponent<GoToNewIsland>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->rewards.size(), 7u);
  // Activating the popup is all it takes to choose the picture; the entry shown is the one at the
  // active scene's number, here 4.
  popup->gameObject().SetActive(true);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(popup->rewards[i]->ActiveSelf(), i == 4) << i;
  popup->Close();
  EXPECT_FALSE(popup->gameObject().ActiveSelf());
}

TEST_F(IslandWidgetsTest, MapButtonShowsTheNextIslandControlOfTheMode) {
  BootReady(1);
  MapButton* button = Transition()->mapButton.Get();
  ASSERT_NE(button, nullptr);
  ASSERT_EQ(button->nextIsland.size(), 2u);
  auto shown = [](const engine::Ref<engine::GameObject>& object) { return object->ActiveSelf(); };
  // Mode 0 shows the first control and mode 1 the second, both with the message in place of the
  // usual button; mode 2 keeps the usual button alone.
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    // Changed without a new boot, so AccentButton has to read the mode on each call.
    kit().GameConfig().isAutoMapTransition = mode;
    button->AccentButton();
    EXPECT_EQ(shown(button->nextIsland[0]), mode == 0);
    EXPECT_EQ(shown(button->nextIsland[1]), mode == 1);
    EXPECT_EQ(shown(button->messege), mode != 2);
    EXPECT_EQ(shown(button->currentButton), mode == 2);
    button->UsualButton();
    EXPECT_FALSE(shown(button->nextIsland[0]));
    EXPECT_FALSE(shown(button->nextIsland[1]));
    EXPECT_FALSE(shown(button->messege));
    EXPECT_TRUE(shown(button->currentButton));
  }
  // The automatic control is the next-island button that the scene flow hides and shows.
  EXPECT_EQ(button->nextIsland[1].Get(), &Transition()->nextIslandButton->gameObject());
  EXPECT_EQ(button->nextIsland[0].Get(), &Transition()->manualNextIslandButton->gameObject());
}

TEST_F(IslandWidgetsTest, NextIslandButtonCaptionIsLocalised) {
  // The text is put in place before the boot, and the caption is read only after the button has
  // been active for a frame.
  kit().SetText("map_popup_button_next_island", "Set sail");
  BootReady(1);
  engine::GameObject& button = Transition()->nextIslandButton->gameObject();
  button.SetActive(true);
  rt().Frame(kDt);
  engine::Text* caption = button.GetComponentInChildren<engine::Text>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->GetText(), "Set sail");
}

}  // namespace
}  // namespace game::testing
