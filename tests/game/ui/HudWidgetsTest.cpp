// The small presentation components of the interface shell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Quaternion.h"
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
#include "game/ui/RandomRotation.h"
#include "game/ui/RandomRotationY.h"
#include "game/ui/ScrollEnabler.h"
#include "game/ui/ScrollListener.h"
#include "game/ui/SelfDestroy.h"
#include "game/ui/SliderSoft.h"
#include "game/ui/SoundRandomizer.h"
#include "game/ui/ToggleAnimationEvent.h"
#include "game/ui/ToggleTween.h"
#include "game/ui/Window.h"
#include "tests/game/ui/HudFixture.h"

namespace game::testing {
namespace {

class HudWidgets : public HudFixture {};

TEST_F(HudWidgets, AWindowPlaysInOnStartAndHidesHalfASecondAfterPlayingOut) {
  engine::GameObject& go = scene().CreateObject("Window");
  auto& animator = go.AddComponent<engine::Animator>();
  auto& window = go.AddComponent<Window>();
  rt().Frame(kFrame);
  EXPECT_EQ(animator.CurrentState(), "IN");

  window.CloseWindow();
  window.CloseWindow();  // asking again while it closes changes nothing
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
  const engine::Ref<engine::GameObject> label = &go;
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
  Run(3.0f);
  EXPECT_NEAR(slider.Value(), 80.0f, 1e-2f);
}

TEST_F(HudWidgets, ToggleHelpersFollowTheirToggle) {
  engine::GameObject& go = MakeWidget("Tab", &MakeCanvas().transform(), {100, 100}, false);
  auto& toggle = go.AddComponent<engine::Toggle>();
  auto& animator = go.AddComponent<engine::Animator>();
  go.AddComponent<ToggleTween>();
  go.AddComponent<ToggleAnimationEvent>();
  go.SetActive(true);
  rt().Frame(kFrame);
  EXPECT_EQ(animator.CurrentState(), "OFF");

  toggle.SetIsOn(true);
  EXPECT_EQ(animator.CurrentState(), "ON");
  EXPECT_TRUE(animator.GetBool("Switch"));
  toggle.SetIsOn(false);
  EXPECT_EQ(animator.CurrentState(), "OFF");
  EXPECT_FALSE(animator.GetBool("Switch"));
}

TEST_F(HudWidgets, RandomStartsStayWithinTheirRanges) {
  for (int i = 0; i < 20; ++i) {
    engine::GameObject& prop = scene().CreateObject("Barrel");
    prop.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    if (i % 2)
      prop.AddComponent<RandomRotation>();
    else
      prop.AddComponent<RandomRotationY>();
    auto& animator = prop.AddComponent<engine::Animator>();
    prop.AddComponent<AnimationRandomOffset>();
    rt().Frame(kFrame);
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
  sound.PinchModifier = 0.2f;
  auto& audio = rt().Service<engine::AudioSystem>();

  GameData::SetIsSoundsOn(false);
  sound.PlaySound();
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

TEST_F(HudWidgets, TextSettersCountLabelsAndPersistentObjects) {
  engine::GameObject& warning = MakeWidget("Warning", &MakeCanvas().transform());
  MakeWidget("Text", &warning.transform()).AddComponent<engine::Text>();
  auto& setter = warning.AddComponent<DynamicTextSetter>();
  setter.SetText("The hold is full");
  EXPECT_EQ(warning.GetComponentInChildren<engine::Text>()->GetText(), "The hold is full");

  engine::GameObject& price = scene().CreateObject("Price");
  auto& label = price.AddComponent<CurrencyCountLabel>();
  label.icon = &scene().CreateObject("Icon", &price.transform()).AddComponent<engine::Image>();
  label.countText = &scene().CreateObject("Count", &price.transform()).AddComponent<engine::Text>();
  label.Fill(Currency::Crystal, 250);
  EXPECT_EQ(label.icon->SpriteName(), "icon_crystal");
  EXPECT_EQ(label.countText->GetText(), "250");

  engine::GameObject& keeper = scene().CreateObject("Keeper");
  keeper.AddComponent<DontDestroy>();
  EXPECT_TRUE(keeper.IsPersistent());
}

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

  content_->sizeDelta = {400, 1800};
  enabler_->Evaluate();
  EXPECT_TRUE(scroll_->vertical);
  EXPECT_FALSE(scroll_->horizontal);
  EXPECT_FALSE(enabler_->rightGo->ActiveSelf());
  scroll_->SetVerticalNormalizedPosition(1.0f);  // the top of the list
  EXPECT_FALSE(enabler_->topGo->ActiveSelf());
  EXPECT_TRUE(enabler_->bottomGo->ActiveSelf());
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
  rt().Frame(kFrame);
  Run(0.06f);
  EXPECT_FALSE(scroll_->vertical) << "not before 0.1 s";
  Run(0.06f);
  EXPECT_TRUE(scroll_->vertical);
}

}  // namespace
}  // namespace game::testing
