// The sea map screen on the real island scenes: the zigzag of pages with their badges, pointer,
// progress and locks, where it scrolls, the move buttons by mode, and the island preview.

#include <gtest/gtest.h>

#include "game/missions/MissionsManager.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/islands/Map.h"
#include "game/islands/MapPopupContent.h"
#include "game/islands/MapPopupContentComingSun.h"
#include "game/islands/SceneTransition.h"
#include "game/islands/ViewingButton.h"
#include "game/islands/ViewingNewContent.h"
#include "game/islands/ViewingWindow.h"
#include "game/publisher/LocalizationTable.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {
namespace {

// An unset reference counts as hidden. It therefore fails a check that expects something shown,
// but passes one that expects it hidden.
bool Shown(const engine::Ref<engine::GameObject>& object) {
  return object && object->ActiveInHierarchy();
}

// The tests boot on an island, open the map through its button or a voyage, and then read the
// pages by island index. Pages and windows belong to the current runtime, so pointers to them must
// be fetched again after MakeRuntime.
class SeaMapTest : public IslandsFixture {
 protected:
  /// Boots on `island` and opens the map as the top panel's map button does.
  Map& OpenMap(int island) {
    BootReady(island);
    Transition()->mainMapButton->OnClick();
    RunSeconds(1.2f);  // the page's scroll tween runs out
    return *Transition()->map;
  }
  // Sorts the pages into seven slots by their own index, so that Pages()[3] is island 3 whatever
  // order the search returns. A slot without a page stays null, and an index outside 0 to 6 is
  // ignored.
  std::vector<MapPopupContent*> Pages() {
    std::vector<MapPopupContent*> pages(7, nullptr);
    for (MapPopupContent* page : rt().GetScene().FindObjectsOfType<MapPopupContent>(true))
      if (page->index_ >= 0 && page->index_ < 7) pages[static_cast<size_t>(page->index_)] = page;
    return pages;
  }
  // Gives each page at most once, in ascending order, when the move button of either half is
  // visible.
  std::vector<int> PagesWithMoveButton() {
    std::vector<int> shown;
    for (MapPopupContent* page : Pages())
      if (page && (Shown(ButtonObject(page->buttonMove_Left)) ||
                   Shown(ButtonObject(page->buttonMove_Right))))
        shown.push_back(page->index_);
    return shown;
  }
  // Turns a button reference into one for its object, so that Shown can judge it. An unset button
  // becomes an empty reference, which reads as hidden.
  static engine::Ref<engine::GameObject> ButtonObject(const engine::Ref<engine::Button>& b) {
    return b ? engine::Ref<engine::GameObject>(&b->gameObject())
             : engine::Ref<engine::GameObject>();
  }
  ViewingWindow& Preview() {
    ViewingWindow* window = Transition()->viewingWindow->GetComponent<ViewingWindow>();
    // EXPECT is used because an ASSERT returns without a value, which a function returning a
    // reference does not allow.
    EXPECT_NE(window, nullptr);
    return *window;
  }
};

TEST_F(SeaMapTest, OnIslandThreeLeftIslandsAreDoneTheCurrentShowsProgressAndLaterOnesWait) {
  Map& map = OpenMap(3);
  ASSERT_TRUE(map.IsOpen());
  const std::vector<MapPopupContent*> pages = Pages();
  for (MapPopupContent* page : pages) {
    ASSERT_NE(page, nullptr);
    const int i = page->index_;
    SCOPED_TRACE("page " + std::to_string(i));
    // Even pages use their left half and odd pages their right, so each widget below is taken from
    // the half in use.
    const bool left = i % 2 == 0;  // the zigzag
    EXPECT_EQ(Shown(page->LeftContent), left);
    EXPECT_EQ(Shown(page->RightContent), !left);
    const auto& completed = left ? page->CompletedPopup_Left : page->CompletedPopup_Right;
    const auto& dots = left ? page->dots_Left : page->dots_Rigth;
    const auto& pointer = left ? page->PointerIsland_Left : page->PointerIsland_Right;
    const auto& progress = left ? page->Progress_Left : page->Progress_Right;
    const auto& waiting = left ? page->Waiting_Left : page->Waiting_Right;
    // With island 3 current, pages 0 to 2 are completed, page 3 carries the pointer and progress,
    // and pages 4 to 6 wait.
    EXPECT_EQ(Shown(completed), i < 3);
    EXPECT_EQ(Shown(dots), i < 3) << "the path to the next island is drawn once it was sailed";
    EXPECT_EQ(Shown(pointer), i == 3);
    EXPECT_EQ(Shown(progress), i == 3);
    EXPECT_EQ(Shown(waiting), i > 3);
    // The state names do not match the badges: the current page stands in kStateDone and the
    // waiting ones in kStateEnable. Nothing is asserted about the state of completed pages.
    const std::string state = page->GetComponent<engine::Animator>()->CurrentState();
    if (i == 3) {
      EXPECT_EQ(state, MapPopupContent::kStateDone);
    } else if (i > 3) {
      EXPECT_EQ(state, MapPopupContent::kStateEnable);
    }
  }
  // Names come from each island's page; the first island's page has none.
  EXPECT_EQ(pages[0]->nameText_Left->GetText(), "");
  // The label shows the key itself here, so this checks which key the page picks and not its
  // translation.
  EXPECT_EQ(pages[3]->nameText_Right->GetText(), "map_popup_crimson_sea");
  EXPECT_EQ(pages[1]->completedR->GetText(), "map_pupup_completed");

  engine::ScrollRect* scroll = map.scrollRect.Get();
  ASSERT_NE(scroll, nullptr);
  // Without hidden content there is nothing to scroll, and the position checked next would mean
  // nothing.
  ASSERT_GT(scroll->HiddenSize().y, 0.0f);
  // Each island moves the view down by a seventh, starting from 1 for island 0. Island 3 gives 1 -
  // 3/7, about 0.571.
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f - 3.0f / 7.0f, 1e-3f);

