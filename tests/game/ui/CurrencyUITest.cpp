// The currency counters: what they show, how they follow the top panel's events and the wallet,
// the barrel counter's maximum and the icon's bounce.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ship/Farming.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/SoundRandomizer.h"
#include "game/ui/TopPanel.h"
#include "tests/game/ui/HudFixture.h"

namespace game::testing {
namespace {

class CurrencyUITest : public HudFixture {
 protected:
  // Reads x alone and takes it for the scale of the whole icon.
  float IconScale(CurrencyUI& counter) { return counter.IconTransform()->LocalScale().x; }
};

TEST_F(CurrencyUITest, ItemsAddedRunAheadOfTheWalletUntilAWalletRefreshShowsTheTrueBalance) {
  // The last argument is the refresh flag. With false the wallet changes but no counter is told.
  wallet().Increase(Currency::Gold, 100, "pickup", false);
  CurrencyUI& gold = MakeCounter(Currency::Gold, &MakeCanvas().transform());
  EXPECT_EQ(CountText(gold), "100") << "enabling shows the balance";

  // Each event adds one to the displayed value, 100 to 103, without touching the wallet.
  for (int i = 0; i < 3; ++i) TopPanel::OnCurrencyOneItemAdded.Raise(Currency::Gold);
  EXPECT_EQ(CountText(gold), "103");
  EXPECT_EQ(wallet().GetCount(Currency::Gold), 100) << "the counter never writes the wallet";

  // A change without refresh leaves the counter alone; one with refresh shows the balance.
  wallet().Decrease(Currency::Gold, 10, "upgrade_speed", false);
  EXPECT_EQ(CountText(gold), "103");
  // The refresh replaces the displayed value instead of adjusting it. Both decreases show, 100 -
  // 10 - 10 = 80, and the three items added by events are gone.
  wallet().Decrease(Currency::Gold, 10, "upgrade_speed", true);
  EXPECT_EQ(CountText(gold), "80");
  EXPECT_EQ(gold.DisplayedValue(), 80);
}

TEST_F(CurrencyUITest, AStoredBalanceBelowZeroShowsAsZero) {
  for (int stored : {INT_MIN, -1}) {
    // Written past the wallet, since the test is about what the counter makes of a damaged
    // balance.
    rt().Prefs().SetInt("Gold", stored);
    CurrencyUI& gold = MakeCounter(Currency::Gold, &MakeCanvas().transform());
    EXPECT_EQ(CountText(gold), "0") << stored;
    // The removal starts from the displayed 0, not from the stored number, so both cases end at
    // -1. Only the balance read is held at zero; the displayed value may go below it.
    TopPanel::OnCurrencyOneItemRemoved.Raise(Currency::Gold);  // no wrap below INT_MIN either
    EXPECT_EQ(CountText(gold), "-1") << stored;
  }
}

TEST_F(CurrencyUITest, EachCounterHearsOnlyItsOwnCurrency) {
  engine::Canvas& canvas = MakeCanvas();
  CurrencyUI& gold = MakeCounter(Currency::Gold, &canvas.transform());
  CurrencyUI& rum = MakeCounter(Currency::Rum, &canvas.transform());

  TopPanel::OnCurrencyOneItemAdded.Raise(Currency::Rum);
  TopPanel::OnCurrencyOneItemAdded.Raise(Currency::Rum);
  TopPanel::OnCurrencyOneItemRemoved.Raise(Currency::Gold);
  // A refresh for a currency that neither counter shows must leave both alone.
  wallet().Increase(Currency::Key, 4, "pickup", true);
  EXPECT_EQ(CountText(rum), "2");
  EXPECT_EQ(CountText(gold), "-1");

  // The rum wallet is still empty, so a counter that read it here would fall from 2 to 0.
  TopPanel::OnCurrencyFinalizeCount.Raise(Currency::Rum);
  EXPECT_EQ(CountText(rum), "2") << "a finalise shows the displayed value, not the wallet";
}

TEST_F(CurrencyUITest, ADisabledCounterHearsNothingAndShowsTheBalanceWhenShownAgain) {
  wallet().Increase(Currency::Crystal, 5, "pickup", false);
  CurrencyUI& crystal = MakeCounter(Currency::Crystal, &MakeCanvas().transform());
  // While hidden, the counter misses both the item event and the wallet refresh and keeps its 5.
  // Showing it again reads the balance, 5 + 2 = 7, so the missed event is not counted on top.
  crystal.gameObject().SetActive(false);
  TopPanel::OnCurrencyOneItemAdded.Raise(Currency::Crystal);
  wallet().Increase(Currency::Crystal, 2, "pickup", true);
  EXPECT_EQ(CountText(crystal), "5");
  crystal.gameObject().SetActive(true);
  EXPECT_EQ(CountText(crystal), "7");
}

TEST_F(CurrencyUITest, TheIconTakesTheCurrencySpriteOnCreation) {
  engine::Canvas& canvas = MakeCanvas();
  EXPECT_EQ(MakeCounter(Currency::Gold, &canvas.transform()).icon->SpriteName(), "icon_gold");
  EXPECT_EQ(MakeCounter(Currency::BlackMark, &canvas.transform()).icon->SpriteName(),
            "icon_black_mark");
}

TEST_F(CurrencyUITest, TheBarrelMaximumIsTheHoldCapacityRoundedHalvesToEven) {
  struct Case {
    int cargo, ergonomics, size, expected;
  };
  // The two bonuses are percentages that add up before they scale the size: 10 and 5 on 20 give 20
  // * 1.15 = 23. The rows with 12.5 and 10.5 tell the rounding apart, as rounding halves up would
  // give 13 and 11.
  const Case cases[] = {
      {0, 0, 10, 10},   // no crew bonus
      {25, 0, 10, 12},  // 12.5 rounds to the even 12
      {25, 25, 5, 8},   // 7.5 rounds to the even 8
      {10, 5, 20, 23},  // 23
      {50, 0, 7, 10},   // 10.5 rounds to the even 10
  };
  engine::Canvas& canvas = MakeCanvas();
  engine::GameObject& ship = scene().CreateObject("PlayerShip");
  Farming& hold = ship.AddComponent<Farming>();
  // The counter finds the hold through this ship, so it must be set before the first counter is
  // made.
  data().character = &ship;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cargo) + " " + std::to_string(c.ergonomics) + " " +
                 std::to_string(c.size));
    hold.cargoMultiplier = c.cargo;
    hold.ergonomics = c.ergonomics;
    hold.sizeFromShipyard = c.size;
    // A new counter for each case, made after the hold's fields are set, because it takes the
    // maximum when it is created.
    CurrencyUI& barrel = MakeCounter(Currency::Barrel, &canvas.transform(), true);
    EXPECT_EQ(barrel.maxText->GetText(), "/" + std::to_string(c.expected));
    scene().Destroy(barrel.gameObject());
    rt().Frame(kFrame);
  }
}

