// The academy on the first island: building it, and the buffs its popup sells for black marks
// reaching the ship, the loot and the running spawn timers.

#include <gtest/gtest.h>

#include "game/buildings/AcademyPopup.h"
#include "game/buildings/AcademyPopupCell.h"
#include "game/buildings/BuildingAcademy.h"
#include "game/core/ShipBuffsStatsHolder.h"
#include "game/enemies/TypeEnemies.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/ShipStatsHolder.h"
#include "tests/game/buildings/BuildingsFixture.h"

namespace game::testing {
namespace {

// Adds access to the academy, its popup and its price table on top of the shared building fixture.
// Expected values are taken from the table through Row, so the tests hold when the shipped numbers
// change.
class AcademyTest : public BuildingsFixture {
 protected:
  // The level is stored before Start so that the island comes up with the academy already built.
  // Sailing in then opens the popup, which the buying tests need before they press its buttons.
  void StartBuilt() {
    GameData::SetBuildingLevel(BuildingType::Academy, 1);
    Start();
    SailInto(BuildingType::Academy);
  }
  BuildingAcademy& Academy() { return Building<BuildingAcademy>(BuildingType::Academy); }
  AcademyPopup& Popup() { return *Ui().academyPopup->GetComponent<AcademyPopup>(); }
  // Dereferences the lookup directly, so type and level must name an existing row.
  const FloatStats& Row(BuffType type, int level) {
    return *Academy().Config().GetBuffByLevel(type, level);
  }
};

TEST_F(AcademyTest, AFreshIslandShowsTheFirstRowsAndOffersBuildingForTheFirstPrice) {
  Start();
  EXPECT_EQ(Panel(BuildingType::Academy).buildPrice,
            Academy().Config().academyUpgradeSettings.at(0).Price);
  // Grants exactly the first price, so the build succeeds with the least amount that can pay for
  // it.
  Grant(Currency::Barrel, Panel(BuildingType::Academy).buildPrice);
  SailInto(BuildingType::Academy);
  ASSERT_TRUE(Press(Panel(BuildingType::Academy).UpgradeButton));
  EXPECT_EQ(Academy().BuildingLevel(), 1);
  // The event names the level before the build, 0, although the building itself is now at level 1.
  EXPECT_EQ(kit().Events("build").back().args.at(3), "academy_0");
  // Built: coming back opens the popup.
  SailAway();
  SailInto(BuildingType::Academy);
  ASSERT_TRUE(Ui().academyPopup->ActiveSelf());
  struct Case {
    AcademyPopupCell* cell;
    BuffType type;
  };
  for (Case c : {Case{Popup().critChanceCell.Get(), BuffType::CritChance},
                 Case{Popup().luckCell.Get(), BuffType::Luck},
                 Case{Popup().intimidationCell.Get(), BuffType::Intimidation},
                 Case{Popup().spawnReduceCell.Get(), BuffType::SpawnReduce}}) {
    SCOPED_TRACE(engine::EnumToName(c.type));
    ASSERT_NE(c.cell, nullptr);
    // Table values are fractions and the popup shows whole percents, so 0.05 reads as 5%. Rounding
    // to the nearest keeps a product just under a whole number from losing a percent.
    const int value = static_cast<int>(std::nearbyint(Row(c.type, 0).Value * 100.0f));
    EXPECT_EQ(TextOf(c.cell->valueText), std::to_string(value) + "%");
    // A cell shows the value of the row already owned, 0, but the price of the next one, 1.
    EXPECT_EQ(TextOf(c.cell->priceText), std::to_string(Row(c.type, 1).Price));
  }
}

TEST_F(AcademyTest, BuffsReachTheShipAndTheLootAndTheCriticalValueKeepsItsFirstRow) {
  StartBuilt();
  Grant(Currency::BlackMark, 100);
  // Taken before the purchases, because the check below is on the experience gained and not on a
  // total.
  const int experience = GameData::ShipStats().Experience();
  ASSERT_TRUE(Press(Popup().luckCell->buyButton.Get()));
  ASSERT_TRUE(Press(Popup().critChanceCell->buyButton.Get()));
  ASSERT_TRUE(Press(Popup().intimidationCell->buyButton.Get()));
  EXPECT_EQ(Stored("luck_key"), 1);
  EXPECT_EQ(Stored("crit_chance_key"), 1);
  EXPECT_EQ(Stored("intimidation_key"), 1);
  // Each purchase moves its buff from row 0 to row 1 and charges the price of the row it reaches.
  EXPECT_EQ(wallet().GetCount(Currency::BlackMark), 100 - Row(BuffType::Luck, 1).Price -
                                                        Row(BuffType::CritChance, 1).Price -
                                                        Row(BuffType::Intimidation, 1).Price);
  EXPECT_EQ(GameData::ShipStats().Experience(), experience + Row(BuffType::Luck, 1).Experience +
                                                    Row(BuffType::CritChance, 1).Experience +
                                                    Row(BuffType::Intimidation, 1).Experience);
  // On the ship, luck acts as the chance to evade.
  EXPECT_FLOAT_EQ(Ship().GetComponent<CharacterHealth>()->evasionChance,
                  Row(BuffType::Luck, 1).Value);
  EXPECT_FLOAT_EQ(Ship().GetComponent<CharacterShooting>()->CritChance,
                  Row(BuffType::CritChance, 1).Value);
  // Buying critical chance must not move the critical value, which stays at row 0 while the chance
  // reads row 1.
  EXPECT_FLOAT_EQ(Ship().GetComponent<CharacterShooting>()->CritValue,
                  Row(BuffType::CritValue, 0).Value);
  EXPECT_FLOAT_EQ(Data().LootIncreaseFactor(), Row(BuffType::Intimidation, 1).Value);
  // After the purchase the cell advertises the next step, the difference between rows 2 and 1 in
  // whole percents.
  EXPECT_EQ(TextOf(Popup().luckCell->upValueText),
            "+" +
                std::to_string(static_cast<int>(std::nearbyint(
                    (Row(BuffType::Luck, 2).Value - Row(BuffType::Luck, 1).Value) * 100.0f))) +
                "%");
}

TEST_F(AcademyTest, BuyingSpawnReduceRecomputesRunningSpawnTimersAtOnce) {
  StartBuilt();
  std::vector<TypeEnemies*> spawns = rt().GetScene().FindObjectsOfType<TypeEnemies>();
  ASSERT_FALSE(spawns.empty());
  TypeEnemies& spawn = *spawns.front();
  // The base time is the spawn's own setting in seconds; one hour, two minutes and three seconds
  // would be 3600 + 120 + 3 = 3723.
  const float base = static_cast<float>(spawn.hours * 3600 + spawn.minutes * 60 + spawn.seconds);
  ASSERT_GT(base, 0.0f);
  EXPECT_FLOAT_EQ(spawn.startTotalSeconds, base);
  Grant(Currency::BlackMark, 100);
  ASSERT_TRUE(Press(Popup().spawnReduceCell->buyButton.Get()));
  const float reduce = Row(BuffType::SpawnReduce, 1).Value;
  EXPECT_FLOAT_EQ(Data().EnemySpawnChanceReduce(), reduce);
  // No frames run between the press and this check, so the purchase itself has to update the
  // timer. A reduction of 0.1 on 300 seconds would leave 270.
  EXPECT_NEAR(spawn.startTotalSeconds, base - reduce * base, 1e-3f);
}

TEST_F(AcademyTest, TooFewMarksWarnAndTheLastRowShowsMaxAndIgnoresPresses) {
  StartBuilt();
  AcademyPopupCell& cell = *Popup().luckCell;
  // No marks were granted, so the press is accepted but nothing is bought, and the stored level
  // stays 0.
  ASSERT_TRUE(Press(cell.buyButton.Get()));  // the button always takes presses
  EXPECT_EQ(Stored("luck_key"), 0);
  ASSERT_TRUE(Data().WtObject);
  EXPECT_EQ(Data().WtObject->GetComponentInChildren<engine::Text>()->GetText(),
            "warning_text_not_enough_black_marks");

  // The luck buff takes its rows from dodgeChance, and its highest level is the row count minus
  // one.
  const int rows = static_cast<int>(Academy().Config().dodgeChance.size());
  ShipBuffsStatsHolder().Set(BuffType::Luck, rows - 1);
  // The level was set behind the popup's back, so the popup has to be told to redraw.
  Popup().UpdateAllValues();
  EXPECT_EQ(TextOf(cell.priceText), "max");
  EXPECT_FALSE(cell.upValueText->gameObject().ActiveSelf());
  // Plenty of marks, so the refusal below can only come from the last row and not from a lack of
  // money.
  Grant(Currency::BlackMark, 1000);
  ASSERT_TRUE(Press(cell.buyButton.Get()));
  EXPECT_EQ(Stored("luck_key"), rows - 1);
  EXPECT_EQ(wallet().GetCount(Currency::BlackMark), 1000);
}

}  // namespace
}  // namespace game::testing
