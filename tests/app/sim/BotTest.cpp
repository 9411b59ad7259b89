#include "app/sim/Bot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Joystick.h"
#include "game/loot/DroppedLootManager.h"
#include "game/loot/TakeBarrels.h"
#include "game/loot/TakeCoin.h"
#include "game/ship/Farming.h"
#include "game/core/Wallet.h"
#include "game/missions/MissionsManager.h"
#include "game/ship/RewardRessurectPanel.h"
#include "tests/game/enemies/CombatFixture.h"

namespace app {
namespace {

using engine::Vector3;

// The bot on the first island as it ships (its scene, ship and combat templates), run headless
// in frames of 0.1 s (five physics steps), the way the simulator drives it after every frame.
class BotOnFirstIsland : public game::testing::CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    ASSERT_TRUE(rt().LoadSceneNow(0));
    Frames(10);
    data_ = game::GameData::Instance();
    ASSERT_NE(data_, nullptr);
    ship_ = data_->character.Get();
    ASSERT_NE(ship_, nullptr);
    health_ = ship_->GetComponent<game::CharacterHealth>();
    movement_ = ship_->GetComponent<game::CharacterMovement>();
    home_ = ship_->transform().Position();
    bot_ = std::make_unique<Bot>(rt(), [this](const std::string& line) { lines_.push_back(line); });
    bot_->AfterFrame();  // the bot sees the ship at home, where it will wait
  }
  void TearDown() override {
    bot_.reset();
    CombatFixture::TearDown();
  }
  /// Frames of 0.1 s with a bot step after each, until `done` or `seconds` have passed.
  bool PlayFor(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds / 0.1f); ++i) {
      rt().Frame(0.1f);
      bot_->AfterFrame();
      if (done()) return true;
    }
    return false;
  }
  bool Reported(std::string_view what) const {
    for (const std::string& line : lines_)
      if (line.find(what) != std::string::npos) return true;
    return false;
  }

  engine::GameObject* ship_ = nullptr;
  Vector3 home_;
  std::unique_ptr<Bot> bot_;
  std::vector<std::string> lines_;
};

TEST_F(BotOnFirstIsland, SailsToAnEnemyStopsInRangeAndSinksIt) {
  bool stoppedNextToTarget = false;
  ASSERT_TRUE(PlayFor(60.0f, [&] {
    if (bot_->CurrentMode() == Bot::Mode::Firing) {
      game::Enemies* target = bot_->Target();
      const auto* shooting = ship_->GetComponent<game::CharacterShooting>();
      const float d = (target->transform().Position() - ship_->transform().Position()).Magnitude();
      EXPECT_LE(d, shooting->FiringRadius());
      EXPECT_LT(target->transform().Position().Magnitude(), movement_->maxDistaceFromIsland);
      EXPECT_FALSE(engine::Joystick::Find("Movement")->IsHeld()) << "firing needs a still stick";
      stoppedNextToTarget = true;
    }
    return bot_->Kills() > 0;
  })) << "no kill in a minute";
  EXPECT_TRUE(stoppedNextToTarget);
  ASSERT_FALSE(lines_.empty());
  EXPECT_NE(lines_.front().find("killed "), std::string::npos) << lines_.front();
  EXPECT_NE(lines_.front().find("level "), std::string::npos) << lines_.front();
}

TEST_F(BotOnFirstIsland, TakesTheFirstMissionsRewardOnceItsFoeIsSunk) {
  ASSERT_TRUE(PlayFor(90.0f, [&] { return bot_->MissionsTaken() > 0; })) << "no reward taken";
  EXPECT_GT(bot_->Kills(), 0);
  EXPECT_EQ(game::MissionsManager::GetCurrentMissionIdx(), 1);
  EXPECT_GE(game::Wallet::Instance()->GetCount(game::Currency::Gold), 30);  // the reward
  EXPECT_TRUE(Reported("took the reward of mission 1, now on mission 2"));
}

