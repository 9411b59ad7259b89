// Sailing on: the automatic and the manual voyage with their reports, what arrival keeps and
// what it zeroes, the last island, and the island after a restart.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/BuffType.h"
#include "game/core/BuildingStatus.h"
#include "game/core/BuildingType.h"
#include "game/core/GameData.h"
#include "game/core/ShipAdditionalBuff.h"
#include "game/core/ShipBuffsStatsHolder.h"
#include "game/core/Wallet.h"
#include "game/islands/Map.h"
#include "game/islands/MapPopupContent.h"
#include "game/islands/SceneTransition.h"
#include "game/ship/ShipAdditionalStats.h"
#include "game/ship/ShipStatsHolder.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {
namespace {

// The test island raises these five buildings to level 3, and the arrival check expects level 0
// for the same five. A building missing from this list is neither raised nor checked.
constexpr BuildingType kBuildings[] = {BuildingType::Lighthouse, BuildingType::Shipyard,
                                       BuildingType::Marketplace, BuildingType::Brothel,
                                       BuildingType::Academy};

class SceneTransitionVoyageTest : public IslandsFixture {
 protected:
  // The tests use 1 for a voyage that runs by itself and 0 for one that waits for a tap on the
  // map. The value sits in the kit, which belongs to the fixture and not to the runtime, so it
  // outlives MakeRuntime and has to be set again when a loop changes modes.
  void SetMode(int isAutoMapTransition) {
    kit().GameConfig().isAutoMapTransition = isAutoMapTransition;
  }

  // An island well under way: money of every kind, buildings, brothel, buffs, ship, loot.
  void PlayTheIsland() {
    Wallet& wallet = *Wallet::Instance();
    const std::pair<Currency, int> balances[] = {{Currency::Gold, 500},    {Currency::Barrel, 20},
                                                 {Currency::BlackMark, 7}, {Currency::Key, 4},
                                                 {Currency::Crystal, 9},   {Currency::Rum, 3}};
    for (auto [currency, amount] : balances) wallet.Increase(currency, amount, "pickup", false);
    for (BuildingType type : kBuildings) GameData::SetBuildingLevel(type, 3);
    GameData::SetBuildingStatus(BuildingType::Shipyard, BuildingStatus::Idle);
    GameData::SetBrothelIncomeLevel(2);
    GameData::SetBrothelCapacityLevel(4);
    GameData::SetBrothelCurrentCoins(75);
    ShipBuffsStatsHolder().Set(BuffType::Luck, 3);
    ShipAdditionalBuff().Set(BuffType::CritChance, 0.2f);
    // The holder is asked for by runtime here and again in the arrival check, because the restart
    // test replaces the runtime between the two.
    ShipStatsHolder ship = ShipStatsHolder::ForCurrentRuntime();
    ship.SetHealth(3);
    ship.SetDamage(2);
    ship.SetUpgradesCount(5);
    ShipAdditionalStats().Set(ShipParamentersType::Damage, 4.0f);
    // The count and both records are written, so that the arrival check can tell removed keys from
    // keys that were never there.
    prefs().SetInt("dropped_loot_count", 2);
    prefs().SetString("dropped_loot_0", "0;35;12.5;0;-40.25");
    prefs().SetString("dropped_loot_1", "6;0;3;0;4");
    // Reports from the boot and from this set-up are dropped, so what a test counts afterwards
    // belongs to the voyage.
    kit().ClearCalls();
  }

