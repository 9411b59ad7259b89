// The shipyard on the first island: built once, then its popup buys ship stats for gold.

#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/buildings/BoardShipPopupCell.h"
#include "game/buildings/BoardUpgradeShipPopup.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/core/TableLoader.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/ShipProgressConfig.h"
#include "game/ship/ShipStatsHolder.h"
#include "tests/game/buildings/BuildingsFixture.h"

namespace game::testing {
namespace {

// The helpers look their objects up on each call and keep no pointer, and they dereference what
// they find, so call them only once Start() or StartBuilt() has brought the scene up.
class ShipyardTest : public BuildingsFixture {
 protected:
  // Level 1 is stored before Start(), so the scene comes up with the shipyard already built and a
  // test can skip paying barrels for it.
  void StartBuilt() {
    GameData::SetBuildingLevel(BuildingType::Shipyard, 1);
    Start();
  }
  BuildingShipyard& Shipyard() { return Building<BuildingShipyard>(BuildingType::Shipyard); }
  BoardUpgradeShipPopup& Popup() {
    return *Ui().boardUpgraadeShipPopup->GetComponent<BoardUpgradeShipPopup>();
  }
  const ShipProgressConfig& Table() { return Shipyard().ProgressConfig(); }
  CharacterHealth& Health() { return *Ship().GetComponent<CharacterHealth>(); }
};

TEST_F(ShipyardTest, BuildingOpensThePopupAndDropsThePanelsButton) {
  Start();
  Grant(Currency::Barrel, 50);
  SailInto(BuildingType::Shipyard);
  BuildingUI& panel = Panel(BuildingType::Shipyard);
  EXPECT_FALSE(panel.ActionButton);  // the shipyard has no second button
  int upgrades = 0;
  // Declared after the counter it captures by reference, so the subscription is destroyed first
  // and its handler cannot outlive the counter.
  engine::Subscription listen(BuildingShipyard::upgradeShip, [&] { ++upgrades; });
  ASSERT_TRUE(Press(panel.UpgradeButton));
  EXPECT_TRUE(Ui().boardUpgraadeShipPopup->ActiveSelf());
  EXPECT_FALSE(panel.IsShown());
  // The second button was empty from the start and now the first is too, so the panel has nothing
  // left to offer on a later visit.
  EXPECT_FALSE(panel.UpgradeButton);
  EXPECT_EQ(upgrades, 1);
  EXPECT_EQ(Shipyard().visual->Name(), "Shipyard1");

  // Leaving closes the popup; coming back opens it, never the panel.
  SailAway();
  EXPECT_FALSE(Ui().boardUpgraadeShipPopup->ActiveSelf());
  SailInto(BuildingType::Shipyard);
  EXPECT_TRUE(Ui().boardUpgraadeShipPopup->ActiveSelf());
  EXPECT_FALSE(panel.IsShown());
}

// Each row goes from stored level 0 to 1. The gold granted is exactly the price, so every purchase
// ends with an empty wallet and the next row starts with too little gold again.
TEST_F(ShipyardTest, EveryRowBuysItsStatForGoldAndTheShipTakesItAtOnce) {
  StartBuilt();
  SailInto(BuildingType::Shipyard);
  BoardUpgradeShipPopup& popup = Popup();
  struct Case {
    BoardShipPopupCell* cell;
    CellType stat;
    const char* key;
    const char* report;
  };
  // Each entry ties a popup cell to its stat, to the preference key its level is stored under and
  // to the word the purchase event reports for it.
  const Case cases[] = {{popup.healthCell.Get(), CellType::Health, "ship_health", "health"},
                        {popup.damageCell.Get(), CellType::Damage, "ship_damage", "damage"},
                        {popup.gunsCell.Get(), CellType::Guns, "ship_guns", "guns"},
                        {popup.speedCell.Get(), CellType::Speed, "ship_speed", "speed"},
                        {popup.holdCell.Get(), CellType::Hold, "ship_hold", "hold"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_NE(c.cell, nullptr);
    // Row 1 is the level being bought, and its price is what the cell must show beforehand. The
    // label counts from one: stored level 0 reads "1", stored level 1 reads "2".
    const IntStats* next = BuildingShipyard::Row(Table(), c.stat, 1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(TextOf(c.cell->priceText), std::to_string(next->Price));
    EXPECT_EQ(TextOf(c.cell->levelText), "1");
    // Too little gold: the button refuses the press.
    EXPECT_FALSE(c.cell->buyButton->interactable);
    // The wallet changes while the popup is open and the button has just been seen disabled, so
    // the cells are refreshed before the press.
    Grant(Currency::Gold, next->Price);
    popup.UpdateAllValues();
    // Experience adds up over the five purchases, so it is compared as a gain over the value read
    // just before each press.
    const int experience = GameData::ShipStats().Experience();
    ASSERT_TRUE(Press(c.cell->buyButton.Get()));
    EXPECT_EQ(Stored(c.key), 1);
    EXPECT_EQ(wallet().GetCount(Currency::Gold), 0);
    EXPECT_EQ(GameData::ShipStats().Experience(), experience + next->Experience);
    ASSERT_FALSE(kit().Events("uprade").empty());
    // Events of earlier rows stay in the kit, so only the last one belongs to this purchase.
    EXPECT_EQ(kit().Events("uprade").back().args.at(3), c.report);
    EXPECT_EQ(TextOf(c.cell->levelText), "2");
  }
  EXPECT_EQ(GameData::ShipStats().UpgradesCount(), 5);
  EXPECT_EQ(Ship().GetComponent<CharacterShooting>()->damage, Table().GetDamageByLevel(1)->Value);
  EXPECT_EQ(Ship().GetComponent<CharacterMovement>()->speed, Table().GetSpeedByLevel(1)->Value);
  EXPECT_EQ(Health().maxHealth, Table().GetMaxHealthByLevel(1)->Value);
}

// The ship starts at 12 health. After the purchase the maximum is the value of table row 1, the
// full health is that value plus the crew's 25, and the current health must equal the full health,
// not just the new maximum.
TEST_F(ShipyardTest, AHealthLevelBoughtWithADamagedShipLeavesItFull) {
  StartBuilt();
  Health().addedHealth = 25;  // a crew bonus: full means the table's health and the bonus
  Health().currentHp = 12.0f;
  Grant(Currency::Gold, 1000);
  ASSERT_TRUE(Shipyard().TryUpgradeHealthLevel());
  EXPECT_EQ(Health().maxHealth, Table().GetMaxHealthByLevel(1)->Value);
  EXPECT_EQ(Health().GetCharacterHp(), Table().GetMaxHealthByLevel(1)->Value + 25);
  EXPECT_EQ(Health().currentHp, static_cast<float>(Health().GetCharacterHp()));
}

TEST_F(ShipyardTest, TheLastDamageLevelShowsMaxWithoutIncreaseAndADisabledButton) {
  // Levels count from 0, so a table of 10 rows would end at level 9. The table is loaded directly
  // because the building that could supply it does not exist before StartBuilt().
  const int last = static_cast<int>(
      TableLoader::Load<ShipProgressConfig>("ship_progress_config")->DamageByLevel().size() - 1);
  // Stored one level short of the end, so a single press reaches the last row.
  prefs().SetInt("ship_damage", last - 1);
  StartBuilt();
  Grant(Currency::Gold, 100000);
  SailInto(BuildingType::Shipyard);
  BoardShipPopupCell& cell = *Popup().damageCell;
  ASSERT_TRUE(Press(cell.buyButton.Get()));
  EXPECT_EQ(Stored("ship_damage"), last);
  EXPECT_EQ(TextOf(cell.priceText), "max");
  EXPECT_EQ(TextOf(cell.levelText), "max");
  EXPECT_FALSE(cell.upValueText->gameObject().ActiveSelf());
  EXPECT_FALSE(cell.buyButton->interactable);
  // A direct attempt fails with the coins warning, nothing stored.
  const int gold = wallet().GetCount(Currency::Gold);
  // Calls the upgrade past the disabled button: with no further row to buy, level and gold must
  // both stay as they were.
  Shipyard().ProcessDamageUpgrade();
  EXPECT_EQ(Stored("ship_damage"), last);
  EXPECT_EQ(wallet().GetCount(Currency::Gold), gold);
  ASSERT_TRUE(Data().WtObject);
  EXPECT_EQ(Data().WtObject->GetComponentInChildren<engine::Text>()->GetText(),
            "warning_text_not_enough_coins");
}

TEST_F(ShipyardTest, ClosingThePopupWithoutBuyingAsksForTheInterstitial) {
  StartBuilt();
  SailInto(BuildingType::Shipyard);
  ASSERT_TRUE(Ui().boardUpgraadeShipPopup->ActiveSelf());
  // Clears what start-up and opening the popup recorded, so the interstitial found below can only
  // come from closing it.
  kit().ClearCalls();
  ASSERT_TRUE(Press(Popup().closeButton.Get()));
  EXPECT_FALSE(Ui().boardUpgraadeShipPopup->ActiveSelf());
  ASSERT_NE(kit().Last("showInterstitial"), nullptr);
  EXPECT_EQ(kit().Last("showInterstitial")->args.at(0), "ad_interstitial_ship_upgraded");
}

TEST_F(ShipyardTest, TheStoredLevelsSurviveARestart) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // saves.
  const auto dir =
      std::filesystem::temp_directory_path() / ("seven-buildings-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  MakeRuntime(dir);
  StartBuilt();
  Grant(Currency::Gold, 1000);
  ASSERT_TRUE(Shipyard().UpgradeDamageLevel());
  const int damage = Ship().GetComponent<CharacterShooting>()->damage;
  // Saves before the second MakeRuntime() replaces this runtime; the new one shares nothing with
  // it but the directory.
  Data().OnGameExit();

  MakeRuntime(dir);
  // Start() rather than StartBuilt(), which would write level 1 itself and hide a lost save.
  Start();
  EXPECT_EQ(Building(BuildingType::Shipyard).BuildingLevel(), 1);
  EXPECT_EQ(Ship().GetComponent<CharacterShooting>()->damage, damage);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::testing