  // The coming-soon page stands after the island pages and continues the zigzag (7 is odd).
  auto* soon = rt().GetScene().FindObjectOfType<MapPopupContentComingSun>(true);
  ASSERT_NE(soon, nullptr);
  const engine::Transform* content = &map.content->transform();
  // The addresses are compared, so the coming-soon page must be the very last child and not merely
  // present.
  EXPECT_EQ(content->Children().back(), &soon->transform());
  EXPECT_FALSE(Shown(soon->leftContent));
  EXPECT_TRUE(Shown(soon->rightContent));
}

TEST_F(SeaMapTest, TheBarShowsTheStoredMissionAgainstTheIslandsMissionCount) {
  // The key ends in the island number and is written before the boot, so the value is in place
  // when the map is built.
  prefs().SetInt("current_mission3", 4);
  OpenMap(3);
  MapPopupContent* page = Pages()[3];
  ASSERT_NE(page, nullptr);
  MissionsManager* missions = MissionsManager::Instance();
  ASSERT_NE(missions, nullptr);
  const int count = missions->GetMissionsCount(3);
  // Stored mission 4 has to lie below the count, otherwise the bar would not show an island partly
  // done.
  ASSERT_GT(count, 4);
  EXPECT_EQ(page->textProgressBar_Right->GetText(), "4/" + std::to_string(count));
  // The slider works in whole missions and not in a fraction from 0 to 1: its value is 4 and its
  // maximum is the mission count.
  EXPECT_EQ(page->miniProgressBar_Right->Value(), 4.0f);
  EXPECT_EQ(page->miniProgressBar_Right->MaxValue(), static_cast<float>(count));
}

TEST_F(SeaMapTest, TheMoveButtonShowsOnlyOnTheNextPageInAManualVoyage) {
  struct Case {
    const char* what;
    int mode;
    // True starts a voyage through GoingToNextIsland; false opens the map with its button, just to
    // look.
    bool voyage;
    std::vector<int> pages;
  };
  const Case cases[] = {
      {"automatic voyage", 1, true, {}},
      {"manual mode, only looking", 0, false, {}},
      {"manual voyage from island 2", 0, true, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new runtime removes the previous case's open map and voyage. The kit stays, so the mode is
    // set anew for each case.
    MakeRuntime(std::nullopt);
    kit().GameConfig().isAutoMapTransition = c.mode;
    BootReady(2);
    if (c.voyage)
      Transition()->GoingToNextIsland();
    else
      Transition()->mainMapButton->OnClick();
    // Half a second is short of the automatic voyage's fade, so the map is still open when the
    // buttons are read.
    RunSeconds(0.5f);
    EXPECT_EQ(PagesWithMoveButton(), c.pages);
  }
}

TEST_F(SeaMapTest, ThePreviewShowsTheIslandsDangersNameAndCoinMultiplier) {
  OpenMap(1);
  ViewingWindow& preview = Preview();
  // Opened with the map, it shows what the next island holds.
  EXPECT_TRUE(preview.gameObject().ActiveInHierarchy());
  // Booted on island 1, the map previews island 2 without a tap.
  EXPECT_EQ(preview.index_, 2);
  // The preview is closed first, so that the tap below is what opens it again.
  preview.Close();

  MapPopupContent* page = Pages()[2];
  ASSERT_NE(page, nullptr);
  // Page 2 is even, so the icon to tap is the one in its left half.
  page->icon_Left->GetComponent<engine::Button>()->OnClick();
  RunSeconds(0.1f);
  ASSERT_TRUE(preview.gameObject().ActiveInHierarchy());
  for (size_t i = 0; i < preview.rewardWindow.size(); ++i)
    EXPECT_EQ(Shown(preview.rewardWindow[i]), i == 2) << i;
  ViewingNewContent* top = preview.newContent.Get();
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->gameObject().ActiveInHierarchy());
  // The multiplier follows the previewed index: CoinText(2) is 120%.
  EXPECT_EQ(top->coinUpText->GetText(), "120%");
  EXPECT_EQ(top->islandNameText->GetText(), "map_popup_ice_world");
  EXPECT_EQ(preview.iceWorld.desKraken->GetText(), "map_popup_description_kraken");
  // The academy is new in these waters; its badge's word is localised.
  engine::GameObject* badge = rt().GetScene().Find(
      "SceneTransition/TransitionCanvas/SeaMap/MainContent/ViewingWindow/Card/Rewards2/Row1/Icon/"
      "NewBadge/Text");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->GetComponent<engine::Text>()->GetText(), "map_popup_single_word_new");

  // Tapping anywhere closes it.
  preview.closeButton->OnClick();
  // Its own flag must be off; being hidden by a parent would not be enough.
  EXPECT_FALSE(preview.gameObject().ActiveSelf());
}

