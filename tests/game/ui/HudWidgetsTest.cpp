// The small presentation components of the interface shell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameData.h"
#include "game/ui/AnimationRandomOffset.h"
#include "game/ui/CurrencyCountLabel.h"
#include "game/ui/DontDestroy.h"
#include "game/ui/DynamicTextSetter.h"
#include "game/ui/OffsetAnimation.h"
#include "game/ui/RandomRotation.h"
#include "game/ui/RandomRotationY.h"
#include "game/ui/ScrollEnabler.h"
#include "game/ui/ScrollListener.h"
#include "game/ui/SelfDestroy.h"
#include "game/ui/SimpleMoveTweeen.h"
#include "game/ui/SliderSoft.h"
#include "game/ui/SoundRandomizer.h"
#include "game/ui/TakeRewardButtonBounds.h"
#include "game/ui/ToggleAnimationEvent.h"
#include "game/ui/ToggleTween.h"
#include "game/ui/UIIntutorialIsland.h"
#include "game/ui/Window.h"
#include "tests/game/ui/HudFixture.h"

namespace game::testing {
namespace {

// Exercises small interface components one at a time: a test builds an object in code, adds the
// component with the engine parts it drives, steps frames by hand and reads the result off those
// parts. Where a component acts on being enabled, the object is made inactive, filled in and only
// then activated, so it sees complete fields. Timed behaviour is checked on both sides of its
// deadline, with margins wider than one 0.02 s frame because Run rounds to whole frames. The
// scroll tests at the end share a derived fixture holding one list.
class HudWidgets : public HudFixture {};

// The first frame lets the window start and play "IN". The two runs after closing end at 0.4 s and
// 0.6 s, on either side of the half second.
TEST_F(HudWidgets, AWindowPlaysInOnStartAndHidesHalfASecondAfterPlayingOut) {
  engine::GameObject& go = scene().CreateObject("Window");
  auto& animator = go.AddComponent<engine::Animator>();
  auto& window = go.AddComponent<Window>();
  rt().Frame(kFrame);
  EXPECT_EQ(animator.CurrentState(), "IN");

  window.CloseWindow();
  window.CloseWindow();  // asking again while it closes changes nothing
  // Counting Play events, not reading the current state, is what shows that the second request did
  // not restart the animation.
  EXPECT_EQ(animator.CountEvents(engine::AnimatorEventKind::Play, "OUT"), 1);
  Run(0.4f);
  EXPECT_TRUE(go.ActiveSelf());
  Run(0.2f);
  EXPECT_FALSE(go.ActiveSelf());
  window.CloseWindow();  // hidden: nothing to close
  EXPECT_EQ(animator.CountEvents(engine::AnimatorEventKind::Play, "OUT"), 1);
}

TEST_F(HudWidgets, SelfDestroyRemovesItsObjectAfterItsTimer) {
  engine::GameObject& go = scene().CreateObject("Label");
  go.AddComponent<SelfDestroy>().Timer = 0.5f;
  // The check goes through a Ref because the plain reference must not be used once the object is
  // destroyed; the Ref can still be asked whether its target lives.
  const engine::Ref<engine::GameObject> label = &go;
  // In whole frames this is at most 0.46 s, short of the 0.5 s timer; the five frames that follow
  // carry it past.
  Run(0.45f);
  EXPECT_TRUE(label.IsAlive());
  Run(0.1f);
  EXPECT_FALSE(label.IsAlive());
}

TEST_F(HudWidgets, ASoftSliderGlidesTowardsItsTarget) {
  engine::GameObject& go = MakeWidget("Bar", &MakeCanvas().transform());
  auto& slider = go.AddComponent<engine::Slider>();
  auto& soft = go.AddComponent<SliderSoft>();
  soft.TmpMaxValue = 100.0f;
  soft.TmpCurValue = 80.0f;
  soft.LerpDumpSpeed = 5.0f;
  rt().Frame(0.1f);
  EXPECT_FLOAT_EQ(slider.MaxValue(), 100.0f);
  EXPECT_NEAR(slider.Value(), 40.0f, 1e-3f) << "half the gap at 0.1 s x 5";
  rt().Frame(0.1f);
  EXPECT_NEAR(slider.Value(), 60.0f, 1e-3f);
  // At 0.02 s a frame closes a tenth of the gap, so after 150 frames the 20 that remained has
  // shrunk far below the tolerance of 0.01.
  Run(3.0f);
  EXPECT_NEAR(slider.Value(), 80.0f, 1e-2f);
}

// Two helpers share one toggle and one animator: between them they must set the ON or OFF state
// and the "Switch" parameter.
TEST_F(HudWidgets, ToggleHelpersFollowTheirToggle) {
  engine::GameObject& go = MakeWidget("Tab", &MakeCanvas().transform(), {100, 100}, false);
  auto& toggle = go.AddComponent<engine::Toggle>();
  auto& animator = go.AddComponent<engine::Animator>();
  go.AddComponent<ToggleTween>();
  go.AddComponent<ToggleAnimationEvent>();
  go.SetActive(true);
  rt().Frame(kFrame);
  EXPECT_EQ(animator.CurrentState(), "OFF");

  // No frame runs between the switch and the checks, so the helpers have to react to the toggle's
  // change itself and not wait for an update.
  toggle.SetIsOn(true);
  EXPECT_EQ(animator.CurrentState(), "ON");
  EXPECT_TRUE(animator.GetBool("Switch"));
  toggle.SetIsOn(false);
  EXPECT_EQ(animator.CurrentState(), "OFF");
  EXPECT_FALSE(animator.GetBool("Switch"));
}

// The values are random, so the test repeats 20 times and checks ranges, not exact numbers.
TEST_F(HudWidgets, RandomStartsStayWithinTheirRanges) {
  for (int i = 0; i < 20; ++i) {
    engine::GameObject& prop = scene().CreateObject("Barrel");
    // Starts with a turn about the vertical axis, which either component may change but must not
    // turn into a tilt.
    prop.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    // Odd rounds take one rotation component and even rounds the other, ten of each, under the
    // same checks.
    if (i % 2)
      prop.AddComponent<RandomRotation>();
    else
      prop.AddComponent<RandomRotationY>();
    auto& animator = prop.AddComponent<engine::Animator>();
    prop.AddComponent<AnimationRandomOffset>();
    rt().Frame(kFrame);
    // Rotating the up vector ignores the heading and exposes tilt: upright gives y = 1, while a
    // lean of 10 degrees would give about 0.985 and fail.
    const engine::Vector3 up = prop.transform().Rotation() * engine::Vector3::Up();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "turned about the vertical axis only";
    EXPECT_GE(animator.GetFloat("CircleOffset"), 0.0f);
    EXPECT_LE(animator.GetFloat("CircleOffset"), 1.0f);
    EXPECT_GE(animator.GetFloat("Speed"), 0.9f);
    EXPECT_LE(animator.GetFloat("Speed"), 1.1f);
  }
}

TEST_F(HudWidgets, TheSoundRandomizerIsSilentWithSoundsOffAndVariesThePitch) {
  engine::GameObject& go = scene().CreateObject("Sound");
  auto& source = go.AddComponent<engine::AudioSource>();
  auto& sound = go.AddComponent<SoundRandomizer>();
  sound.clips = {"splash_a", "splash_b"};
  // The modifier is the largest distance from the normal pitch of 1, hence the accepted range of
  // 0.8 to 1.2.
  sound.PinchModifier = 0.2f;
  auto& audio = rt().Service<engine::AudioSystem>();

  GameData::SetIsSoundsOn(false);
  sound.PlaySound();
  // Also the baseline for the last check: the count is cumulative, so a final total of 10 means
  // one Play for each call made with sounds on.
  EXPECT_EQ(audio.CountCalls(engine::AudioCallKind::Play), 0);

  GameData::SetIsSoundsOn(true);
  for (int i = 0; i < 10; ++i) {
    sound.PlaySound();
    EXPECT_TRUE(source.Clip() == "splash_a" || source.Clip() == "splash_b") << source.Clip();
    EXPECT_GE(source.Pitch(), 0.8f);
    EXPECT_LE(source.Pitch(), 1.2f);
  }
  EXPECT_EQ(audio.CountCalls(engine::AudioCallKind::Play), 10);
}

TEST_F(HudWidgets, AnOffsetAnimationShowsItsAnimatorsOneByOneAfterItsDelay) {
  engine::Canvas& canvas = MakeCanvas();
  engine::GameObject& group = MakeWidget("Rows", &canvas.transform(), {100, 100}, false);
  std::vector<engine::Animator*> rows;
  for (int i = 0; i < 3; ++i)
    rows.push_back(&MakeWidget("Row" + std::to_string(i), &group.transform())
                        .AddComponent<engine::Animator>());
  auto& offset = group.AddComponent<OffsetAnimation>();
  offset.startDelay = 0.5f;
  offset.delay = 0.2f;
  group.SetActive(true);
  // A row counts only when its object is active and its animator enabled, so one that is visible
  // but still stopped is not taken as shown.
  const auto shown = [&] {
    int n = 0;
    for (engine::Animator* row : rows)
      n += row->gameObject().ActiveSelf() && row->IsEnabled() ? 1 : 0;
    return n;
  };
  Run(kFrame);
  EXPECT_EQ(shown(), 0) << "all hidden and stopped at first";
  struct Step {
    float until;
    int shown;
  };
  float at = kFrame;
  for (const Step step : {Step{0.45f, 0}, Step{0.6f, 1}, Step{0.8f, 2}, Step{1.05f, 3}}) {
    // The step times are absolute, so only the difference from the previous one is run; the frame
    // already spent above is where `at` begins.
    Run(step.until - at);
    at = step.until;
    EXPECT_EQ(shown(), step.shown) << "at " << step.until << " s";
  }
}

// The wait is delayPerPosition times the active siblings placed earlier in the list: one here, so
// 0.3 s. The move then takes Time = 1 s and should end at about 1.3 s.
TEST_F(HudWidgets, ASimpleMoveTweenFadesAndSlidesInAfterItsSiblingsDelay) {
  engine::Canvas& canvas = MakeCanvas();
  engine::GameObject& list = MakeWidget("List", &canvas.transform());
  MakeWidget("Earlier", &list.transform());
  MakeWidget("Hidden", &list.transform(), {100, 100}, false);  // inactive siblings do not count
  engine::GameObject& row = MakeWidget("Row", &list.transform(), {100, 100}, false);
  auto& group = row.AddComponent<engine::CanvasGroup>();
  auto& tween = row.AddComponent<SimpleMoveTweeen>();
  tween.startPosition = {0, -100};
  tween.endPosition = {0, 0};
  tween.delayPerPosition = 0.3f;
  tween.Time = 1.0f;
  // A linear curve makes progress equal to elapsed time, so the values expected half way are
  // simply the midpoints.
  tween.positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  row.SetActive(true);
  auto* rect = row.GetComponent<engine::RectTransform>();
  // Read before any frame has run: activation alone must put the row at its start, or it would
  // flash at its final place.
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_EQ(rect->anchoredPosition.y, -100.0f);
  Run(0.25f);
  EXPECT_EQ(group.alpha, 0.0f) << "waits 0.3 s for the one active row before it";
  // Now at 0.8 s, which is 0.5 s into the move: alpha 0.5 and y = -100 + 0.5 x 100 = -50. The
  // tolerances are 5% of the travel and absorb the rounding to frames.
  Run(0.55f);  // half way through the move
  EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
  EXPECT_NEAR(rect->anchoredPosition.y, -50.0f, 5.0f);
  EXPECT_FALSE(tween.IsFinished);
  Run(0.6f);
  EXPECT_TRUE(tween.IsFinished);
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_EQ(rect->anchoredPosition.y, 0.0f);
  row.SetActive(false);
  EXPECT_FALSE(tween.IsFinished) << "cleared when hidden";
}

TEST_F(HudWidgets, ARewardButtonPulsesOnlyWhileItCanBePressed) {
  engine::Canvas& canvas = MakeCanvas();
  // A button that can be pressed keeps its animator running and its scale of 1.2. One that cannot
  // has the animator stopped and the scale put back to 1, or it would stay frozen at the size the
  // pulse had reached.
  for (bool interactable : {true, false}) {
    SCOPED_TRACE(interactable);
    engine::GameObject& go = MakeWidget("Take", &canvas.transform(), {100, 100}, false);
    auto& button = go.AddComponent<engine::Button>();
    auto& animator = go.AddComponent<engine::Animator>();
    go.AddComponent<TakeRewardButtonBounds>();
    button.interactable = interactable;
    go.transform().SetLocalScale({1.2f, 1.2f, 1.2f});  // caught mid-pulse
    go.SetActive(true);
    EXPECT_EQ(animator.IsEnabled(), interactable);
    EXPECT_EQ(go.transform().LocalScale().x, interactable ? 1.2f : 1.0f);
  }
}

// startTime counts from the first touch, not from activation: two seconds without a touch, twice
// the startTime, leave the animator off. After the touch it is still off at 0.9 s, on at 1.1 s,
// and off again by 2.1 s with the event raised once.
TEST_F(HudWidgets, TheIslandHintMovesAwayOnceAfterTheFirstTouch) {
  engine::Canvas& canvas = MakeCanvas();
  engine::GameObject& go = MakeWidget("Hint", &canvas.transform(), {100, 100}, false);
  auto& animator = go.AddComponent<engine::Animator>();
  auto& hint = go.AddComponent<UIIntutorialIsland>();
  hint.startTime = 1.0f;
  go.SetActive(true);
  int moved = 0;
  engine::Subscription sub(UIIntutorialIsland::OnIUMoved, [&] { ++moved; });
  Run(2.0f);
  EXPECT_FALSE(animator.IsEnabled()) << "off until the player touches the screen";
  const engine::TouchPoint finger{1, {100, 100}};
  rt().Service<engine::Input>().SetTouches(std::span<const engine::TouchPoint>(&finger, 1));
  Run(0.9f);
  EXPECT_FALSE(animator.IsEnabled());
  Run(0.2f);
  EXPECT_TRUE(animator.IsEnabled());
  Run(1.0f);
  EXPECT_EQ(moved, 1);
  EXPECT_FALSE(animator.IsEnabled());
  // Lifting the finger for a few frames makes the next press a separate touch. The three seconds
  // after it are longer than the whole first run took, so a repeat would show.
  rt().Service<engine::Input>().SetTouches({});
  Run(0.1f);
  rt().Service<engine::Input>().SetTouches(std::span<const engine::TouchPoint>(&finger, 1));
  Run(3.0f);
  EXPECT_EQ(moved, 1) << "it reacts once";
}

TEST_F(HudWidgets, TextSettersCountLabelsAndPersistentObjects) {
  engine::GameObject& warning = MakeWidget("Warning", &MakeCanvas().transform());
  MakeWidget("Text", &warning.transform()).AddComponent<engine::Text>();
  auto& setter = warning.AddComponent<DynamicTextSetter>();
  // The setter is given no label; the text has to arrive in the Text on the child object.
  setter.SetText("The hold is full");
  EXPECT_EQ(warning.GetComponentInChildren<engine::Text>()->GetText(), "The hold is full");

  engine::GameObject& price = scene().CreateObject("Price");
  auto& label = price.AddComponent<CurrencyCountLabel>();
  label.icon = &scene().CreateObject("Icon", &price.transform()).AddComponent<engine::Image>();
  label.countText = &scene().CreateObject("Count", &price.transform()).AddComponent<engine::Text>();
  // One call fills both parts: the currency picks the sprite and the amount becomes the label's
  // text.
  label.Fill(Currency::Crystal, 250);
  EXPECT_EQ(label.icon->SpriteName(), "icon_crystal");
  EXPECT_EQ(label.countText->GetText(), "250");

  engine::GameObject& keeper = scene().CreateObject("Keeper");
  keeper.AddComponent<DontDestroy>();
  EXPECT_TRUE(keeper.IsPersistent());
}

// One list whose view and content are both 400 x 600, so nothing overflows until a test enlarges
// the content. The view stays inactive until the scroll rect, its content and the indicators are
// connected, because the enabler makes its first evaluation without being asked.
class ScrollEnablerTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    engine::GameObject& view = MakeWidget("List", &MakeCanvas().transform(), {400, 600}, false);
    engine::GameObject& content = MakeWidget("Rows", &view.transform(), {400, 600});
    content_ = content.GetComponent<engine::RectTransform>();
    scroll_ = &view.AddComponent<engine::ScrollRect>();
    scroll_->content = content_;
    enabler_ = &view.AddComponent<ScrollEnabler>();
    enabler_->topGo = &MakeWidget("Up", &view.transform());
    enabler_->bottomGo = &MakeWidget("Down", &view.transform());
    enabler_->rightGo = &MakeWidget("Right", &view.transform());
    view.SetActive(true);
  }

