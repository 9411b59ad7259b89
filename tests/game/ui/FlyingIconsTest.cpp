// Flying icons: how an amount is shared among icons, the path they fly, and how their landings
// move the counter and end the flight.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Bezier.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/FlyingIcons.h"
#include "game/ui/TopPanel.h"
#include "tests/game/ui/HudFixture.h"

namespace game::testing {
namespace {

// The shares add up to the amount, differ by at most one and put the larger ones first. No share
// is zero, so with fewer units than the cap there are fewer icons.
TEST(FlyingIconsUnits, AnAmountIsSharedEvenlyAmongAtMostMaxIcons) {
  struct Case {
    int count, maxIcons;
    std::vector<int> expected;
  };
  // 25 over 10 icons is 2 each with 5 left over, so the first five carry 3. 1001 over 4 is 250
  // each with 1 left over, so the first carries 251. A count of zero or below gives no icons, and
  // a cap of zero or below gives one icon per unit.
  const Case cases[] = {
      {0, 10, {}},
      {-4, 10, {}},
      {3, 10, {1, 1, 1}},
      {10, 10, std::vector<int>(10, 1)},
      {25, 10, {3, 3, 3, 3, 3, 2, 2, 2, 2, 2}},
      {7, 0, std::vector<int>(7, 1)},   // no cap
      {5, -1, std::vector<int>(5, 1)},  // no cap
      {1001, 4, {251, 250, 250, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " / " + std::to_string(c.maxIcons));
    EXPECT_EQ(FlyingIcons::UnitsPerIcon(c.count, c.maxIcons), c.expected);
  }
}

// Asks for a top panel with a gold counter only. Tests that fly another currency therefore watch
// the panel's events instead of a counter.
class FlyingIconsTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    top_ = &MakeTopPanel({Currency::Gold});
    gold_ = top_->GetCurrencyUI(Currency::Gold);
  }

  // Icons of flights still in the air.
  int IconsInFlight() {
    // The list holds inactive objects too, so an icon still waiting for its delay is counted.
    // Icons are told apart by name alone, so a template used here has to name its object
    // "FlyingIcon" as well.
    std::vector<engine::GameObject*> all;
    scene().AllObjects(all);
    int n = 0;
    for (engine::GameObject* go : all) n += go->Name() == "FlyingIcon" ? 1 : 0;
    return n;
  }
  // Gives the first match in the scene's order, or null when nothing is flying. With several icons
  // it doesn't say which one comes back, so callers either fly a single icon or give them all the
  // same path.
  engine::GameObject* FirstIcon() {
    std::vector<engine::GameObject*> all;
    scene().AllObjects(all);
    for (engine::GameObject* go : all)
      if (go->Name() == "FlyingIcon") return go;
    return nullptr;
  }
  // The object must have a RectTransform; there is no null check.
  static engine::Vector2 ScreenPos(engine::GameObject& go) {
    return go.GetComponent<engine::RectTransform>()->ScreenPosition();
  }