TEST_F(SeaMapTest, ThePreviewIsClosedOnTheFirstIslandAndRefusedDuringAVoyage) {
  OpenMap(0);
  EXPECT_FALSE(Preview().gameObject().ActiveSelf()) << "nothing opens by itself on island 0";
  // Shown with its window on the first island, the top panel hides itself...
  ViewingNewContent* top = Preview().newContent.Get();
  ASSERT_NE(top, nullptr);
  // The window is switched on directly, without going through a page's icon, which is the case
  // where the top panel hides itself.
  Preview().gameObject().SetActive(true);
  EXPECT_FALSE(top->gameObject().ActiveSelf());
  Preview().Close();
  // ...but a preview the player taps keeps its island's name and multiplier.
  Pages()[1]->icon_Right->GetComponent<engine::Button>()->OnClick();
  // The previous step left this panel hidden, so the tap has to show it again as well as fill it.
  EXPECT_TRUE(top->gameObject().ActiveInHierarchy());
  EXPECT_EQ(top->islandNameText->GetText(), "map_popup_bone_island");
  EXPECT_EQ(top->coinUpText->GetText(), "100%");
  Preview().Close();

  // The refusal needs a voyage that is waiting for its tap, so a manual one is started on a new
  // runtime.
  MakeRuntime(std::nullopt);
  kit().GameConfig().isAutoMapTransition = 0;
  BootReady(2);
  Transition()->GoingToNextIsland();
  RunSeconds(0.2f);
  ViewingButton* button = Pages()[4]->GetComponent<ViewingButton>();
  ASSERT_NE(button, nullptr);
  // Called directly on the page's button component, so the refusal must come from OpenPreview
  // itself or what it calls.
  button->OpenPreview();
  EXPECT_FALSE(Preview().gameObject().ActiveSelf());
}

TEST_F(SeaMapTest, EveryMapSpriteIsInTheAtlasAndEveryMapTextHasEnglish) {
  OpenMap(3);
  std::vector<engine::Image*> images;
  Transition()->map->gameObject().GetComponentsInChildren(images, true);
  // Guards the loop below, which would pass without checking anything if the search found no
  // images.
  ASSERT_GT(images.size(), 50u);
  const engine::SpriteAtlas& atlas = rt().Service<engine::UiSystem>().Atlas("ui");
  for (engine::Image* image : images) {
    // An image without a sprite name has nothing to look up in the atlas.
    if (image->SpriteName().empty()) continue;
    EXPECT_TRUE(atlas.Contains(image->SpriteName())) << image->SpriteName();
  }
  // The English table is read straight from the assets, because the labels in these tests show
  // their keys.
  LocalizationTable english;
  english.Load(rt().GetAssets(), "en");
  for (const char* key :
       {"map_popup_header", "map_pupup_coming_soon", "map_pupup_move_button", "map_pupup_completed",
        "top_panel_map", "map_popup_unlock_to_get", "map_popup_tap_to_continue",
        "map_popup_single_word_new", "map_popup_description_kraken", "map_popup_description_hydra",
        "map_popup_description_godzilla", "map_popup_description_brothel",
        "map_popup_description_academy", "map_popup_description_gold",
        "map_popup_description_tutorial"})
    EXPECT_TRUE(english.Has(key)) << key;
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(english.Has(ViewingNewContent::PreviewNameKey(i))) << i;
}

TEST(ViewingNewContentTexts, MultipliersAndNamesByIndex) {
  // Indexes 0 and 1 share 100%, then each further island adds 20 points, up to 200% at index 6.
  const std::string expected[] = {"100%", "100%", "120%", "140%", "160%", "180%", "200%"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ViewingNewContent::CoinText(i), expected[i]) << i;
  // An index outside 0 to 6 gives an empty text, on either side of the range.
  EXPECT_EQ(ViewingNewContent::CoinText(7), "");
  EXPECT_EQ(ViewingNewContent::CoinText(-1), "");
  EXPECT_STREQ(ViewingNewContent::PreviewNameKey(0), "map_popup_tutor_island");
  EXPECT_STREQ(ViewingNewContent::PreviewNameKey(6), "map_popup_elven_lands");
  EXPECT_STREQ(ViewingNewContent::PreviewNameKey(9), "");
}

}  // namespace
}  // namespace game::testing
