/*
 * Builds a popup from JSON text through the content loader and checks that the finished components
 * hold what the text says. Plain fields are compared first, then values the widgets work out from
 * them, such as the clamped slider value and its fill, and references that the text writes as
 * object ids. The last part presses the built widgets through UiSystem, so layout, hit testing and
 * listeners are exercised on loaded content too. The checks of stored state have to come before
 * the presses, because a press changes the toggle they read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// A popup as a scene file would hold it, built by the content loader.
constexpr const char* kPopup = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [
    {"type": "Canvas", "sortingOrder": 3, "scaleMode": "ScaleWithScreenSize",
     "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
    {"type": "ToggleGroup", "allowSwitchOff": true}],
   "children": [
    {"id": 2, "name": "Popup", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -100]},
      {"type": "CanvasGroup", "alpha": 0.5, "interactable": true, "blocksRaycasts": true},
      {"type": "Image", "sprite": "panel", "color": [0, 0, 0, 0.8], "raycastTarget": true}],
     "children": [
      {"id": 3, "name": "Close", "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
         "sizeDelta": [120, 120], "anchoredPosition": [-10, -10]},
        {"type": "Image", "fillMethod": "Radial360", "fillAmount": 0.5, "preserveAspect": true},
        {"type": "Button", "interactable": true}]},
      {"id": 4, "name": "Title", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 80]},
        {"type": "Text", "text": "<b>Ahoy</b>", "fontSize": 48, "alignment": "UpperCenter",
         "color": [1, 1, 0], "raycastTarget": false}]},
      {"id": 5, "name": "Volume", "components": [
        {"type": "RectTransform", "sizeDelta": [400, 40]},
        {"type": "Image"},
        {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 25, "wholeNumbers": true,
         "direction": "BottomToTop", "fillRect": 6}],
       "children": [{"id": 6, "name": "Fill", "components": [{"type": "RectTransform"}]}]},
      {"id": 7, "name": "Music", "components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "Toggle", "isOn": false, "graphic": 8, "group": 1}],
       "children": [{"id": 8, "name": "Check", "components": [{"type": "Image"}]}]},
      {"id": 9, "name": "List", "components": [
        {"type": "RectTransform"}, {"type": "RectMask"},
        {"type": "ScrollRect", "content": 10, "horizontal": false, "vertical": true}],
       "children": [{"id": 10, "name": "Rows", "components": [{"type": "RectTransform"}]}]}
     ]}
  ]}
]})";

TEST(UiContent, WidgetsAreBuiltFromContentWithTheirFieldsAndReferences) {
  // Registration comes before the build, since the loader has to turn the "type" strings of the
  // text into components.
  RegisterUiComponents();
  RegisterUiComponents();  // harmless twice
  Runtime runtime;
  LogCapture log;
  GameObject* root = runtime.Content().BuildFromText(kPopup, "popup.json", runtime.GetScene());
  ASSERT_NE(root, nullptr);
  // Any report from the loader fails the test with its own text, so a misspelled field or an
  // unresolved id shows up here and not as a puzzling mismatch further down.
  for (const std::string& report : runtime.Content().Reports()) ADD_FAILURE() << report;
  Scene& scene = runtime.GetScene();

  auto* canvas = root->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder, 3);
  EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, 0.0f);
  // Paths start at the root object's name and go down through child names, so they depend on the
  // names in kPopup.
  auto* group = scene.Find("Canvas/Popup")->GetComponent<CanvasGroup>();
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  auto* close = scene.Find("Canvas/Popup/Close")->GetComponent<Image>();
  EXPECT_EQ(close->fillMethod, FillMethod::Radial360);
  EXPECT_TRUE(close->preserveAspect);
  EXPECT_EQ(scene.Find("Canvas/Popup")->GetComponent<Image>()->SpriteName(), "panel");
  auto* title = scene.Find("Canvas/Popup/Title")->GetComponent<Text>();
  EXPECT_EQ(title->PlainText(), "Ahoy");
  EXPECT_EQ(title->alignment, TextAnchor::UpperCenter);
  EXPECT_FALSE(title->raycastTarget);
  // The bold tags are markup: they are gone from the plain text and leave a single run. The size
  // is asserted first because the next line indexes into the runs.
  ASSERT_EQ(title->ParseRuns().size(), 1u);
  // The text gives three colour numbers, so this also checks that the omitted fourth one is filled
  // in to match.
  EXPECT_EQ(title->ParseRuns()[0].color, Color::Yellow());

  auto* slider = scene.Find("Canvas/Popup/Volume")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f) << "a stored value beyond the maximum is brought in";
  EXPECT_EQ(slider->direction, SliderDirection::BottomToTop);
  // The text says "fillRect": 6, an object id, and the loader resolves it to the RectTransform on
  // that object. This is an ASSERT because the next line follows the reference.
  ASSERT_EQ(slider->fillRect.Get(), scene.FindById(6)->GetComponent<RectTransform>());
  // Value 10 in the range 0 to 10 is a full bar, and BottomToTop puts the fill on the y axis, so
  // the upper anchor is at 1.
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.y, 1.0f);
  auto* toggle = scene.Find("Canvas/Popup/Music")->GetComponent<Toggle>();
  // Both references are object ids: "group": 1 finds the ToggleGroup on the root, and "graphic": 8
  // finds the Image on the child Check.
  EXPECT_EQ(toggle->Group(), root->GetComponent<ToggleGroup>());
  EXPECT_FALSE(toggle->graphic->IsEnabled()) << "the check mark matches the stored state";
  auto* list = scene.Find("Canvas/Popup/List")->GetComponent<ScrollRect>();
  EXPECT_EQ(list->content.Get(), scene.FindById(10)->GetComponent<RectTransform>());
  EXPECT_FALSE(list->horizontal);

  // The built popup works like one made in code: its close button takes a press at its spot.
  UiSystem& ui = runtime.Service<UiSystem>();
  auto* button = scene.Find("Canvas/Popup/Close")->GetComponent<Button>();
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  const Rect r = button->GetComponent<RectTransform>()->ComputeRect();
  // The popup is stretched over 1080 x 1920 and 100 units smaller each way, so its top right
  // corner is (1030, 1870). The button hangs from that corner by its own top right corner, 10
  // units in, at (1020, 1860). Taking off its size of 120 gives the origin (900, 1740).
  EXPECT_EQ(r, (Rect{1080 - 50 - 10 - 120, 1920 - 50 - 10 - 120, 120, 120}));
  EXPECT_TRUE(ui.ClickAt(r.Center()));
  EXPECT_TRUE(ui.ClickPath("Canvas/Popup/Music"));
  // Still one click: the press on Music went to the toggle alone, which flips from its stored off
  // state to on.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(toggle->IsOn());
}

}  // namespace
}  // namespace engine
