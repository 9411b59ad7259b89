/*
 * Checks how much a ship with a hold of 30 takes from barrel piles and what becomes of the rest.
 * Each test sets the load, sails onto a pile, reads the barrels credited at that moment, then
 * sails away and runs frames until the flying icons have landed. Reports, the floating text and
 * the pile's end are read after that flight. A dropped pile keeps what did not fit, while a
 * lost-cargo pile goes with its marker and the surplus is lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "game/loot/DroppedLootManager.h"
#include "game/loot/LootSizeUI.h"
#include "game/loot/TakeBarrels.h"
#include "game/loot/TakeLostedLoot.h"
#include "game/ui/TopPanel.h"
#include "game/ui/UIIslandMarker.h"
#include "tests/game/loot/LootFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class BarrelPiles : public LootFixture {
 protected:
  void SetUp() override {
    // The base set-up goes first, because the world and the data object used below depend on it.
    LootFixture::SetUp();
    MakeLootWorld(30);
    // The full-hold warning is made from this template, and Warning() reads the label of the
    // object that results.
    data_->WarningText.name = "ui/warning_text";
    data_->WarningText.value = rt().Content().LoadTemplate("ui/warning_text");
    Frames(1);
  }
  std::string Popup() {
    return data_->character->GetComponent<CharacterHealth>()->hpBar()->LastPopupText();
  }
  // With no warning on screen this gives an empty text instead of failing.
  std::string Warning() {
    engine::GameObject* shown = data_->WtObject.Get();
    const engine::Text* label = shown ? shown->GetComponentInChildren<engine::Text>(true) : nullptr;
    return label ? label->GetText() : std::string();
  }
};

TEST_F(BarrelPiles, TheHoldTakesWhatFitsAndTheRestStaysInThePile) {
  struct Case {
    int held;
    int credited;  // barrels the pick-up takes
    int left;      // barrels still in the pile (0: it is gone)
  };
  // A hold of 30 and a dropped pile of 8.
  for (const Case c : {Case{25, 5, 3}, Case{30, 0, 8}, Case{22, 8, 0}, Case{0, 8, 0}}) {
    SetBarrels(c.held);
    // A warning left from the case before could otherwise be read as this one's.
    if (engine::GameObject* old = data_->WtObject.Get()) scene().Destroy(*old);
    std::vector<std::pair<int, int>> reports;
    std::string popup;  // the ship's floating text as the icons land
    engine::Subscription taken(TakeBarrels::OnLootTaken, [&](int id, int n) {
      reports.emplace_back(id, n);
      // The text is captured inside the event, at the moment the icons land.
      popup = Popup();
    });
    std::vector<DroppedLoot>& records = data_->droppedLootManager->droppedLoots;
    records.clear();
    data_->droppedLootManager->SpawnLoot(8, 0, 60, 0, 60, nullptr);
    ASSERT_EQ(records.size(), 1u);
    engine::Ref<engine::GameObject> object = records[0].spawnedObject;
    ASSERT_TRUE(object);
    // The id is read now because an emptied pile no longer exists when its report is checked.
    const int id = object->GetInstanceID();
    TakeBarrels* pile = object->GetComponent<TakeBarrels>();
    Frames(1);
    ASSERT_NE(pile->sizeLabel.Get(), nullptr);
    EXPECT_EQ(pile->sizeLabel->Text(), "8");

    SailOnto(*object);
    EXPECT_EQ(Barrels(), c.held + c.credited) << c.held << ": credited at once";
    EXPECT_LE(Barrels(), farming_->HoldSize());
    if (c.credited == 0) {
      EXPECT_EQ(Warning(), farming_->cargoIsFull()) << c.held;
    } else if (c.left == 0) {
      // The pile is switched off at once but still exists here; it is destroyed by the time the
      // icons have landed.
      EXPECT_FALSE(object->ActiveSelf()) << c.held << ": an emptied pile vanishes at once";
    }
    SailAway();
    Frames(kFlightFrames);
    if (c.credited > 0) {
      // One report carries the whole amount, not one report per barrel.
      EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{id, c.credited}})) << c.held;
      EXPECT_EQ(popup, "+" + std::to_string(c.credited)) << c.held;
    } else {
      EXPECT_TRUE(reports.empty()) << c.held;
    }
    if (c.left > 0) {
      ASSERT_TRUE(object) << c.held;
      EXPECT_EQ(pile->Size, c.left) << c.held;
      EXPECT_EQ(pile->sizeLabel->Text(), std::to_string(c.left)) << c.held;
      ASSERT_EQ(records.size(), 1u) << c.held;
      // The manager's record must shrink together with the pile, so both show the same remainder.
      EXPECT_EQ(records[0].barrels, c.left) << c.held;
      // The remainder is removed so that the next case meets a single pile.
      scene().Destroy(*object);
    } else {
      EXPECT_FALSE(object) << c.held;
      EXPECT_TRUE(records.empty()) << c.held << ": the record goes with the pile";
    }
    Frames(1);
  }
}

TEST_F(BarrelPiles, ThePartOfAPileLeftBehindCanBeTakenOnceTheHoldHasRoom) {
  SetBarrels(25);
  engine::GameObject& object = Spawn("loot/barrel_pile", Vector3{40, 0, 40});
  object.GetComponent<TakeBarrels>()->Size = 8;
  Frames(1);
  SailOnto(object);
  SailAway();
  Frames(kFlightFrames);
  EXPECT_EQ(Barrels(), 30);
  SetBarrels(0);  // unloaded at home
  engine::Ref<engine::GameObject> alive(&object);
  // The first visit took 5 of 8, so this one finds 3. Having sailed away in between makes it a new
  // arrival.
  SailOnto(object);
  SailAway();
  Frames(kFlightFrames);
  EXPECT_EQ(Barrels(), 3);
  EXPECT_FALSE(alive);
}

TEST_F(BarrelPiles, ALostCargoPileGivesWhatFitsThenGoesWithItsMarker) {
  struct Case {
    int held;
    int credited;
  };
  // A hold of 30 and a lost-cargo pile of 12, taken whole first; the second pile is the first one's
  // kept copy, so nothing of the first pick-up may stay with it.
  auto tmpl = rt().Content().LoadTemplate("loot/lost_loot");
  // These raw pointers serve just to compare addresses. A Ref cannot do that across cases, since
  // it reads empty once the pile is put away for reuse.
  const engine::GameObject* previous = nullptr;
  const engine::GameObject* previousMarker = nullptr;
  // Holding 10, all 12 fit and make 22. Holding 26, only 4 fit and the other 8 are lost.
  for (const Case c : {Case{10, 12}, Case{26, 4}}) {
    SetBarrels(c.held);
    int settled = 0;
    engine::Subscription finals(TopPanel::OnCurrencyFinalizeCount,
                                [&](Currency cur) { settled += cur == Currency::Barrel; });
    engine::GameObject* object = TakeLostedLoot::SpawnLostLoot(scene(), Vector3{80, 0, 80}, 12);
    ASSERT_NE(object, nullptr);
    if (previous) {
      EXPECT_EQ(object, previous) << "the kept pile is laid again";
    }
    previous = object;
    engine::Ref<engine::GameObject> pile(object);
    engine::Ref<engine::GameObject> marker(object->GetComponent<TakeLostedLoot>()->MarkerObject());
    ASSERT_TRUE(marker) << "the marker shows the way to the pile";
    if (previousMarker) {
      EXPECT_EQ(marker.Get(), previousMarker) << "the kept marker is shown again";
    }
    previousMarker = marker.Get();
    const UIIslandMarker* pin = marker->GetComponentInChildren<UIIslandMarker>(true);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->WorldPoint.Get(), object) << "the marker follows this pile";
    Frames(1);
    SailOnto(*object);
    EXPECT_EQ(Barrels(), c.held + c.credited) << c.held;
    SailAway();
    ASSERT_TRUE(rt().RunUntil([&] { return !pile; }, kFlightFrames, kStep)) << c.held;
    EXPECT_EQ(Popup(), "+" + std::to_string(c.credited)) << c.held;
    // Read again after the flight, to show that landing icons do not credit the barrels a second
    // time.
    EXPECT_EQ(Barrels(), c.held + c.credited) << c.held;
    EXPECT_FALSE(pile) << c.held << ": barrels that did not fit are lost";
    EXPECT_FALSE(marker) << c.held;
    EXPECT_GE(settled, 1) << c.held;
    // Still one kept copy after the second round: the pile was reused, not added to.
    EXPECT_EQ(scene().KeptCopies(*tmpl), 1u) << c.held;
  }
}

}  // namespace
}  // namespace game::testing