  // Both pointers are borrowed from the scene and are not cleared when the panel is destroyed, so
  // a test that destroys it must not use them afterwards.
  TopPanel* top_ = nullptr;
  CurrencyUI* gold_ = nullptr;
};

// The wallet is credited before the flight while the counter still reads 0, so the flight alone
// has to bring the display up to the balance.
TEST_F(FlyingIconsTest, TheCounterTicksUpPerLandingAndEndsOnTheBalanceAtTheFinalise) {
  wallet().Increase(Currency::Gold, 25, "pickup", false);
  EXPECT_EQ(CountText(*gold_), "0");
  // The -1 tells a callback that never ran from one that ran before any finalise, which would
  // leave 0.
  int finalises = 0, completions = 0, finalisesBeforeCompletion = -1;
  // Declared after the counters its callback writes to, so it is destroyed before them.
  engine::Subscription onFinalise(TopPanel::OnCurrencyFinalizeCount,
                                  [&](Currency c) { finalises += c == Currency::Gold; });

  FlyingIcons::Settings flight;
  flight.currency = Currency::Gold;
  flight.count = 25;
  flight.start = {200.0f, 300.0f};
  // Different flight times spread the landings over separate frames. Icons with one shared
  // duration would land together, and the step count below would fail.
  flight.durationRange = {0.5f, 1.5f};
  flight.onComplete = [&] {
    ++completions;
    finalisesBeforeCompletion = finalises;
  };
  FlyingIcons::Fly(flight);
  EXPECT_EQ(IconsInFlight(), 10) << "25 units, 10 icons at most";

  std::vector<int> shown;
  // The limit of 200 frames ends the loop even if an icon never goes away. The finalise check runs
  // before each frame, so the frame that lands the last icon may raise it.
  while (IconsInFlight() > 0 && shown.size() < 200) {
    EXPECT_EQ(finalises, 0) << "no finalise while icons are in the air";
    rt().Frame(kFrame);
    shown.push_back(gold_->DisplayedValue());
  }
  // One more frame leaves room for a finalise and a callback that follow the last icon's removal.
  rt().Frame(kFrame);
  ASSERT_FALSE(shown.empty());
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1], shown[i]);
  // Counts the changes between neighbouring frames. The move from 0 to the first recorded value is
  // not counted.
  int steps = 0;
  for (size_t i = 1; i < shown.size(); ++i) steps += shown[i] != shown[i - 1] ? 1 : 0;
  EXPECT_GE(steps, 3) << "the counter moves landing by landing, not in one jump";
  EXPECT_EQ(CountText(*gold_), "25");
  EXPECT_EQ(finalises, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(finalisesBeforeCompletion, 1) << "the finalise comes before the caller's callback";
}

TEST_F(FlyingIconsTest, AnIconFollowsTheQuadraticCurveShapedByTheProgressCurve) {
  struct Case {
    const char* what;
    engine::AnimationCurve curve;
    bool borrowed;  // lent through progressCurveFrom and gone right after the start
  };
  // Flights run one after another, so later ones reuse the earlier ones' pooled state: none may
  // fly on a curve left from before.
  const Case cases[] = {
      {"linear progress", engine::AnimationCurve(), false},
      {"a curve that holds the start", engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f), false},
      {"a borrowed curve", engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f), true},
      {"linear again", engine::AnimationCurve(), false},
  };
  const engine::Vector2 start{150.0f, 400.0f};
  // The gold counter's icon is the target of each flight in this test, so its position is read
  // once for all the cases.
  const engine::Vector2 end = gold_->icon->GetComponent<engine::RectTransform>()->ScreenPosition();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlyingIcons::Settings flight;
    flight.currency = Currency::Gold;
    flight.count = 1;
    flight.start = start;
    // Equal ends of the range fix the duration at one second, so half a second is exactly half of
    // the flight.
    flight.durationRange = {1.0f, 1.0f};
    // Equal offsets take the chance out of the bend: the control point is the start plus (300,
    // 200), which is (450, 600).
    flight.pivotOffsetMin = flight.pivotOffsetMax = {300.0f, 200.0f};
    auto lent = std::make_unique<engine::AnimationCurve>(c.curve);
    if (c.borrowed)
      flight.progressCurveFrom = lent.get();
    else
      flight.progressCurve = c.curve;
    // The counter keeps its value from case to case, so each landing is measured against the value
    // before that flight.
    const int before = gold_->DisplayedValue();
    FlyingIcons::Fly(flight);
    // Freed before the first step, so a flight that kept the pointer instead of its own copy would
    // read a dead curve.
    lent.reset();
    engine::GameObject* icon = FirstIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(ScreenPos(*icon).x, start.x, 1e-3f) << "placed at the start before any step";
    EXPECT_NEAR(ScreenPos(*icon).y, start.y, 1e-3f);

    Run(0.5f);
    // Value tweens use the default ease; the progress curve maps the eased value.
    const float eased = engine::EaseValue(engine::Ease::OutQuad, 0.5f);
    const float t = c.curve.Empty() ? eased : c.curve.Evaluate(eased);
    // The control point is the third argument, after both ends.
    const engine::Vector3 expected = Bezier::GetQuadraticPoint(
        {start.x, start.y, 0}, {end.x, end.y, 0}, {start.x + 300.0f, start.y + 200.0f, 0}, t);
    EXPECT_NEAR(ScreenPos(*icon).x, expected.x, 0.5f);
    EXPECT_NEAR(ScreenPos(*icon).y, expected.y, 0.5f);

    // The landing depends on time and not on the curve: the icon held at the start and the one
    // whose curve stops at 0.5 still land after one second.
    Run(0.5f);
    rt().Frame(kFrame);
    EXPECT_EQ(IconsInFlight(), 0);
    EXPECT_EQ(gold_->DisplayedValue(), before + 1);
  }
}