TEST_F(BotOnFirstIsland, WithNothingInReachItSailsRoundTheIslandHomeAndWaits) {
  // A sailing range that no spawn point lies in; the ship starts on the island's far side.
  movement_->maxDistaceFromIsland = 48.0f;
  ASSERT_EQ(bot_->WaitingPoint(), home_);
  ship_->transform().SetPosition(Vector3{0, 0, 44});
  ASSERT_TRUE(PlayFor(60.0f, [&] { return bot_->CurrentMode() == Bot::Mode::Waiting; }))
      << "stuck at " << ship_->transform().Position().x << ", " << ship_->transform().Position().z;
  EXPECT_EQ(bot_->Target(), nullptr);
  EXPECT_LE((ship_->transform().Position() - home_).Magnitude(), Bot::kArrivedDistance + 0.5f);
  EXPECT_FALSE(engine::Joystick::Find("Movement")->IsHeld());
}

TEST_F(BotOnFirstIsland, DeclinesTheReviveOfferAndTheShipComesHomeWithoutCargo) {
  kit().SetRewardedAvailable(true);
  wallet_ = game::Wallet::Instance();
  wallet_->Increase(game::Currency::Barrel, 5, "test", false);
  health_->currentHp = 1.0f;
  health_->maxHealth = 1;  // no regeneration worth the name before the first hit
  // The bot may pick up barrels on its way to the fight.
  int atSinking = -1;
  engine::Subscription sunk(game::CharacterHealth::CharacterDie,
                            [&] { atSinking = wallet_->GetCount(game::Currency::Barrel); });
  ASSERT_TRUE(PlayFor(90.0f, [&] { return bot_->DeclinedOffers() > 0; })) << "never sank";
  EXPECT_EQ(bot_->Sinkings(), 1);
  EXPECT_GE(atSinking, 5);
  EXPECT_TRUE(Reported("ship sunk with " + std::to_string(atSinking) + " barrels"));
  EXPECT_TRUE(Reported("declined the revive offer"));
  auto* panel = scene().FindObjectOfType<game::RewardRessurectPanel>(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_TRUE(ship_->ActiveSelf());
  EXPECT_EQ(ship_->transform().Position(), home_);
  EXPECT_EQ(wallet_->GetCount(game::Currency::Barrel), 0);
}

TEST_F(BotOnFirstIsland, PicksUpLootBetweenFightsAndLeavesBarrelsOnceTheHoldIsFull) {
  // Nothing to fight within this range; a chest and a barrel pile lie off the home shore.
  movement_->maxDistaceFromIsland = 60.0f;
  for (game::TakeCoin* chest : scene().FindObjectsOfType<game::TakeCoin>())
    scene().Destroy(chest->gameObject());
  for (game::TakeBarrels* pile : scene().FindObjectsOfType<game::TakeBarrels>())
    scene().Destroy(pile->gameObject());
  data_->droppedLootManager->SpawnLoot(0, 10, 30, 0, -40, nullptr);
  data_->droppedLootManager->SpawnLoot(4, 0, -30, 0, -40, nullptr);
  wallet_ = game::Wallet::Instance();
  const int hold = ship_->GetComponent<game::Farming>()->HoldSize();
  wallet_->Increase(game::Currency::Barrel, hold, "test", false);  // full before it starts
  ASSERT_TRUE(PlayFor(60.0f, [&] { return data_->droppedLootManager->droppedLoots.size() == 1; }))
      << "the chest was never taken";
  EXPECT_GE(wallet_->GetCount(game::Currency::Gold), 10);
  EXPECT_EQ(data_->droppedLootManager->droppedLoots.front().barrels, 4) << "no room for barrels";
  EXPECT_EQ(bot_->OverfullFrames(), 0);

  wallet_->Decrease(game::Currency::Barrel, hold, "test", false);  // unloaded: room again
  ASSERT_TRUE(PlayFor(60.0f, [&] { return data_->droppedLootManager->droppedLoots.empty(); }))
      << "the pile was never taken";
  EXPECT_EQ(wallet_->GetCount(game::Currency::Barrel), 4);
  EXPECT_EQ(bot_->MostBarrels(), hold);
}

}  // namespace
}  // namespace app
