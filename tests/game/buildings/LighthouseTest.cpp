// The lighthouse on the first island: the range it gives the ship, the fog's animation between
// two levels and the last level's panel.

#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SeaSurface.h"
#include "engine/ui/Image.h"
#include "game/buildings/BuildingLighthouse.h"
#include "game/ui/FogOfWar.h"
#include "tests/game/buildings/BuildingsFixture.h"

namespace game::testing {
namespace {

// Reads the lighthouse's effects from where they land: the fog's range property and the ship's own
// distance limit, not the building alone.
class LighthouseTest : public BuildingsFixture {
 protected:
  BuildingLighthouse& Lighthouse() {
    return Building<BuildingLighthouse>(BuildingType::Lighthouse);
  }
  float Fog() { return Lighthouse().fogOfWar->GetFloat(engine::SeaSurface::kRangeProperty); }
  float ShipRange() { return Ship().GetComponent<CharacterMovement>()->maxDistaceFromIsland; }
  // Grants exactly the price the panel shows at this moment, so it can be called level after level
  // as the price changes. A true result only says that the button took the press; callers check
  // the level themselves.
  bool BuyLevel() {
    Grant(Currency::Barrel, Panel(BuildingType::Lighthouse).buildPrice);
    return Press(Panel(BuildingType::Lighthouse).UpgradeButton);
  }
};

// A building level is also the index into lightHouseSettings, so level 2 must give the range of
// the third entry. The same number has to reach four places: the building, the ship's limit, the
// fog and the range used for clipping.
TEST_F(LighthouseTest, RangeOfTheStoredLevelReachesShipFogAndLabels) {
  struct Case {
    int level;
  };
  for (Case c : {Case{0}, Case{2}}) {
    SCOPED_TRACE(c.level);
    // The level is stored before Start because the range is expected to be in force once the
    // island has booted, with no purchase made.
    GameData::SetBuildingLevel(BuildingType::Lighthouse, c.level);
    Start();
    const int range = Lighthouse().lightHouseSettings[static_cast<size_t>(c.level)].range;
    EXPECT_EQ(Lighthouse().Range(), range);
    EXPECT_EQ(ShipRange(), static_cast<float>(range));
    EXPECT_EQ(Fog(), static_cast<float>(range));
    EXPECT_EQ(FogOfWar::RangeForClip(rt().GetScene()), static_cast<float>(range));
    // Each case needs its own runtime, so that the next level is stored and booted from a new
    // state.
    MakeRuntime(std::nullopt);
  }
}

TEST_F(LighthouseTest, ALevelUpAnimatesTheFogHidesTheHintAndAsksForAnInterstitialLater) {
  Start();
  BuildingLighthouse& lighthouse = Lighthouse();
  ASSERT_GE(lighthouse.lightHouseSettings.size(), 2u);
  const float from = static_cast<float>(lighthouse.lightHouseSettings[0].range);
  const float to = static_cast<float>(lighthouse.lightHouseSettings[1].range);
  // The lighthouse is handed a hint object made here, so the test holds a reference through which
  // it can see the level-up switch it off.
  engine::GameObject& hint = rt().GetScene().CreateObject("TutorialShooting");
  lighthouse.TutorilalShooting = &hint;
  int raised = 0;
  engine::Subscription listen(BuildingLighthouse::LighhouseUp, [&] { ++raised; });
  SailInto(BuildingType::Lighthouse);
  EXPECT_EQ(TextOf(Panel(BuildingType::Lighthouse).upgradeButtonTxt), "building_ui_button_build");
  // Drops what the kit recorded during boot and sailing, so the interstitial checks further down
  // see only calls made after the purchase.
  kit().ClearCalls();

  ASSERT_TRUE(BuyLevel());
  EXPECT_EQ(lighthouse.BuildingLevel(), 1);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(hint.ActiveSelf());
  EXPECT_EQ(ShipRange(), to);  // the ship may sail out at once
  EXPECT_TRUE(lighthouse.mainIslandCamera->gameObject().ActiveSelf());
  EXPECT_EQ(Fog(), from);  // the fog waits for the camera
  EXPECT_TRUE(Panel(BuildingType::Lighthouse).IsShown());
  EXPECT_EQ(TextOf(Panel(BuildingType::Lighthouse).upgradeButtonTxt), "building_ui_button_upgrade");

  // The fog moves only forward, from the old range to the new one.
  float last = from;
  bool moved = false;
  // Steps of 0.02 s, at most 400 of them, bound the wait to 8 s. The check after the loop tells a
  // finished demonstration from one that ran out of frames.
  for (int frame = 0; frame < 400 && lighthouse.IsDemonstrating(); ++frame) {
    RunSeconds(0.02f);
    EXPECT_GE(Fog(), last);
    EXPECT_LE(Fog(), to);
    // Needs a value strictly between both ranges at least once. A fog that jumped straight to the
    // new range would pass the two bounds above but leave this false.
    moved = moved || (Fog() > from && Fog() < to);
    last = Fog();
  }
  EXPECT_FALSE(lighthouse.IsDemonstrating());
  EXPECT_TRUE(moved);
  EXPECT_EQ(Fog(), to);
  EXPECT_FALSE(lighthouse.mainIslandCamera->gameObject().ActiveSelf());

  // The interstitial comes 1.3 s of real time after the fog stopped.
  EXPECT_EQ(kit().Last("showInterstitial"), nullptr);
  // 1.2 s is still short of the 1.3 s delay; the further 0.2 s brings the total to 1.4 s, just
  // past it.
  RunSeconds(1.2f);
  EXPECT_EQ(kit().Last("showInterstitial"), nullptr);
  RunSeconds(0.2f);
  ASSERT_NE(kit().Last("showInterstitial"), nullptr);
  EXPECT_EQ(kit().Last("showInterstitial")->args.at(0), "ad_interstitial_lighthouse_upgraded");
}

TEST_F(LighthouseTest, TheLastLevelTurnsTheButtonGreyAndKeepsItAfterReEntering) {
  Start();
  BuildingLighthouse& lighthouse = Lighthouse();
  BuildingUI& panel = Panel(BuildingType::Lighthouse);
  SailInto(BuildingType::Lighthouse);
  const int levels = static_cast<int>(lighthouse.lightHouseSettings.size());
  // Starts at 1 because level 0 is the unbuilt state: a table of five entries takes four purchases
  // and ends on level 4.
  for (int level = 1; level < levels; ++level) {
    ASSERT_TRUE(BuyLevel()) << level;
    RunSeconds(4.0f);
  }
  ASSERT_TRUE(lighthouse.IsLastLevel());
  EXPECT_EQ(ShipRange(), static_cast<float>(lighthouse.lightHouseSettings.back().range));
  // Runs twice, once right after the last purchase and once after the panel has closed and opened
  // again, so the maximum-level look must survive reopening.
  auto check = [&] {
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(TextOf(panel.upgradeButtonTxt), "building_ui_button_max_level");
    EXPECT_FALSE(panel.UpgradeButton->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(panel.BarrelImage->ActiveSelf());
    EXPECT_EQ(panel.UpgradeButton->GetComponent<engine::Image>()->SpriteName(), panel.grayButton);
  };
  check();
  SailAway();
  EXPECT_FALSE(panel.IsShown());
  SailInto(BuildingType::Lighthouse);
  check();
  // A press does nothing.
  Grant(Currency::Barrel, 1000);
  // With the barrels just granted, price cannot be the reason for the refusal. The button is not
  // interactable, so the click itself returns false.
  EXPECT_FALSE(Press(panel.UpgradeButton));
  EXPECT_EQ(lighthouse.BuildingLevel(), levels - 1);
}

}  // namespace
}  // namespace game::testing