TEST_F(FlyingIconsTest, AKilledFlightNeverLandsOrCompletesAndTheNextFlightsDo) {
  int added = 0, killedCompletions = 0, completions = 0;
  engine::Subscription onAdded(TopPanel::OnCurrencyOneItemAdded, [&](Currency) { ++added; });
  FlyingIcons::Settings killed;
  killed.currency = Currency::Gold;
  killed.count = 4;
  killed.durationRange = {1.0f, 1.0f};
  killed.onComplete = [&] { ++killedCompletions; };
  // The returned tween stands for the whole flight, so killing it stops all four icons.
  engine::Tween first = FlyingIcons::Fly(killed);
  // At 0.3 s of a 1 s flight nothing has landed yet, so the killed flight's share of the count has
  // to be zero.
  Run(0.3f);
  first.Kill();

  // Flights started after the kill, one of them from another's completion, may take the killed
  // flight's state; the killed flight's callbacks must not reach them.
  FlyingIcons::Settings next;
  next.currency = Currency::Gold;
  next.count = 3;
  next.durationRange = {0.5f, 0.5f};
  // This callback reads `next` by reference when the flight ends, so `next` has to stay alive
  // until then.
  next.onComplete = [&] {
    ++completions;
    // The copy brings this same callback along, so it is replaced below; otherwise each completion
    // would start another flight.
    FlyingIcons::Settings chained = next;
    chained.count = 2;
    chained.onComplete = [&] { ++completions; };
    FlyingIcons::Fly(chained);
  };
  FlyingIcons::Fly(next);
  // Long enough for two half-second flights in a row, and past the moment when the killed flight
  // would have landed.
  Run(2.0f);
  EXPECT_EQ(killedCompletions, 0);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(added, 3 + 2) << "only the live flights' units land";
}

