/*
 * Builds a ship in code and checks three things about its hold: the size worked out from shipyard
 * size and crew percentages, the barrel maximum it announces, and the pick-ups it is handed on
 * touch. The fixture's subscription is live before the ship exists, so a test clears the collected
 * maximums just before the call it measures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/loot/ITakingItem.h"
#include "game/ship/FarmingVolume.h"
#include "game/ui/TopPanel.h"
#include "tests/game/ship/ShipFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// A pick-up that records the touches the hold hands it.
class TestPickup : public ITakingItem {
 public:
  std::vector<engine::Collider*> taken;
  void TakingItem(engine::Collider& other) override { taken.push_back(&other); }
};

class ShipFarming : public ShipFixture {
 protected:
  TestPickup& MakePickup(Vector3 position) {
    engine::GameObject& object = scene().CreateObject("Pickup");
    object.transform().SetPosition(position);
    auto& sphere = object.AddComponent<engine::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(0.5f);
    return object.AddComponent<TestPickup>();
  }
  std::vector<int> maxCounts;
  // Declared after maxCounts, so the list already exists when the callback is set up and is
  // destroyed after the subscription.
  engine::Subscription listen{TopPanel::OnCurrencyMaxCountChanged,
                              [this](Currency currency, int value) {
                                if (currency == Currency::Barrel) maxCounts.push_back(value);
                              }};
};

TEST_F(ShipFarming, HoldSizeIsTheShipyardSizeGrownByCrewPercentHalvesToEven) {
  MakeShip();
  struct Case {
    int shipyard, cargo, ergonomics, size;
  };
  // The two percentages are added before they are applied: 50 grown by 20 + 10 is 50 * 1.30 = 65,
  // while growing it in two steps would give 66.
  const Case cases[] = {{20, 10, 5, 23},  {20, 0, 0, 20},
                        {50, 20, 10, 65}, {10, 25, 0, 12},  // 12.5 goes to the even neighbour
                        {14, 20, 5, 18},                    // 17.5 goes to the even neighbour
                        {0, 50, 50, 0}};
  for (const Case& c : cases) {
    farming_->sizeFromShipyard = c.shipyard;
    farming_->cargoMultiplier = c.cargo;
    farming_->ergonomics = c.ergonomics;
    EXPECT_EQ(farming_->HoldSize(), c.size) << c.shipyard << " " << c.cargo << " " << c.ergonomics;
  }
}

TEST_F(ShipFarming, UpdatingTheHoldStoresAndAnnouncesTheBarrelMaximum) {
  MakeShip();
  maxCounts.clear();
  farming_->sizeFromShipyard = 20;
  farming_->cargoMultiplier = 10;
  farming_->ergonomics = 5;
  farming_->UpdateHoldSize();
  EXPECT_EQ(farming_->holdSize, 23);
  // UpdateHoldSize announces the same maximum twice, whereas SetHoldSize below announces it once.
  EXPECT_EQ(maxCounts, (std::vector<int>{23, 23}));

  maxCounts.clear();
  farming_->SetHoldSize(7);
  EXPECT_EQ(farming_->holdSize, 7);
  EXPECT_EQ(maxCounts, std::vector<int>{7});
}

TEST_F(ShipFarming, PickupsTouchingTheHoldAreHandedTheirColliderOnce) {
  engine::GameObject& ship = MakeShip();
  engine::GameObject& hold = scene().CreateObject("Hold", &ship.transform());
  auto& box = hold.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  // Half the depth is 4, so the pick-up at z = 3 overlaps the box and the one at x = 20 is far
  // outside it.
  box.SetSize(Vector3{4, 4, 8});
  hold.AddComponent<FarmingVolume>();

  TestPickup& touching = MakePickup(Vector3{0, 0, 3});
  TestPickup& inRangeOnly = MakePickup(Vector3{20, 0, 0});  // inside the firing sphere only
  // Contact lasts several frames, so a hand-over repeated on each frame would show up as more than
  // one entry.
  Frames(5);
  ASSERT_EQ(touching.taken.size(), 1u);
  EXPECT_EQ(touching.taken[0], touching.GetComponent<engine::Collider>());
  EXPECT_TRUE(inRangeOnly.taken.empty());
}

}  // namespace
}  // namespace game::testing