  engine::RectTransform* content_ = nullptr;
  engine::ScrollRect* scroll_ = nullptr;
  ScrollEnabler* enabler_ = nullptr;
};

TEST_F(ScrollEnablerTest, OnlyAnAxisWhoseContentOverflowsScrollsAndIndicatorsShowWhatIsHidden) {
  EXPECT_FALSE(enabler_->CanScrollVertical());
  EXPECT_FALSE(scroll_->vertical);
  EXPECT_FALSE(enabler_->topGo->ActiveSelf());
  EXPECT_FALSE(enabler_->bottomGo->ActiveSelf());

  // 1800 of content in a 600 view leaves 1200 out of sight vertically, while the width still fits
  // exactly. The size is set directly, so Evaluate must be called for the enabler to take it in.
  content_->sizeDelta = {400, 1800};
  enabler_->Evaluate();
  EXPECT_TRUE(scroll_->vertical);
  EXPECT_FALSE(scroll_->horizontal);
  EXPECT_FALSE(enabler_->rightGo->ActiveSelf());
  scroll_->SetVerticalNormalizedPosition(1.0f);  // the top of the list
  EXPECT_FALSE(enabler_->topGo->ActiveSelf());
  EXPECT_TRUE(enabler_->bottomGo->ActiveSelf());
  // Half way, about 600 is hidden above and 600 below, so both indicators show. They follow the
  // scroll position without another Evaluate.
  scroll_->SetVerticalNormalizedPosition(0.5f);
  EXPECT_TRUE(enabler_->topGo->ActiveSelf());
  EXPECT_TRUE(enabler_->bottomGo->ActiveSelf());

  // Shrinking the content puts the list back at its start.
  content_->sizeDelta = {400, 500};
  enabler_->Evaluate();
  EXPECT_FALSE(scroll_->vertical);
  EXPECT_FLOAT_EQ(scroll_->NormalizedPosition().y, 0.0f) << "a list that fits reads 0";
  EXPECT_FALSE(enabler_->topGo->ActiveSelf());
  EXPECT_FALSE(enabler_->bottomGo->ActiveSelf());
}

TEST_F(ScrollEnablerTest, TheListenerOnTheContentReEvaluatesShortlyAfterRowsChange) {
  auto* listener = content_->GetComponent<ScrollListener>();
  ASSERT_NE(listener, nullptr) << "the enabler puts a listener on its content";
  rt().Frame(kFrame);
  content_->sizeDelta = {400, 1800};  // rows that grow the content, as a layout would
  MakeWidget("Row", &content_->transform());
  // This frame lets the listener notice the new child and belongs to the wait: 0.02 + 0.06 = 0.08
  // s is still before the 0.1 s delay, and the next 0.06 s brings it to 0.14 s.
  rt().Frame(kFrame);
  Run(0.06f);
  EXPECT_FALSE(scroll_->vertical) << "not before 0.1 s";
  Run(0.06f);
  EXPECT_TRUE(scroll_->vertical);
}

}  // namespace
}  // namespace game::testing
