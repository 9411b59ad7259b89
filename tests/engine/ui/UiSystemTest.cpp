/*
 * Checks how UiSystem decides which widget a press reaches, when a click is accepted, and what
 * goes into the draw list. The hit and click tests share a fixture with two overlapping buttons on
 * two canvases, so a wrong decision shows up as the other button or as the wrong counter going up.
 * Clicks are tried by position, by widget and by path. The draw list tests build their own
 * canvases and compare the order, alpha, rects and clips of the collected items.
 */
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::test {
namespace {

constexpr Vector2 kMiddle{150, 150};  // inside every 100..200 widget below

// Two canvases, each with a full-size button over the same spot.
class UiHitTest : public UiFixture {
 public:
  // Front is created after Back, which matters for the tie on sorting order. Both buttons cover
  // 100 to 200 on each axis, so kMiddle is over both and sorting alone decides.
  void SetUp() override {
    back = &MakeCanvas("Back", 0);
    front = &MakeCanvas("Front", 10);
    backButton = &MakeButton("BackButton", *back, 100, 100, 100, 100, &backClicks);
    frontButton = &MakeButton("FrontButton", *front, 100, 100, 100, 100, &frontClicks);
  }

  // The scene owns the canvases and buttons; these pointers only refer to them and go stale once
  // an object is destroyed.
  Canvas* back = nullptr;
  Canvas* front = nullptr;
  Button* backButton = nullptr;
  Button* frontButton = nullptr;
  // The button listeners hold the addresses of these counters, so the counters have to stay
  // members and not become locals of SetUp.
  int backClicks = 0;
  int frontClicks = 0;
};

TEST_F(UiHitTest, HigherSortingOrderWinsWhateverTheCreationOrder) {
  EXPECT_EQ(ui().HitTest(kMiddle), frontButton);
  front->sortingOrder = -1;
  EXPECT_EQ(ui().HitTest(kMiddle), backButton);
  front->sortingOrder = 0;  // a tie: the canvas created later is on top
  EXPECT_EQ(ui().HitTest(kMiddle), frontButton);
  EXPECT_EQ(ui().HitTest({99, 150}), nullptr) << "outside every widget";
  // A rect includes its near edge and excludes its far one: x = 100 + 100 = 200 is already
  // outside.
  EXPECT_EQ(ui().HitTest({200, 150}), nullptr) << "the far edge is outside";
  EXPECT_FALSE(ui().IsPointerOverUi({99, 150}));
}

TEST_F(UiHitTest, LaterSiblingsAndChildrenAreOnTop) {
  Button& second = MakeButton("Second", *front, 100, 100, 100, 100);
  EXPECT_EQ(ui().HitTest(kMiddle), &second);
  // Moves the first button behind Second in the sibling list, which puts it on top again without
  // recreating anything.
  frontButton->transform().SetAsLastSibling();
  EXPECT_EQ(ui().HitTest(kMiddle), frontButton);
  // The child's position is relative to its parent, so it covers 100 to 150 on the canvas. The
  // point (110, 110) is inside it, while (190, 190) is over the parent alone.
  Button& child = MakeButton("Child", *frontButton, 0, 0, 50, 50);
  EXPECT_EQ(ui().HitTest({110, 110}), &child);
  EXPECT_EQ(ui().HitTest({190, 190}), frontButton);
}

TEST_F(UiHitTest, LabelOnAButtonPassesThePressToTheButton) {
  auto& label = MakeRect("Label", *frontButton, 0, 0, 100, 100).gameObject().AddComponent<Text>();
  label.SetText("Go");
  // Raycast reports the topmost graphic itself. HitTest goes on from there to the widget that
  // would take the press, which here is the label's parent.
  EXPECT_EQ(ui().Raycast(kMiddle), &label);
  EXPECT_EQ(ui().HitTest(kMiddle), frontButton);
  EXPECT_EQ(ui().HitTestButton(kMiddle), frontButton);
}

TEST_F(UiHitTest, WhatCoversAButtonBlocksIt) {
  // Each case puts something over the front button; the press must reach neither button.
  struct Case {
    const char* what;
    // A lambda without captures converts to a plain function pointer, so each case gets the
    // fixture as an argument instead of capturing it.
    void (*cover)(UiHitTest&);
  };
  // Every cover is a sibling of the front button and not its child. Looking upward from the cover
  // therefore never arrives at the front button, unlike the label in the test above.
  const Case cases[] = {
      {"an image", [](UiHitTest& t) { t.MakeImage("Cover", *t.front, 100, 100, 100, 100); }},
      {"a disabled button",
       [](UiHitTest& t) {
         // The image beside the button still catches the pointer, so a disabled button blocks
         // instead of letting the press fall through.
         t.MakeButton("Cover", *t.front, 100, 100, 100, 100).interactable = false;
       }},
      {"a button under a locked group",
       [](UiHitTest& t) {
         // The group sits on the cover's own object, so a group affects the object it is on as
         // well as what lies below it.
         t.MakeButton("Cover", *t.front, 100, 100, 100, 100)
             .gameObject()
             .AddComponent<CanvasGroup>()
             .interactable = false;
       }},
      {"an invisible image",
       [](UiHitTest& t) { t.MakeImage("Cover", *t.front, 100, 100, 100, 100).color.a = 0.0f; }},
      {"an image whose button component is off",
       [](UiHitTest& t) { t.MakeButton("Cover", *t.front, 100, 100, 100, 100).SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.cover(*this);
    EXPECT_EQ(ui().HitTest(kMiddle), nullptr);
    // Something is under the pointer although nothing there can be pressed. The two queries differ
    // in exactly this situation.
    EXPECT_TRUE(ui().IsPointerOverUi(kMiddle));
    EXPECT_FALSE(ui().ClickAt(kMiddle));
    GameObject* cover = scene().Find("Front/Cover");
    ASSERT_NE(cover, nullptr);
    cover->SetActive(false);  // out of the way for the next case
    // The next case creates another object called Cover under the same canvas; renaming this one
    // keeps the path lookup above from matching a spent cover.
    cover->SetName("Spent");
  }
  // The counters can only go up, so a sum of zero proves that neither button was clicked in any
  // case.
  EXPECT_EQ(frontClicks + backClicks, 0);
  EXPECT_EQ(ui().HitTest(kMiddle), frontButton);
}

TEST_F(UiHitTest, PassThroughCoversLetThePressReachTheButton) {
  MakeImage("Glow", *front, 100, 100, 100, 100).raycastTarget = false;
  EXPECT_EQ(ui().HitTest(kMiddle), frontButton);
  // A whole canvas that ignores the pointer lets it through to the canvas below.
  front->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
  // The group sits on the canvas object and so covers the front button too, which is why the hit
  // lands one canvas lower.
  EXPECT_EQ(ui().HitTest(kMiddle), backButton);
}

TEST_F(UiHitTest, LockedGroupBlocksButDoesNotPassThrough) {
  auto& group = front->gameObject().AddComponent<CanvasGroup>();
  group.interactable = false;
  // The result is null and not the back button: a locked group still catches the pointer. Compare
  // blocksRaycasts = false, which lets it through.
  EXPECT_EQ(ui().HitTest(kMiddle), nullptr);
  // Click names its widget and needs no position, yet it obeys the same group lock.
  EXPECT_FALSE(ui().Click(*frontButton));
  group.SetEnabled(false);  // a disabled group has no effect
  EXPECT_EQ(ui().HitTest(kMiddle), frontButton);
}

TEST_F(UiHitTest, InactiveAndHiddenPartsAreSkipped) {
  frontButton->gameObject().SetActive(false);
  EXPECT_EQ(ui().HitTest(kMiddle), backButton);
  frontButton->gameObject().SetActive(true);
  // The Button component stays enabled here. Hits are found through graphics, so a button without
  // an enabled one cannot be reached by position.
  frontButton->GetComponent<Image>()->SetEnabled(false);  // no graphic, nothing to hit
  EXPECT_EQ(ui().HitTest(kMiddle), backButton);
  frontButton->GetComponent<Image>()->SetEnabled(true);
  // The image was switched back on just before, so that this result comes from the canvas alone.
  front->SetEnabled(false);  // a disabled canvas hides its subtree
  EXPECT_EQ(ui().HitTest(kMiddle), backButton);
  back->gameObject().SetActive(false);
  EXPECT_EQ(ui().HitTest(kMiddle), nullptr);
  EXPECT_FALSE(ui().IsPointerOverUi(kMiddle));
}

TEST_F(UiHitTest, MasksClipHitsToTheirRect) {
  RectTransform& viewport = MakeRect("Viewport", *front, 300, 300, 100, 100);
  viewport.gameObject().AddComponent<RectMask>();
  // The row spans y 250 to 350 on the canvas and the mask 300 to 400. At y = 320 both contain the
  // point; at y = 280 only the row does, so the press finds nothing.
  Button& inside = MakeButton("Row", viewport, 0, -50, 100, 100);  // lower half sticks out
  EXPECT_EQ(ui().HitTest({350, 320}), &inside);
  EXPECT_EQ(ui().HitTest({350, 280}), nullptr) << "the part outside the mask is not there";
}

TEST_F(UiHitTest, OverridingNestedCanvasSortsOnItsOwn) {
  // Order 20 beats the front canvas's 10, but it counts only once overrideSorting is set. Until
  // then the popup is sorted with Back, at order 0.
  Canvas& popup = MakeCanvas("Popup", 20, &back->transform());
  Button& popupButton = MakeButton("PopupButton", popup, 100, 100, 100, 100);
  EXPECT_EQ(ui().HitTest(kMiddle), frontButton) << "without override it is part of the back canvas";
  popup.overrideSorting = true;
  EXPECT_EQ(ui().HitTest(kMiddle), &popupButton);
  // Overriding changes the sorting and not the visibility, so the popup goes away with its parent
  // canvas and the front button is hit again.
  back->SetEnabled(false);  // still hidden with the canvas it sits in
  EXPECT_EQ(ui().HitTest(kMiddle), frontButton);
}

using UiClick = UiHitTest;

TEST_F(UiClick, ClickAtInvokesTheTopButtonsListenersOnce) {
  int second = 0;
  frontButton->AddListener([&] { ++second; });
  EXPECT_TRUE(ui().ClickAt(kMiddle));
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(backClicks, 0);
  // This also removes the counting listener that MakeButton added, which is why frontClicks stays
  // at 1 after the next accepted press.
  frontButton->RemoveAllListeners();
  EXPECT_TRUE(ui().ClickAt(kMiddle)) << "pressed, even with nobody listening";
  EXPECT_EQ(frontClicks, 1);
}

TEST_F(UiClick, ClickRefusesWidgetsThatAreNotInteractableInTheirHierarchy) {
  struct Case {
    const char* what;
    void (*lock)(UiClick&);
    void (*unlock)(UiClick&);
  };
  // Each unlock has to undo its lock completely, because the cases run in turn on the same button.
  // The group case leaves its CanvasGroup in place and merely makes it interactable again.
  const Case cases[] = {
      {"own flag", [](UiClick& t) { t.frontButton->interactable = false; },
       [](UiClick& t) { t.frontButton->interactable = true; }},
      {"component off", [](UiClick& t) { t.frontButton->SetEnabled(false); },
       [](UiClick& t) { t.frontButton->SetEnabled(true); }},
      {"object inactive", [](UiClick& t) { t.frontButton->gameObject().SetActive(false); },
       [](UiClick& t) { t.frontButton->gameObject().SetActive(true); }},
      {"group above",
       [](UiClick& t) { t.front->gameObject().AddComponent<CanvasGroup>().interactable = false; },
       [](UiClick& t) { t.front->gameObject().GetComponent<CanvasGroup>()->interactable = true; }},
      {"canvas off", [](UiClick& t) { t.front->SetEnabled(false); },
       [](UiClick& t) { t.front->SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.lock(*this);
    EXPECT_FALSE(frontButton->IsInteractableInHierarchy());
    EXPECT_FALSE(ui().Click(*frontButton));
    c.unlock(*this);
    EXPECT_TRUE(ui().Click(*frontButton));
  }
  // Each case adds one accepted click after its unlock and none while locked, so five cases give
  // five clicks.
  EXPECT_EQ(frontClicks, static_cast<int>(std::size(cases)));
}

TEST_F(UiClick, ClickPathFindsPressableObjectsOnly) {
  RectTransform& popupRect = MakeRect("Popup", *front, 0, 0, 500, 500);
  GameObject& popup = popupRect.gameObject();
  int closes = 0;
  // MakeButton has already added the counting listener, so this second one hides the popup in the
  // same click that raises closes to 1.
  MakeButton("Close", popupRect, 0, 0, 10, 10, &closes).AddListener([&] {
    popup.SetActive(false);  // a close button hides its popup
  });
  MakeImage("Title", popupRect, 0, 0, 1, 1);
  EXPECT_TRUE(ui().ClickPath("Front/Popup/Close"));
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(popup.ActiveSelf());
  EXPECT_FALSE(ui().ClickPath("Front/Popup/Close")) << "the popup is hidden now";
  // The popup is shown again so that the refusals below come from the targets themselves and not
  // from a hidden parent.
  popup.SetActive(true);
  EXPECT_FALSE(ui().ClickPath("Front/Popup/Title")) << "nothing to press there";
  EXPECT_FALSE(ui().ClickPath("Front/Popup/Missing"));
  EXPECT_FALSE(ui().ClickPath(""));
  EXPECT_EQ(closes, 1);
}

TEST_F(UiClick, ListenersMayDestroyTheButtonTheyAreCalledFrom) {
  // Destroy called from inside a listener must not break the loop that is calling the listeners;
  // the second listener proves that the loop goes on.
  frontButton->AddListener([this] { scene().Destroy(frontButton->gameObject()); });
  int after = 0;
  frontButton->AddListener([&] { ++after; });
  EXPECT_TRUE(ui().ClickAt(kMiddle));
  EXPECT_EQ(after, 1) << "destruction waits for the end of the frame";
  EXPECT_EQ(ui().HitTest(kMiddle), backButton) << "but it stops taking presses at once";
  // The frame completes the destruction. From here on frontButton must not be used, so the check
  // below looks the object up by path.
  runtime.Frame(0.02f);
  EXPECT_EQ(scene().Find("Front/FrontButton"), nullptr);
  EXPECT_TRUE(ui().ClickAt(kMiddle));
  EXPECT_EQ(backClicks, 1);
}

using UiDrawList = UiFixture;

TEST_F(UiDrawList, ListsVisibleWidgetsBackToFrontWithGroupAlpha) {
  // Top is created first but has the higher order, so its item can come last only if the canvases
  // are sorted.
  Canvas& top = MakeCanvas("Top", 5);
  Canvas& bottom = MakeCanvas("Bottom", 0);
  Image& background = MakeImage("Background", bottom, 0, 0, 1080, 1920);
  Image& panel = MakeImage("Panel", bottom, 100, 100, 400, 400);
  panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  Image& icon = MakeImage("Icon", panel, 10, 10, 50, 50);
  icon.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  auto& label = MakeRect("Label", panel, 0, 0, 400, 50).gameObject().AddComponent<Text>();
  Image& hud = MakeImage("Hud", top, 0, 1800, 1080, 120);
  // The next four widgets are left out for four different reasons: an inactive object, a fully
  // transparent colour, a group alpha of zero and a disabled image.
  MakeImage("Hidden", bottom, 0, 0, 10, 10).gameObject().SetActive(false);
  MakeImage("Clear", bottom, 0, 0, 10, 10).color = Color::Clear();
  MakeImage("Faded", bottom, 0, 0, 10, 10).gameObject().AddComponent<CanvasGroup>().alpha = 0.0f;
  MakeImage("Off", bottom, 0, 0, 10, 10).SetEnabled(false);

  std::vector<DrawItem> items;
  ui().CollectDrawList(items);
  // Five of the nine widgets remain. The label counts although no text was set on it.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].graphic, &background);
  EXPECT_EQ(items[1].graphic, &panel);
  EXPECT_EQ(items[2].graphic, &icon);
  EXPECT_EQ(items[3].graphic, &label);
  EXPECT_EQ(items[4].graphic, &hud);
  EXPECT_FLOAT_EQ(items[1].alpha, 0.5f);
  // The icon has its own group at 0.5 inside the panel's 0.5, which makes 0.25. The label has no
  // group and takes the panel's 0.5 alone.
  EXPECT_FLOAT_EQ(items[2].alpha, 0.25f) << "nested groups multiply";
  EXPECT_FLOAT_EQ(items[3].alpha, 0.5f);
  EXPECT_EQ(items[3].kind, DrawKind::Text);
  EXPECT_EQ(items[3].AsText(), &label);
  EXPECT_EQ(items[3].AsImage(), nullptr);
  EXPECT_EQ(items[0].AsImage(), &background);
  // Rects are listed in screen space: the panel's corner at 100 plus the icon's offset of 10 gives
  // 110.
  EXPECT_EQ(items[2].rect, (Rect{110, 110, 50, 50}));
  EXPECT_EQ(items[4].canvas, &top);
  EXPECT_FALSE(items[0].clipped);

  ui().CollectDrawList(items);  // the list is replaced, not appended to
  EXPECT_EQ(items.size(), 5u);
}

TEST_F(UiDrawList, MaskedChildrenCarryTheClipAndFullyClippedOnesAreLeftOut) {
  Canvas& canvas = MakeCanvas("Canvas");
  // The mask covers 100 to 300 on each axis. Row spans y 250 to 350 and is cut, while FarRow spans
  // 500 to 600 and never enters it.
  RectTransform& viewport = MakeRect("Viewport", canvas, 100, 100, 200, 200);
  Image& frame = viewport.gameObject().AddComponent<Image>();
  viewport.gameObject().AddComponent<RectMask>();
  Image& row = MakeImage("Row", viewport, 0, 150, 200, 100);  // half out at the top
  MakeImage("FarRow", viewport, 0, 400, 200, 100);            // wholly out
  std::vector<DrawItem> items;
  ui().CollectDrawList(items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].graphic, &frame);
  EXPECT_FALSE(items[0].clipped) << "a mask clips children, not its own graphic";
  EXPECT_EQ(items[1].graphic, &row);
  EXPECT_TRUE(items[1].clipped);
  // The clip is the whole mask rect and not its overlap with the row; the item's own rect stays
  // separate.
  EXPECT_EQ(items[1].clip, (Rect{100, 100, 200, 200}));
}

}  // namespace
}  // namespace engine::test