TEST_F(CurrencyUITest, TheMaximumFollowsOnCurrencyMaxCountChangedForItsCurrencyOnly) {
  CurrencyUI& barrel = MakeCounter(Currency::Barrel, &MakeCanvas().transform(), true);
  // Without a ship the maximum is absent rather than 0, until an event supplies one.
  EXPECT_FALSE(barrel.MaxCount()) << "no ship, no maximum yet";
  TopPanel::OnCurrencyMaxCountChanged.Raise(Currency::Barrel, 40);
  EXPECT_EQ(barrel.maxText->GetText(), "/40");
  TopPanel::OnCurrencyMaxCountChanged.Raise(Currency::Gold, 7);
  EXPECT_EQ(barrel.maxText->GetText(), "/40");
  EXPECT_EQ(barrel.MaxCount(), 40);
}

TEST_F(CurrencyUITest, BouncesScaleTheIconThroughTheirKeyTimes) {
  struct Case {
    const char* what;
    engine::Event<Currency>* event;
    float at02, at04, at05;
  };
  // Expected scales at 0.2, 0.4 and 0.5 seconds. Adding and finalising dip to 0.7 and overshoot to
  // 1.1; removing mirrors this with 1.3 and 0.9. All of them end at 1.0.
  const Case cases[] = {
      {"added", &TopPanel::OnCurrencyOneItemAdded, 0.7f, 1.1f, 1.0f},
      {"finalised", &TopPanel::OnCurrencyFinalizeCount, 0.7f, 1.1f, 1.0f},
      {"removed", &TopPanel::OnCurrencyOneItemRemoved, 1.3f, 0.9f, 1.0f},
  };
  CurrencyUI& gold = MakeCounter(Currency::Gold, &MakeCanvas().transform());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.event->Raise(Currency::Gold);
    rt().RunFrames(2, 0.1f);
    EXPECT_NEAR(IconScale(gold), c.at02, 1e-4f);
    rt().RunFrames(2, 0.1f);
    EXPECT_NEAR(IconScale(gold), c.at04, 1e-4f);
    rt().Frame(0.1f);
    EXPECT_NEAR(IconScale(gold), c.at05, 1e-4f);
    // The bounce is over after 0.5 seconds, so the next case starts with the icon at rest although
    // one counter serves them all.
    EXPECT_FALSE(gold.Bounce().IsActive());
  }
}