  // Call it after PlayTheIsland and a finished voyage. Keys, crystals, rum and brothel coins
  // travel, gold is replaced by the start bonus, and the rest goes back to its starting value. The
  // restart test calls it on a new runtime too, so the same values must also have reached the
  // store.
  void ExpectFreshIslandKeepingWhatTravels() {
    Wallet& wallet = *Wallet::Instance();
    // Equality matters here: if the old 500 gold were kept under a bonus of 100, the wallet would
    // hold 600.
    EXPECT_EQ(wallet.GetCount(Currency::Gold), Transition()->startBonus);
    EXPECT_EQ(wallet.GetCount(Currency::Barrel), 0);
    EXPECT_EQ(wallet.GetCount(Currency::BlackMark), 0);
    EXPECT_EQ(wallet.GetCount(Currency::Key), 4);
    EXPECT_EQ(wallet.GetCount(Currency::Crystal), 9);
    EXPECT_EQ(wallet.GetCount(Currency::Rum), 3);
    for (BuildingType type : kBuildings) EXPECT_EQ(GameData::GetBuildingLevel(type), 0);
    EXPECT_EQ(GameData::GetBuildingStatus(BuildingType::Shipyard), BuildingStatus::Idle);
    EXPECT_EQ(GameData::BrothelIncomeLevel(), 0);
    EXPECT_EQ(GameData::BrothelCapacityLevel(), 0);
    // Kept, and still earning on the old island while the voyage got under way.
    EXPECT_GE(GameData::BrothelCurrentCoins(), 75);
    // The coins start at 75 and may grow while the map and the fade run, so a range is checked.
    // The upper bound leaves room for fewer than 25 earned coins.
    EXPECT_LT(GameData::BrothelCurrentCoins(), 100);
    EXPECT_EQ(ShipBuffsStatsHolder()[BuffType::Luck], 0);
    EXPECT_FLOAT_EQ(ShipAdditionalBuff()[BuffType::CritChance], 0.0f);
    ShipStatsHolder ship = ShipStatsHolder::ForCurrentRuntime();
    EXPECT_EQ(ship.Health(), 0);
    EXPECT_EQ(ship.Damage(), 0);
    EXPECT_EQ(ship.UpgradesCount(), 0);
    // The level counts from 1, so a ship without upgrades is at level 1 while its other figures
    // are 0.
    EXPECT_EQ(ship.Level(), 1);
    EXPECT_FLOAT_EQ(ShipAdditionalStats()[ShipParamentersType::Damage], 0.0f);
    // The keys themselves must be gone; a count of zero beside leftover records would not pass.
    EXPECT_FALSE(prefs().HasKey("dropped_loot_count"));
    EXPECT_FALSE(prefs().HasKey("dropped_loot_0"));
    EXPECT_FALSE(prefs().HasKey("dropped_loot_1"));
  }

  bool FadeShown() {
    engine::Image* fade = Transition()->FadeImage.Get();
    return fade && fade->gameObject().ActiveSelf();
  }
  std::vector<MapPopupContent*> Pages() {
    return rt().GetScene().FindObjectsOfType<MapPopupContent>(true);
  }
  // Collects page indexes in the order the search returns them, one entry per visible button. A
  // page showing both buttons would be listed twice and fail the comparison. Visibility is taken
  // through the parents, so a button inside a hidden half does not count.
  std::vector<int> PagesWithMoveButton() {
    std::vector<int> shown;
    for (MapPopupContent* page : Pages()) {
      for (engine::Button* button : {page->buttonMove_Left.Get(), page->buttonMove_Right.Get()})
        if (button && button->gameObject().ActiveInHierarchy()) shown.push_back(page->index_);
    }
    return shown;
  }
};

// The timeline at 0.02 s a frame: the map opens within the call, the fade appears between 1.4 s
// and 1.6 s with the island number still 1, and by 2.6 s the next island is loaded.
TEST_F(SceneTransitionVoyageTest, AutomaticVoyageFadesReportsAndArrivesOnTheNextIsland) {
  SetMode(1);
  BootReady(1);
  PlayTheIsland();
  // The boot has already raised this event, so the counter restarts and the later 1 stands for the
  // voyage's own load.
  afterLoads_ = 0;

  Transition()->GoingToNextIsland();
  // No frame has run since the call, so the opening report must go out synchronously.
  EXPECT_EQ(SeaReports(), std::vector<std::string>{"map_opened bone_island 0 0 auto"});
  Map* map = Transition()->map.Get();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->IsOpen());
  EXPECT_TRUE(map->IsTransition);
  RunSeconds(1.4f);
  EXPECT_FALSE(FadeShown());
  RunSeconds(0.2f);
  EXPECT_TRUE(FadeShown());
  EXPECT_EQ(GameData::IslandNumber(), 1);
  RunSeconds(1.0f);