// An empty flight makes no icon, yet a caller waiting for its callback must still get it, once and
// within a frame.
TEST_F(FlyingIconsTest, NothingToFlyStillFinalisesAndCompletes) {
  int finalises = 0, completions = 0;
  engine::Subscription onFinalise(TopPanel::OnCurrencyFinalizeCount,
                                  [&](Currency) { ++finalises; });
  FlyingIcons::Settings flight;
  flight.currency = Currency::Gold;
  flight.count = 0;
  flight.onComplete = [&] { ++completions; };
  FlyingIcons::Fly(flight);
  EXPECT_EQ(IconsInFlight(), 0);
  rt().Frame(kFrame);
  EXPECT_EQ(finalises, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(FlyingIconsTest, LandingsCanFinaliseInsteadOfCounting) {
  int finalises = 0, added = 0;
  engine::Subscription onFinalise(TopPanel::OnCurrencyFinalizeCount,
                                  [&](Currency) { ++finalises; });
  engine::Subscription onAdded(TopPanel::OnCurrencyOneItemAdded, [&](Currency) { ++added; });
  FlyingIcons::Settings flight;
  flight.currency = Currency::Barrel;
  flight.count = 3;
  flight.landing = FlyingIcons::Landing::FinalizeCount;
  FlyingIcons::Fly(flight);
  // The flight keeps its default times, so these have to fit into 1.5 s.
  Run(1.5f);
  EXPECT_EQ(added, 0);
  // Each of the three landings raises the finalise event in place of the one-item event, and the
  // end of the flight raises it once more, which makes 4.
  EXPECT_EQ(finalises, 3 + 1) << "one per landing and the flight's own";
}

TEST_F(FlyingIconsTest, IconsAreMadeUnderGameDatasCanvasAndNeverCatchTaps) {
  engine::Canvas& hud = MakeCanvas("Hud");
  data().canvas = &hud;
  // A template whose picture would catch taps.
  auto look = engine::Template::FromBuilder("coin", [](engine::Scene& s, engine::Transform* p) {
    // The name matters, as the loop below finds the icons by it.
    engine::GameObject& go = s.CreateObject("FlyingIcon", p);
    go.AddComponent<engine::Image>().raycastTarget = true;
    return &go;
  });
  FlyingIcons::Settings flight;
  flight.currency = Currency::Gold;
  flight.count = 2;
  flight.iconTemplate = look.get();
  FlyingIcons::Fly(flight);
  std::vector<engine::GameObject*> all;
  // No frame has run since the start, so the icons must be made, parented and set up within Fly
  // itself.
  scene().AllObjects(all);
  int icons = 0;
  for (engine::GameObject* go : all) {
    if (go->Name() != "FlyingIcon") continue;
    ++icons;
    EXPECT_EQ(go->transform().Parent(), &hud.transform());
    EXPECT_NE(go->GetComponent<engine::RectTransform>(), nullptr);
    EXPECT_FALSE(go->GetComponent<engine::Image>()->raycastTarget);
  }
  EXPECT_EQ(icons, 2);
}

// With a delay of 0.3 s and a flight of 0.5 s, the icon is hidden at 0.2 s, flying at 0.4 s and
// landed by 0.9 s, just after its end at 0.8 s.
TEST_F(FlyingIconsTest, AnIconWaitsHiddenForItsDelay) {
  FlyingIcons::Settings flight;
  flight.currency = Currency::Gold;
  flight.count = 1;
  flight.delayRange = {0.3f, 0.3f};
  flight.durationRange = {0.5f, 0.5f};
  FlyingIcons::Fly(flight);
  std::vector<engine::GameObject*> all;
  scene().AllObjects(all);
  engine::GameObject* icon = nullptr;
  for (engine::GameObject* go : all)
    if (go->Name() == "FlyingIcon") icon = go;
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->ActiveSelf());
  Run(0.2f);
  EXPECT_FALSE(icon->ActiveSelf());
  Run(0.2f);
  EXPECT_TRUE(icon->ActiveSelf());
  EXPECT_EQ(gold_->DisplayedValue(), 0);
  Run(0.5f);
  EXPECT_EQ(gold_->DisplayedValue(), 1);
}

TEST_F(FlyingIconsTest, WithoutATopPanelIconsHeadForTheTopOfTheScreenAndStillLand) {
  scene().Destroy(top_->gameObject());
  // Lets the destruction take effect before the flight looks for its target.
  rt().Frame(kFrame);
  int added = 0;
  engine::Subscription onAdded(TopPanel::OnCurrencyOneItemAdded, [&](Currency) { ++added; });
  FlyingIcons::Settings flight;
  flight.currency = Currency::Key;
  flight.count = 2;
  flight.start = {540.0f, 200.0f};
  // Without an offset the control point is the start itself, so both icons fly the same straight
  // line and it doesn't matter which one is checked.
  flight.pivotOffsetMin = flight.pivotOffsetMax = {0.0f, 0.0f};
  flight.durationRange = {1.0f, 1.0f};
  flight.progressCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  FlyingIcons::Fly(flight);
  engine::GameObject* icon = FirstIcon();
  ASSERT_NE(icon, nullptr);
  // The eased progress is about 1 - 0.02 * 0.02 = 0.9996 here, so the icon is practically at its
  // target but has not landed.
  Run(0.98f);
  EXPECT_GT(ScreenPos(*icon).y, 1800.0f);
  Run(0.1f);
  EXPECT_EQ(added, 2);
}

}  // namespace
}  // namespace game::testing
