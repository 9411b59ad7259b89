// The building base on the first island: fresh state, building through the panel, the panel's
// closing rules, the price cloud and the island change.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/ContentLoader.h"
#include "engine/input/Joystick.h"
#include "game/buildings/BuildingLighthouse.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/buildings/CloudPrice.h"
#include "game/islands/SceneTransition.h"
#include "game/ship/Farming.h"
#include "game/ship/ShipSpecialStats.h"
#include "tests/game/buildings/BuildingsFixture.h"

namespace game::testing {
namespace {

constexpr BuildingType kAll[] = {BuildingType::Shipyard, BuildingType::Lighthouse,
                                 BuildingType::Marketplace, BuildingType::Brothel,
                                 BuildingType::Academy};

class BuildingBaseTest : public BuildingsFixture {};

TEST_F(BuildingBaseTest, FreshInstallHasEveryBuildingUnbuiltWithItsStartStatus) {
  Start();
  for (BuildingType type : kAll) {
    SCOPED_TRACE(engine::EnumToName(type));
    BuildingBase& building = Building(type);
    EXPECT_EQ(building.BuildingLevel(), 0);
    EXPECT_EQ(building.Status(), building.startStatus);
    EXPECT_EQ(prefs().GetString(std::string(engine::EnumToName(type)) + "_building_status", ""),
              "Idle");
    EXPECT_FALSE(building.buildingUI->IsShown());
  }
  SailInto(BuildingType::Shipyard);
  BuildingUI& panel = Panel(BuildingType::Shipyard);
  EXPECT_TRUE(panel.IsShown());
  EXPECT_EQ(TextOf(panel.upgradeButtonTxt), "building_ui_button_build");
  EXPECT_EQ(TextOf(panel.buildPriceText), std::to_string(panel.buildPrice));
  EXPECT_TRUE(rt().Content().Reports().empty());
}

TEST_F(BuildingBaseTest, AStoredStatusIsKeptAndNotAvailableShowsOnlyItsImage) {
  GameData::SetBuildingStatus(BuildingType::Shipyard, BuildingStatus::NotAvailableToBuild);
  Start();
  BuildingUI& panel = Panel(BuildingType::Shipyard);
  EXPECT_EQ(Building(BuildingType::Shipyard).Status(), BuildingStatus::NotAvailableToBuild);
  panel.Show();
  EXPECT_TRUE(panel.IsShown());
  EXPECT_TRUE(panel.NotAvailableImage->ActiveSelf());
  EXPECT_FALSE(panel.UpgradeButton->ActiveSelf());
}

TEST_F(BuildingBaseTest, BuildingPaysBarrelsRaisesTheLevelAndReports) {
  Start();
  BuildingBase& shipyard = Building(BuildingType::Shipyard);
  BuildingUI& panel = Panel(BuildingType::Shipyard);
  const int price = panel.buildPrice;
  ASSERT_GT(price, 0);
  std::vector<BuildingType> raised;
  engine::Subscription listen(BuildingBase::OnBuildingUpgrade,
                              [&](BuildingType type) { raised.push_back(type); });
  SailInto(BuildingType::Shipyard);

  // Too few barrels: a warning and nothing else.
  Grant(Currency::Barrel, price - 1);
  EXPECT_TRUE(Press(panel.UpgradeButton));
  EXPECT_EQ(shipyard.BuildingLevel(), 0);
  EXPECT_EQ(wallet().GetCount(Currency::Barrel), price - 1);
  ASSERT_TRUE(Data().WtObject);
  EXPECT_EQ(Data().WtObject->GetComponentInChildren<engine::Text>()->GetText(),
            "warning_text_not_enough_barrels");
  EXPECT_TRUE(kit().Events("build").empty());

  Grant(Currency::Barrel, 3);
  EXPECT_TRUE(Press(panel.UpgradeButton));
  EXPECT_EQ(shipyard.BuildingLevel(), 1);
  EXPECT_EQ(Stored("Shipyard_building_level"), 1);
  EXPECT_EQ(wallet().GetCount(Currency::Barrel), 2);
  EXPECT_EQ(raised, std::vector<BuildingType>{BuildingType::Shipyard});
  ASSERT_EQ(kit().Events("build").size(), 1u);
  EXPECT_EQ(kit().Events("build")[0].args.at(1), "0");
  EXPECT_EQ(kit().Events("build")[0].args.at(3), "shipyard_0");
  ASSERT_NE(kit().Last("trackItem"), nullptr);
  EXPECT_EQ(kit().Last("trackItem")->args.at(0), "Shipyard_1");
  // The cloud drops its price once built.
  EXPECT_FALSE(shipyard.cloud->barrel->ActiveSelf());
}

TEST_F(BuildingBaseTest, JoystickAwayFromTheZoneClosesThePanelInsideItStays) {
  Start();
  BuildingUI& panel = Panel(BuildingType::Shipyard);
  auto* stick = engine::Joystick::Find("Movement");
  ASSERT_NE(stick, nullptr);
  SailInto(BuildingType::Shipyard);
  ASSERT_TRUE(panel.IsShown());
  stick->SetAxes(0.0f, 0.001f);
  RunSeconds(0.05f);
  EXPECT_TRUE(panel.IsShown());
  stick->SetAxes(0.0f, 0.0f);

  // Tapped open from afar: the flag stays clear, so the first touch of the stick closes it.
  SailAway();
  ASSERT_FALSE(panel.IsShown());
  // The tap goes through the price cloud's button, as a click or touch on it does.
  CloudPrice& cloud = *Building(BuildingType::Shipyard).cloud;
  ASSERT_TRUE(Press(cloud.GetComponent<engine::Button>()));
  EXPECT_TRUE(panel.IsShown());
  EXPECT_FALSE(panel.isCharacterInsidePlaceholder);
  RunSeconds(0.05f);
  EXPECT_TRUE(panel.IsShown());
  stick->SetAxes(0.0f, 0.001f);
  RunSeconds(0.05f);
  EXPECT_FALSE(panel.IsShown());
}

TEST_F(BuildingBaseTest, TheShipSinkingClosesThePanelAndClearsTheZoneFlag) {
  Start();
  BuildingUI& panel = Panel(BuildingType::Shipyard);
  SailInto(BuildingType::Shipyard);
  ASSERT_TRUE(panel.IsShown());
  ASSERT_TRUE(panel.isCharacterInsidePlaceholder);
  CharacterHealth::CharacterDie.Raise();
  EXPECT_FALSE(panel.IsShown());
  EXPECT_FALSE(panel.isCharacterInsidePlaceholder);
}

// A panel and a cloud made again after their first ones went are the kept copies: the panel
// starts hidden and outside the zone, one press builds once, and the cloud taps the new building.
TEST_F(BuildingBaseTest, APanelAndCloudMadeAgainAreTheKeptOnesAndWorkAsNew) {
  Start();
  engine::Scene& scene = rt().GetScene();
  BuildingBase& shipyard = Building(BuildingType::Shipyard);
  auto* stick = engine::Joystick::Find("Movement");
  ASSERT_NE(stick, nullptr);
  SailInto(BuildingType::Shipyard);
  ASSERT_TRUE(Panel(BuildingType::Shipyard).isCharacterInsidePlaceholder);
  engine::GameObject* oldPanel = &Panel(BuildingType::Shipyard).gameObject();
  engine::GameObject* oldCloud = &shipyard.cloud->gameObject();
  scene.Destroy(*oldPanel);
  scene.Destroy(*oldCloud);
  RunSeconds(0.05f);
  const engine::Template& panelTemplate = *shipyard.buildingUITemplate.Get();
  const engine::Template& cloudTemplate = *shipyard.CloudPrice.Get();
  ASSERT_EQ(scene.KeptCopies(panelTemplate), 1u);
  ASSERT_EQ(scene.KeptCopies(cloudTemplate), 1u);

  engine::GameObject* made = scene.Instantiate(panelTemplate, oldPanel->transform().Parent());
  ASSERT_EQ(made, oldPanel);
  BuildingUI& panel = *made->GetComponent<BuildingUI>();
  panel.building = &shipyard;
  shipyard.buildingUI = &panel;
  shipyard.SpawnCloudPrice();
  ASSERT_TRUE(shipyard.cloud);
  EXPECT_EQ(&shipyard.cloud->gameObject(), oldCloud);
  EXPECT_EQ(scene.KeptCopies(panelTemplate), 0u);
  EXPECT_EQ(scene.KeptCopies(cloudTemplate), 0u);
  EXPECT_FALSE(panel.IsShown());
  EXPECT_FALSE(panel.isCharacterInsidePlaceholder);

  // Tapped open from the cloud: the flag is clear, so the stick closes it.
  SailAway();
  ASSERT_TRUE(Press(shipyard.cloud->GetComponent<engine::Button>()));
  ASSERT_TRUE(panel.IsShown());
  stick->SetAxes(0.0f, 0.001f);
  RunSeconds(0.05f);
  EXPECT_FALSE(panel.IsShown());
  stick->SetAxes(0.0f, 0.0f);

  std::vector<BuildingType> raised;
  engine::Subscription listen(BuildingBase::OnBuildingUpgrade,
                              [&](BuildingType type) { raised.push_back(type); });
  Grant(Currency::Barrel, panel.buildPrice * 3);
  SailInto(BuildingType::Shipyard);
  ASSERT_TRUE(panel.IsShown());
  EXPECT_TRUE(Press(panel.UpgradeButton));
  EXPECT_EQ(shipyard.BuildingLevel(), 1);
  EXPECT_EQ(raised, std::vector<BuildingType>{BuildingType::Shipyard});
}

TEST_F(BuildingBaseTest, SailingOnShowsEveryBuildingUnbuiltWithTheNewIslandsPrice) {
  Start();
  const int firstPrice = Panel(BuildingType::Shipyard).buildPrice;
  Grant(Currency::Barrel, 100);
  SailInto(BuildingType::Shipyard);
  ASSERT_TRUE(Press(Panel(BuildingType::Shipyard).UpgradeButton));
  ASSERT_EQ(Building(BuildingType::Shipyard).BuildingLevel(), 1);

  Transition()->TransitionToNextIslandNoAuto();
  ASSERT_TRUE(RunUntil([this] { return Transition()->IsReady(); }, 20.0f));
  RunSeconds(0.2f);
  ASSERT_EQ(GameData::IslandNumber(), 1);
  for (BuildingType type : kAll) {
    SCOPED_TRACE(engine::EnumToName(type));
    BuildingBase& building = Building(type);
    EXPECT_EQ(building.BuildingLevel(), 0);
    ASSERT_TRUE(building.visual);
    EXPECT_EQ(building.visual->Name(), type == BuildingType::Lighthouse ? "Lighthouse0" : "Site");
    ASSERT_TRUE(building.cloud);
    EXPECT_TRUE(building.cloud->barrel->ActiveSelf());
    EXPECT_EQ(TextOf(building.cloud->text), std::to_string(building.buildingUI->buildPrice));
  }
  EXPECT_GT(Panel(BuildingType::Shipyard).buildPrice, firstPrice);
  EXPECT_EQ(Ship().GetComponent<CharacterMovement>()->maxDistaceFromIsland, 140.0f);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Every island's buildings as they ship: all five on the shore, each price payable from a hold
// the ship can have, and the shipyard (the only way to a bigger hold) from the first hold.
TEST_F(BuildingBaseTest, EveryIslandPlacesAllFiveBuildingsWithPricesTheHoldCanCarry) {
  for (int island = 0; island < 7; ++island) {
    SCOPED_TRACE(island);
    MakeRuntime(std::nullopt);
    Start(island);
    ASSERT_EQ(GameData::IslandNumber(), island);
    const int firstHold = Ship().GetComponent<Farming>()->HoldSize();
    EXPECT_LE(Panel(BuildingType::Shipyard).buildPrice, firstHold);
    for (BuildingType type : kAll) {
      SCOPED_TRACE(engine::EnumToName(type));
      BuildingBase& building = Building(type);
      EXPECT_GT(building.buildingUI->buildPrice, 0);
      EXPECT_LE(building.buildingUI->buildPrice, 64);
      // On the shore: on the island, its zone out at sea where the ship can reach it.
      const engine::Vector3 at = building.transform().Position();
      EXPECT_LT(std::sqrt(at.x * at.x + at.z * at.z), 30.0f);
      const engine::Vector3 zone = building.Placeholder()->transform().Position();
      EXPECT_GT(std::sqrt(zone.x * zone.x + zone.z * zone.z), 34.0f);
    }
    auto& lighthouse = Building<BuildingLighthouse>(BuildingType::Lighthouse);
    EXPECT_EQ(lighthouse.lightHouseSettings.front().range, 140);
    EXPECT_EQ(lighthouse.lightHouseSettings.back().range, 300);
    for (size_t level = 1; level + 1 < lighthouse.lightHouseSettings.size(); ++level) {
      const float ratio = static_cast<float>(lighthouse.lightHouseSettings[level].upgradePrice) /
                          static_cast<float>(lighthouse.lightHouseSettings[level - 1].upgradePrice);
      EXPECT_GE(ratio, 1.3f);
      EXPECT_LE(ratio, 1.7f);
    }
    EXPECT_TRUE(rt().Content().Reports().empty());
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The home zones that moor the ship (shipyard, marketplace, lighthouse) repair it quickly; the
// brothel's and the academy's do not.
TEST_F(BuildingBaseTest, OnlyTheMooringZonesRepairTheShipQuickly) {
  Start();
  struct Case {
    BuildingType type;
    bool fast;
  };
  const Case cases[] = {{BuildingType::Shipyard, true},
                        {BuildingType::Marketplace, true},
                        {BuildingType::Lighthouse, true},
                        {BuildingType::Brothel, false},
                        {BuildingType::Academy, false}};
  CharacterHealth& health = *Ship().GetComponent<CharacterHealth>();
  const ShipSpecialStats& tuning = *health.SpecialStats();
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumToName(c.type));
    SailInto(c.type);
    health.currentHp = 10.0f;
    health.isAttak = true;  // fighting: the slow repair is off, only the mooring's runs
    RunSeconds(1.0f);
    if (c.fast)
      EXPECT_GE(health.currentHp, 10.0f + 2.0f * static_cast<float>(tuning.shipyardRegen));
    else
      EXPECT_EQ(health.currentHp, 10.0f);
    SailAway();
  }
}

}  // namespace
}  // namespace game::testing