  EXPECT_EQ(GameData::IslandNumber(), 2);
  EXPECT_EQ(rt().ActiveSceneNumber(), 2);
  EXPECT_EQ(afterLoads_, 1);
  // The finished report names the island left and the started one names the island reached. The
  // whole list is compared, so a wrong order or a repeat fails as well.
  EXPECT_EQ(SeaReports(), (std::vector<std::string>{"map_opened bone_island 0 0 auto",
                                                    "sea_finished bone_island 0 0 auto",
                                                    "sea_started ice_world 0 0 auto"}));
  // The pointer was taken before the scene changed. It is still usable because the map hangs under
  // the transition object, which survives island loads.
  EXPECT_FALSE(map->IsOpen());
  EXPECT_FALSE(map->IsTransition);
  EXPECT_FALSE(FadeShown());
  ExpectFreshIslandKeepingWhatTravels();

  // The gold went out as "new_island" and the start bonus came in after it.
  const std::vector<VorlaneCall> out = kit().CallsOf("trackSoftOutcome");
  ASSERT_EQ(out.size(), 1u);
  // The second figure fits the balance before the change: 500 when the old gold leaves, 0 when the
  // bonus of 100 arrives. That 0 shows the purse was emptied first.
  EXPECT_EQ(out[0].args, (std::vector<std::string>{"500", "500", "new_island"}));
  const std::vector<VorlaneCall> in = kit().CallsOf("trackSoftIncome");
  ASSERT_EQ(in.size(), 1u);
  EXPECT_EQ(in[0].args, (std::vector<std::string>{"100", "0", "quatermaster_start_bonus"}));
  EXPECT_TRUE(Transition()->IsReady());
}

TEST_F(SceneTransitionVoyageTest, ManualVoyageWaitsForTheMoveButtonOfTheNextPage) {
  SetMode(0);
  BootReady(2);
  PlayTheIsland();

  Transition()->GoingToNextIsland();
  EXPECT_EQ(SeaReports(), std::vector<std::string>{"map_opened ice_world 0 0 manual"});
  Map* map = Transition()->map.Get();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->IsOpen());
  EXPECT_TRUE(map->IsTransition);
  // Two flags share this name. While the voyage waits for a tap the map's flag is on and the
  // transition's own is still off.
  EXPECT_FALSE(Transition()->IsTransition);
  // Five seconds is well past the 2.6 s in which an automatic voyage would have arrived.
  RunSeconds(5.0f);  // the player looks around; nothing moves without the tap
  EXPECT_EQ(GameData::IslandNumber(), 2);
  EXPECT_EQ(Pages().size(), 7u);
  // Sailing from island 2 offers page 3 alone.
  EXPECT_EQ(PagesWithMoveButton(), std::vector<int>{3});

  MapPopupContent* next = nullptr;
  for (MapPopupContent* page : Pages())
    if (page->index_ == 3) next = page;
  ASSERT_NE(next, nullptr);
  next->buttonMove_Right->OnClick();  // odd pages show their right half
  // A tap brings the fade up within the click itself, whereas the automatic voyage shows the map
  // for about a second and a half first.
  EXPECT_TRUE(FadeShown());
  // The button disappears with the tap, which leaves nothing to press a second time during the
  // fade.
  EXPECT_EQ(PagesWithMoveButton(), std::vector<int>{});
  // Arrival falls between 0.9 s and 1.2 s after the tap.
  RunSeconds(0.9f);
  EXPECT_EQ(GameData::IslandNumber(), 2);
  RunSeconds(0.3f);

  EXPECT_EQ(GameData::IslandNumber(), 3);
  EXPECT_EQ(rt().ActiveSceneNumber(), 3);
  EXPECT_EQ(SeaReports(), (std::vector<std::string>{"map_opened ice_world 0 0 manual",
                                                    "sea_finished ice_world 0 0 manual",
                                                    "sea_started crimson_sea 0 0 manual"}));
  EXPECT_FALSE(map->IsTransition);
  EXPECT_FALSE(Transition()->IsTransition);
  ExpectFreshIslandKeepingWhatTravels();
}

