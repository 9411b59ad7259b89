/*
 * Checks the behaviour of toggles, sliders, scroll views and filled images, mostly by pressing and
 * dragging them through UiSystem and then reading the widget back. The fixtures build one canvas
 * with the widget under test and record its change events in a vector, so a missing, repeated or
 * unwanted event is caught along with a wrong value. The drag tests add a second slider to show
 * that a pointer stays with the widget it began on. One fixture goes through the content loader
 * instead, to check a slider that is destroyed and handed out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/content/ContentLoader.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/ContentFolderTest.h"

namespace engine::test {
namespace {

// --- toggles ---

class UiToggle : public UiFixture {
 protected:
  // Builds a box image that takes the pointer, a Toggle on it and a check mark image as its child.
  // The mark covers the whole box, so a press lands on the mark and has to find its way up to the
  // toggle. The vector is held by address and must outlive the toggle's last event.
  Toggle& MakeToggle(const std::string& name, float x, std::vector<bool>* events = nullptr) {
    Image& box = MakeImage(name, *canvas, x, 0, 50, 50);
    auto& toggle = box.gameObject().AddComponent<Toggle>();
    toggle.graphic = &MakeImage(name + "Check", box, 0, 0, 50, 50);
    if (events) toggle.onValueChanged.Subscribe([events](bool on) { events->push_back(on); });
    return toggle;
  }

  // This initializer may call MakeCanvas because the base fixture, with its runtime, is already
  // constructed when derived members are set up.
  Canvas* canvas = &MakeCanvas("Canvas");
};

TEST_F(UiToggle, PressFlipsItAndTheCheckMarkFollows) {
  std::vector<bool> events;
  Toggle& toggle = MakeToggle("Sound", 0, &events);
  EXPECT_TRUE(ui().ClickAt({25, 25}));
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(toggle.graphic->IsEnabled());
  EXPECT_TRUE(ui().Click(toggle));
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_FALSE(toggle.graphic->IsEnabled());
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
  // The toggle is off here. The silent setter turns it on without an event, which leaves nothing
  // to change for the next call, so the count stays at two.
  toggle.SetIsOnWithoutNotify(true);  // showing a stored setting
  toggle.SetIsOn(true);               // no change, no event
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(toggle.graphic->IsEnabled());
  EXPECT_EQ(events.size(), 2u);
  toggle.interactable = false;
  EXPECT_FALSE(ui().ClickAt({25, 25}));
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(UiToggle, GroupKeepsExactlyOneOn) {
  std::vector<bool> a, b, c;
  auto& group = canvas->gameObject().AddComponent<ToggleGroup>();
  Toggle& first = MakeToggle("A", 0, &a);
  Toggle& second = MakeToggle("B", 100, &b);
  Toggle& third = MakeToggle("C", 200, &c);
  for (Toggle* t : {&first, &second, &third}) t->SetGroup(&group);
  // Joining the group turned nothing on by itself. The event this causes is the leading true in
  // the list of A below.
  runtime.Frame(0.02f);  // the group's Start turns the first one on
  EXPECT_TRUE(first.IsOn());
  EXPECT_EQ(group.ActiveToggle(), &first);

  EXPECT_TRUE(ui().Click(second));
  EXPECT_FALSE(first.IsOn());
  EXPECT_TRUE(second.IsOn());
  EXPECT_FALSE(third.IsOn());
  // Turning B on switches A off through the group, and A reports that change just as if it had
  // been pressed.
  EXPECT_EQ(a, (std::vector<bool>{true, false}));
  EXPECT_EQ(b, (std::vector<bool>{true}));

  // Click returns whether the press was taken and not whether the state changed. The group refuses
  // to go empty, so B stays on without an event.
  EXPECT_TRUE(ui().Click(second)) << "pressed, but the last one on stays on";
  EXPECT_TRUE(second.IsOn());
  second.SetIsOn(false);
  EXPECT_TRUE(second.IsOn());
  EXPECT_EQ(b.size(), 1u) << "no event for a refused change";

  // With this flag set, the same press that was refused above may leave the group empty.
  group.allowSwitchOff = true;
  EXPECT_TRUE(ui().Click(second));
  EXPECT_FALSE(group.AnyTogglesOn());
  third.SetIsOn(true);
  group.SetAllTogglesOff();
  EXPECT_FALSE(third.IsOn());

  third.SetGroup(nullptr);  // leaving the group frees it
  group.allowSwitchOff = false;
  // First is still in the group and third is not, so turning third on no longer switches first
  // off.
  first.SetIsOn(true);
  third.SetIsOn(true);
  EXPECT_TRUE(first.IsOn());
}

// --- sliders ---

class UiSlider : public UiFixture {
 protected:
  // The bar covers x 100 to 500, and its image is what the pointer hits. The fill is stretched
  // over the bar, so the anchors that the slider sets decide how much of it shows. Subscribing
  // comes last, which keeps the setup itself out of events.
  void SetUp() override {
    RectTransform& bar = MakeRect("Bar", *canvas, 100, 100, 400, 40);
    slider = &bar.gameObject().AddComponent<Image>().gameObject().AddComponent<Slider>();
    fill = &MakeRect("Fill", bar, 0, 0, 0, 0);
    fill->Stretch();
    slider->fillRect = fill;
    slider->onValueChanged.Subscribe([this](float v) { events.push_back(v); });
  }

  Canvas* canvas = &MakeCanvas("Canvas");
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> events;
};

TEST_F(UiSlider, ValueIsClampedAndRoundedByTheRules) {
  struct Case {
    float min, max;
    bool whole;
    float input, expected;
  };
  // Whole numbers must also lie within the bounds: 0.2 in 0.5 to 2.5 becomes 1, the lowest whole
  // number there. Between 0.5 and 0.7 there is none, so 0.66 is kept as it is.
  const Case cases[] = {
      {0, 10, false, 5.5f, 5.5f},  {0, 10, false, -3, 0},
      {0, 10, false, 12, 10},      {0, 10, true, 4.4f, 4},
      {0, 10, true, 4.6f, 5},      {0, 10, true, 9.9f, 10},
      {0.5f, 2.5f, true, 0.2f, 1}, {0.5f, 0.7f, true, 0.66f, 0.66f},  // no whole number in range
      {10, 0, false, 3, 3},        {10, 0, false, 30, 10},            // reversed bounds still bound
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.input);
    // The bounds are changed one at a time, so the slider passes through mixed ranges on the way:
    // going from 0.5..0.7 to 10..0 it is briefly 10..0.7. What counts is the value after SetValue,
    // once all the rules are in place.
    slider->SetValueWithoutNotify(0.0f);
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.input);
    EXPECT_FLOAT_EQ(slider->Value(), c.expected);
  }
  const float before = slider->Value();
  // NaN compares false with everything, so ordinary clamping by comparison would not catch it.
  slider->SetValue(NAN);
  EXPECT_EQ(slider->Value(), before) << "NaN is ignored";
}

TEST_F(UiSlider, EventsOnlyOnChangeAndTheFillFollows) {
  slider->SetMaxValue(200);
  // 50 of 200 is 0.25, which makes the fill 100 units wide on the 400-unit bar. The second, equal
  // call adds no event.
  slider->SetValue(50);
  slider->SetValue(50);
  EXPECT_EQ(events, (std::vector<float>{50}));
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(fill->ComputeRect().width, 100.0f);
  // Lowering the maximum pulls the value from 50 to 40, and that counts as a change with its own
  // event.
  slider->SetMaxValue(40);  // a bar whose maximum drops below the value
  EXPECT_FLOAT_EQ(slider->Value(), 40);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
  EXPECT_EQ(events, (std::vector<float>{50, 40}));

  // 10 of 40 is again a quarter, but it now grows from the right edge, so the fill runs from 0.75
  // to 1.
  slider->direction = SliderDirection::RightToLeft;
  slider->SetValue(10);
  EXPECT_FLOAT_EQ(fill->anchorMin.x, 0.75f);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
}

TEST_F(UiSlider, PressesAndDragsSetTheValueFromThePointer) {
  slider->SetMaxValue(10);
  EXPECT_TRUE(ui().ClickAt({200, 120}));  // a quarter along the 400-pixel bar
  EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
  // DragAt takes a start point and a movement. The pointer ends at x = 400, which is 300 of 400
  // along the bar, or 7.5 of 10; the vertical part has no effect on a horizontal slider.
  EXPECT_TRUE(ui().DragAt({200, 120}, {200, 5}));
  EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
  EXPECT_TRUE(ui().DragAt({450, 120}, {500, 0}));
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f) << "dragging past the end stops at the maximum";
  slider->interactable = false;
  // This movement would end left of the bar and give 0 if it were accepted, so the unchanged 10
  // proves the refusal.
  EXPECT_FALSE(ui().DragAt({450, 120}, {-300, 0}));
  EXPECT_FALSE(ui().ClickAt({150, 120}));
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
}

// --- pointer capture ---

class UiDrag : public UiSlider {
 protected:
  // Makes a bar with the same x range as the fixture's slider, so positions along both convert
  // alike: x = 200 gives 2.5 and x = 300 gives 5.
  Slider& MakeSlider(const std::string& name, float y) {
    RectTransform& bar = MakeRect(name, *canvas, 100, y, 400, 40);
    auto& made = bar.gameObject().AddComponent<Image>().gameObject().AddComponent<Slider>();
    made.SetMaxValue(10);
    return made;
  }
};

class ReusedSlider : public tests::ContentFolderTest {
 protected:
  // The base class is set up first because writing the template relies on what it prepares.
  void SetUp() override {
    ContentFolderTest::SetUp();
    RegisterUiComponents();
    Write("templates/bar.json", R"({"name": "Bar", "components": [
        {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 5}]})");
  }
  // Returns null when the template or the object cannot be made, so the caller's ASSERT reports it
  // instead of a crash in here.
  Slider* Spawn() {
    auto tmpl = rt().Content().LoadTemplate("bar");
    GameObject* bar =
        tmpl ? rt().GetScene().Instantiate(*tmpl, {}, Quaternion::Identity()) : nullptr;
    return bar ? bar->GetComponent<Slider>() : nullptr;
  }
};

TEST_F(ReusedSlider, ComesBackWithItsTemplateValueAndNoListenerOfTheOldLife) {
  Slider* used = Spawn();
  ASSERT_NE(used, nullptr);
  int heard = 0;
  used->onValueChanged.Subscribe([&heard](float) { ++heard; });
  used->SetValue(9.0f);
  // Shows that the listener works in the first life; without this, the unchanged count at the end
  // would prove nothing.
  ASSERT_EQ(heard, 1);
  rt().GetScene().Destroy(used->gameObject());
  // The destruction is completed in the frame, so the object can be handed out again only after
  // it.
  rt().Frame(0.02f);

  Slider* again = Spawn();
  ASSERT_EQ(again, used) << "the destroyed copy is handed out again";
  EXPECT_EQ(again->Value(), 5.0f);
  // This really changes the value, from the template's 5 to 2, so a listener left over from before
  // would be called and raise the count to 2.
  again->SetValue(2.0f);
  EXPECT_EQ(heard, 1) << "the old life's listener is gone";
}

TEST_F(UiDrag, ABegunDragKeepsItsSliderAfterThePointerLeavesIt) {
  slider->SetMaxValue(10);
  Slider& other = MakeSlider("Other", 300);
  ASSERT_TRUE(ui().BeginDrag({200, 120}));
  // The pointer ends at x = 300, halfway along the bar, and gives 5 even though its y is within
  // the other slider.
  EXPECT_TRUE(ui().DragAt({200, 320}, {100, 0})) << "over the other slider, still ours";
  EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
  EXPECT_FLOAT_EQ(other.Value(), 0.0f);
  EXPECT_TRUE(ui().DragAt({600, 700}, {0, 0}));
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f) << "far past the end stops at the maximum";
  // Until this call the pointer belongs to the first slider; afterwards DragAt looks again at what
  // lies under the pointer.
  ui().EndDrag();
  EXPECT_FALSE(ui().IsDragging());
  EXPECT_FALSE(ui().DragAt({600, 700}, {0, 0})) << "released: nothing under the pointer";
  EXPECT_TRUE(ui().DragAt({200, 320}, {0, 0})) << "released: the widget under the pointer";
  EXPECT_FLOAT_EQ(other.Value(), 2.5f);
}

TEST_F(UiDrag, ADragBegunOnNothingTakesNothingItCrosses) {
  EXPECT_FALSE(ui().BeginDrag({800, 900}));
  // A failed BeginDrag is remembered as well: the pointer now crosses the slider, which would
  // otherwise take the drag and go to 2.5.
  EXPECT_FALSE(ui().DragAt({200, 120}, {0, 0}));
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

TEST_F(UiDrag, EachPointerKeepsItsOwnWidget) {
  slider->SetMaxValue(10);
  Slider& other = MakeSlider("Other", 300);
  ASSERT_TRUE(ui().BeginDrag({200, 120}, 1));
  ASSERT_TRUE(ui().BeginDrag({200, 320}, 2));
  // Each pointer is moved over the other one's slider. If position decided instead of capture, the
  // two results below would be swapped.
  EXPECT_TRUE(ui().DragAt({300, 320}, {0, 0}, 1));
  EXPECT_TRUE(ui().DragAt({400, 120}, {0, 0}, 2));
  EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
  EXPECT_FLOAT_EQ(other.Value(), 7.5f);
}

TEST_F(UiDrag, ADestroyedCapturedWidgetEndsTheDragAndPassesItOnToNobody) {
  ASSERT_TRUE(ui().BeginDrag({200, 120}));
  scene().Destroy(slider->gameObject());
  runtime.Frame(0.02f);
  // The replacement lies exactly where the captured slider was, so a fresh search under the
  // pointer would find it. The drag must end in nothing instead until EndDrag clears the capture.
  Slider& replacement = MakeSlider("Replacement", 100);
  EXPECT_FALSE(ui().DragAt({300, 120}, {0, 0}));
  EXPECT_FLOAT_EQ(replacement.Value(), 0.0f);
  ui().EndDrag();
  EXPECT_TRUE(ui().DragAt({300, 120}, {0, 0}));
  EXPECT_FLOAT_EQ(replacement.Value(), 5.0f);
}

// --- scroll views ---

class UiScrollRect : public UiFixture {
 protected:
  void SetUp() override {
    ui().SetScreenSize(540, 960);  // half scale: all numbers below are pixels
    RectTransform& view = MakeRect("View", *canvas, 100, 100, 400, 400);  // 200 x 200 px
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask>();
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    content = &MakeRect("Content", view, 0, 0, 0, 0);
    // Full width, 1200 units tall, hanging from the top: starts showing its top.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    // A zero width difference between anchors 0 and 1 means as wide as the view. The 1200 units
    // are 600 pixels on this screen, three times the height of the window.
    content->sizeDelta = {0, 1200};
    content->anchoredPosition = {0, 0};
    scroll->content = content;
    scroll->onValueChanged.Subscribe([this](Vector2 p) { events.push_back(p); });
  }

  Canvas* canvas = &MakeCanvas("Canvas");
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<Vector2> events;
};

TEST_F(UiScrollRect, NormalizedPositionMapsTheContentBetweenItsEnds) {
  EXPECT_EQ(scroll->HiddenSize(), (Vector2{0, 400}));  // 600 px of content in a 200 px window
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f) << "top shown";
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 0.0f) << "an axis that fits reads 0";
  // 0 is the bottom end and 1 the top. At 0 the lower edges of content and window coincide.
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(scroll->ContentRect().y, scroll->ViewportRect().y) << "bottom shown";
  scroll->SetNormalizedPosition({0.0f, 1.0f - 3.0f / 7.0f});
  EXPECT_NEAR(scroll->NormalizedPosition().y, 4.0f / 7.0f, 1e-5f);
  scroll->SetNormalizedPosition({0.0f, 7.0f});
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f) << "clamped to the end";
  // Each of the three settings moved the content, so each gave one event; the clamped 7 is
  // reported as 1.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_FLOAT_EQ(events[0].y, 0.0f);
  EXPECT_FLOAT_EQ(events[2].y, 1.0f);
}

TEST_F(UiScrollRect, DragsScrollOnEnabledAxesAndStopAtTheEnds) {
  // Scroll takes pixels: 100 of the 400 hidden ones is a quarter, so the position goes from 1 to
  // 0.75.
  EXPECT_TRUE(scroll->Scroll({0, 100}));  // content pushed up shows what lies lower
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0.75f, 1e-5f);
  EXPECT_TRUE(scroll->Scroll({0, 1000}));
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.0f);
  EXPECT_FALSE(scroll->Scroll({0, 50})) << "already at the end";
  scroll->vertical = false;
  // There is room to move this way, so the refusal comes from the switched-off axis and not from
  // an end.
  EXPECT_FALSE(scroll->Scroll({0, -100}));
  scroll->vertical = true;
  // A drag that starts on a button inside the content moves the scroll view.
  MakeButton("Row", *content, 0, 0, 400, 100);
  // The row lies at the very bottom of the content and is inside the window only at this position.
  // It then covers y 50 to 100 in pixels, so the drag from (200, 60) starts on it; 200 of 400
  // pixels downward leads to 0.5.
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_TRUE(ui().DragAt({200, 60}, {0, -200}));
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 1e-5f);
}

TEST_F(UiScrollRect, ContentThatFitsDoesNotMove) {
  // 300 units are 150 pixels, less than the window's 200. Nothing is hidden, so neither way of
  // scrolling moves the content or raises an event.
  content->sizeDelta = {0, 300};
  EXPECT_EQ(scroll->HiddenSize(), (Vector2{0, 0}));
  const Rect before = scroll->ContentRect();
  EXPECT_FALSE(scroll->Scroll({30, 30}));
  scroll->SetNormalizedPosition({0.5f, 0.5f});
  EXPECT_EQ(scroll->ContentRect(), before);
  EXPECT_TRUE(events.empty());
}

// --- image fill ---

TEST(UiImage, FilledRectCutsFromTheOriginEdge) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    Rect expected;
  };
  const Rect r{10, 20, 200, 100};
  // Origin 0 keeps the left or bottom part and origin 1 the right or top part. A quarter of the
  // width 200 is 50, so from the right it starts at 10 + 200 - 50 = 160. Amounts below zero and
  // NaN give an empty width but keep the corner.
  const Case cases[] = {
      {FillMethod::None, 0, 0.3f, r},
      {FillMethod::Horizontal, 0, 0.25f, {10, 20, 50, 100}},
      {FillMethod::Horizontal, 1, 0.25f, {160, 20, 50, 100}},
      {FillMethod::Vertical, 0, 0.5f, {10, 20, 200, 50}},
      {FillMethod::Vertical, 1, 0.5f, {10, 70, 200, 50}},
      {FillMethod::Horizontal, 0, 1.7f, r},  // clamped
      {FillMethod::Horizontal, 0, -1.0f, {10, 20, 0, 100}},
      {FillMethod::Horizontal, 0, NAN, {10, 20, 0, 100}},
      {FillMethod::Radial360, 0, 0.5f, r},  // a pie is the renderer's to cut
  };
  Runtime runtime;
  auto& image = runtime.GetScene().CreateObject("Bar").AddComponent<Image>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.method) << " " << c.origin << " " << c.amount);
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = c.amount;
    // The rect is passed in, so the image needs neither a canvas nor a RectTransform for this
    // calculation.
    EXPECT_EQ(image.FilledRect(r), c.expected);
  }
}

}  // namespace
}  // namespace engine::test