TEST_F(CurrencyUITest, ANewBounceKillsTheRunningOneAndHidingResetsTheIcon) {
  CurrencyUI& gold = MakeCounter(Currency::Gold, &MakeCanvas().transform());
  TopPanel::OnCurrencyOneItemAdded.Raise(Currency::Gold);
  rt().Frame(0.1f);
  // Keeps a handle to the running bounce, so its state can still be asked for after the counter
  // has started another.
  const engine::Tween first = gold.Bounce();
  TopPanel::OnCurrencyOneItemRemoved.Raise(Currency::Gold);
  EXPECT_FALSE(first.IsActive());
  // 0.2 seconds after the removal the icon is at 1.3, the same as from rest, although this bounce
  // started partway through the other one.
  rt().RunFrames(2, 0.1f);
  EXPECT_NEAR(IconScale(gold), 1.3f, 1e-4f) << "the shrink bounce runs from where the grow left";

  // Hidden in mid-bounce at 1.3, the icon must go straight back to 1.0, or it would still be
  // stretched when shown again.
  gold.gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(IconScale(gold), 1.0f);
  EXPECT_FALSE(gold.Bounce().IsActive());
}

TEST_F(CurrencyUITest, ABurstOfItemsInOneFrameCountsEveryItemButBouncesAndSoundsOnce) {
  CurrencyUI& gold = MakeCounter(Currency::Gold, &MakeCanvas().transform());
  gold.sound = &gold.gameObject().AddComponent<SoundRandomizer>();
  gold.sound->clips = {"coin"};
  rt().Frame(kFrame);
  auto& audio = rt().Service<engine::AudioSystem>();
  // Clears what was recorded so far, so the counts below cover only the burst.
  audio.ClearCalls();

  // No frame runs between the five events, so they share one frame: the text must reach 5 while
  // the coin clip plays once.
  for (int i = 0; i < 5; ++i) TopPanel::OnCurrencyOneItemAdded.Raise(Currency::Gold);
  EXPECT_EQ(CountText(gold), "5");
  EXPECT_EQ(audio.CountCalls(engine::AudioCallKind::OneShot, "coin"), 1);
  rt().RunFrames(2, 0.1f);
  // The scale is what a single item gives at 0.2 seconds, so repeated events in one frame do not
  // distort the bounce.
  EXPECT_NEAR(IconScale(gold), 0.7f, 1e-4f);

  // Two frames have passed since the burst, so this item sounds again and the total becomes 2.
  TopPanel::OnCurrencyOneItemAdded.Raise(Currency::Gold);
  EXPECT_EQ(audio.CountCalls(engine::AudioCallKind::OneShot, "coin"), 2) << "a later frame sounds";
}

}  // namespace
}  // namespace game::testing
