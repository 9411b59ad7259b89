// The top panel: finding counters and icons, showing and hiding counters, finalising them all.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/TopPanel.h"
#include "tests/game/ui/HudFixture.h"

namespace game::testing {
namespace {

class TopPanelTest : public HudFixture {};

// Gold is listed twice, so counters[0] and counters[2] both match it and only a lookup that stops
// at the first one passes. Rum has no counter, which fixes the result for an absent currency: null
// from both lookups, with no failure.
TEST_F(TopPanelTest, FindsTheFirstCounterOfACurrencyAndItsIconHiddenOnesIncluded) {
  TopPanel& top = MakeTopPanel({Currency::Gold, Currency::Barrel, Currency::Gold});
  std::vector<CurrencyUI*> counters;
  top.gameObject().GetComponentsInChildren(counters, true);
  ASSERT_EQ(counters.size(), 3u);

  EXPECT_EQ(top.GetCurrencyUI(Currency::Gold), counters[0]);
  EXPECT_EQ(top.GetIconTransform(Currency::Barrel), counters[1]->IconTransform());
  EXPECT_EQ(top.GetCurrencyUI(Currency::Rum), nullptr);
  EXPECT_EQ(top.GetIconTransform(Currency::Rum), nullptr);

  // A visible Gold counter remains at counters[2], so a lookup that skipped hidden counters would
  // return that one and fail here.
  counters[0]->gameObject().SetActive(false);
  EXPECT_EQ(top.GetCurrencyUI(Currency::Gold), counters[0]);
  EXPECT_EQ(TopPanel::Instance(), &top);
}

TEST_F(TopPanelTest, SetActiveHidesACurrencysCountersAndShowsThemAgainWithTheBalance) {
  TopPanel& top = MakeTopPanel({Currency::BlackMark, Currency::Gold});
  CurrencyUI* marks = top.GetCurrencyUI(Currency::BlackMark);
  CurrencyUI* gold = top.GetCurrencyUI(Currency::Gold);

  // The request goes through the static event rather than through `top`, so it takes effect only
  // while the panel is listening.
  TopPanel::OnCurrencySetActive.Raise(Currency::BlackMark, false);
  EXPECT_FALSE(marks->gameObject().ActiveSelf());
  EXPECT_TRUE(gold->gameObject().ActiveSelf());

  // The balance changes while the counter is hidden. The text "6" below shows that the counter is
  // up to date once it is shown again.
  wallet().Increase(Currency::BlackMark, 6, "kill", false);
  TopPanel::OnCurrencySetActive.Raise(Currency::BlackMark, true);
  EXPECT_TRUE(marks->gameObject().ActiveSelf()) << "a hidden counter can be shown again";
  EXPECT_EQ(CountText(*marks), "6");
}

TEST_F(TopPanelTest, FinalizeAllShowsEveryCounterAndBouncesIt) {
  TopPanel& top = MakeTopPanel({Currency::Gold, Currency::Key});
  CurrencyUI* gold = top.GetCurrencyUI(Currency::Gold);
  CurrencyUI* key = top.GetCurrencyUI(Currency::Key);
  // The values are set on the counters themselves and differ, so the texts below show that each
  // counter kept its own number.
  gold->SetDisplayedValue(12);
  key->SetDisplayedValue(3);

  top.FinalizeAll();
  EXPECT_EQ(CountText(*gold), "12");
  EXPECT_EQ(CountText(*key), "3");
  EXPECT_TRUE(gold->Bounce().IsActive());
  EXPECT_TRUE(key->Bounce().IsActive());
}

TEST_F(TopPanelTest, APanelThatIsDisabledNoLongerShowsOrHidesCounters) {
  TopPanel& top = MakeTopPanel({Currency::Rum});
  // The event is static and can still be raised after the panel is disabled. The Rum counter must
  // stay active, while GetCurrencyUI still finds it on the disabled panel.
  top.SetEnabled(false);
  TopPanel::OnCurrencySetActive.Raise(Currency::Rum, false);
  EXPECT_TRUE(top.GetCurrencyUI(Currency::Rum)->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace game::testing