TEST_F(SceneTransitionVoyageTest, LastIslandOpensNothing) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE("isAutoMapTransition " + std::to_string(mode));
    MakeRuntime(std::nullopt);
    SetMode(mode);
    BootReady(6);
    // The joystick and the button are put in the opposite of the state expected below, so the
    // checks prove that the call itself changed them.
    GameData::Instance()->joysticCanvas->SetActive(false);
    Transition()->nextIslandButton->gameObject().SetActive(true);
    kit().ClearCalls();

    Transition()->GoingToNextIsland();
    // Long enough for an automatic voyage to have arrived, had one started.
    RunSeconds(4.0f);

    EXPECT_EQ(GameData::IslandNumber(), 6);
    EXPECT_EQ(rt().ActiveSceneNumber(), 6);
    EXPECT_EQ(SeaReports(), std::vector<std::string>{});
    EXPECT_FALSE(Transition()->nextIslandButton->gameObject().ActiveSelf());
    EXPECT_TRUE(GameData::Instance()->joysticCanvas->ActiveSelf());
    EXPECT_EQ(Transition()->map->IsOpen(), mode == 0);  // manual mode shows the map
    EXPECT_FALSE(Transition()->map->IsTransition);
  }
}

TEST_F(SceneTransitionVoyageTest, UnknownModeAndRepeatedTapsChangeNothingMore) {
  SetMode(2);
  BootReady(1);
  Transition()->GoingToNextIsland();
  RunSeconds(4.0f);
  EXPECT_EQ(GameData::IslandNumber(), 1);
  EXPECT_EQ(SeaReports(), std::vector<std::string>{});

  // The mode is changed without a new boot and still takes effect, so it is read when the voyage
  // is requested.
  SetMode(1);
  Transition()->GoingToNextIsland();
  // The second request comes before any frame has run, and the third comes a second later while
  // the map is still open ahead of the fade.
  Transition()->GoingToNextIsland();
  RunSeconds(1.0f);
  Transition()->GoingToNextIsland();
  RunSeconds(4.0f);
  EXPECT_EQ(GameData::IslandNumber(), 2);
  EXPECT_EQ(loads_.back(), 2);
  // One voyage makes three reports: opened, finished and started. A second voyage would add more
  // and move the island number past 2.
  EXPECT_EQ(SeaReports().size(), 3u);
}

// Six voyages lead from island 0 to island 6, and a seventh request must change nothing.
TEST_F(SceneTransitionVoyageTest, AutomaticModeSailsThroughAllSevenIslands) {
  SetMode(1);
  BootReady(0);
  for (int island = 1; island < 7; ++island) {
    SCOPED_TRACE(island);
    afterLoads_ = 0;
    Transition()->GoingToNextIsland();
    // This wait relies on IsReady turning false when a voyage begins. If it stayed true, the wait
    // would end early and the next line would read the old island number.
    ASSERT_TRUE(RunUntil([this] { return Transition()->IsReady(); }, 5.0f));
    EXPECT_EQ(GameData::IslandNumber(), island);
    EXPECT_EQ(rt().ActiveSceneNumber(), island);
    EXPECT_EQ(afterLoads_, 1);
  }
  Transition()->GoingToNextIsland();
  RunSeconds(4.0f);
  EXPECT_EQ(GameData::IslandNumber(), 6);
  // Scene 0 appears twice because the boot loads it and the first island is that same scene,
  // loaded again. After that each voyage adds exactly one load.
  EXPECT_EQ(loads_, (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(rt().Content().Reports(), std::vector<std::string>{});
}

TEST_F(SceneTransitionVoyageTest, RestartComesBackOnTheIslandSailedTo) {
  // The process id keeps test runs going on at the same time out of each other's store.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("seven-islands-test-" + std::to_string(::getpid()));
  // A failed ASSERT leaves the test before its final clean-up, so a leftover store has to be
  // cleared at the start too.
  std::filesystem::remove_all(dir);
  SetMode(1);
  MakeRuntime(dir);
  BootReady(3);
  PlayTheIsland();
  Transition()->GoingToNextIsland();
  ASSERT_TRUE(RunUntil([this] { return Transition()->IsReady(); }, 5.0f));
  ASSERT_EQ(GameData::IslandNumber(), 4);

  MakeRuntime(dir);  // the store is flushed as the old runtime goes
  // No island is passed, so the number must come from the store. Passing 4 here would make the
  // check meaningless.
  Boot(std::nullopt);
  ASSERT_TRUE(RunUntil([this] { return Transition() && Transition()->IsReady(); }, 5.0f));
  // MakeRuntime cleared the list, so these are the restart's loads alone: scene 0, then straight
  // to island 4 without touching island 3.
  EXPECT_EQ(loads_, (std::vector<int>{0, 4}));
  EXPECT_EQ(GameData::IslandNumber(), 4);
  ExpectFreshIslandKeepingWhatTravels();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::testing
