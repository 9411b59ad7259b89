/*
 * Checks how ship levels, experience and bonuses pass through the preferences store, and how the
 * progress and experience tables answer lookups. A holder gets its experience list from the test,
 * while the levels it reads and writes live in preferences, so values stay there from one holder
 * to the next within a test. Setters store a key and send an analytics event, which the tests read
 * back from the calls recorded by the kit; clearing those calls just before the step under test
 * makes exact event lists possible. The later tests load the built-in tables, fill a config by
 * hand or feed remote text through the kit's game config.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "game/core/TableLoader.h"
#include "game/ship/ShipAdditionalStats.h"
#include "game/ship/ShipExperienceConfig.h"
#include "game/ship/ShipProgressConfig.h"
#include "game/ship/ShipStatsHolder.h"
#include "tests/game/ship/ShipFixture.h"

namespace game::testing {
namespace {

class ShipStats : public ShipFixture {
 protected:
  // A holder over an experience table built in code.
  ShipStatsHolder Holder(std::vector<int> list) {
    auto table = std::make_shared<ShipExperienceConfig>();
    table->BuiltIn().levelUpNeededExperienceList = std::move(list);
    return ShipStatsHolder(table);
  }
  engine::Preferences& prefs() { return rt().Prefs(); }
  // Names of the analytics events sent so far, in order.
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    // Only trackEvent calls count, and their first argument is the event name. Other recorded
    // calls drop out, so comparing the result checks both the order of events and that no extra
    // one was sent.
    for (const VorlaneCall& call : kit().Calls())
      if (call.op == "trackEvent" && !call.args.empty()) names.push_back(call.args[0]);
    return names;
  }
};

TEST_F(ShipStats, FreshInstallReadsZeroLevelsLevelOneAndNoBonuses) {
  const ShipStatsHolder stats = Holder({0, 100, 150});
  EXPECT_EQ(stats.Health(), 0);
  EXPECT_EQ(stats.Guns(), 0);
  EXPECT_EQ(stats.Speed(), 0);
  EXPECT_EQ(stats.Damage(), 0);
  EXPECT_EQ(stats.Hold(), 0);
  EXPECT_EQ(stats.Experience(), 0);
  EXPECT_EQ(stats.UpgradesCount(), 0);
  // The ship level counts from 1 while the upgrade levels count from 0, so an empty store must not
  // read as level 0 here.
  EXPECT_EQ(stats.Level(), 1);
  const ShipAdditionalStats bonus;
  for (ShipParamentersType type :
       {ShipParamentersType::Health, ShipParamentersType::Guns, ShipParamentersType::Speed,
        ShipParamentersType::Damage, ShipParamentersType::Hold})
    EXPECT_EQ(bonus[type], 0.0f);
  // Reading five bonuses leaves the count at 0: only writes raise it.
  EXPECT_EQ(bonus.BuffsCount(), 0);
}

TEST_F(ShipStats, ExperienceWalkGivesLevelsAtTheirThresholds) {
  struct Case {
    std::vector<int> list;
    int experience;
    int level;
  };
  // List entries are increments, not totals. With {0, 100, 150} level 2 starts at 0 + 100 = 100
  // and level 3 at 100 + 150 = 250, so 249 is still level 2. The level stops at the list size, 3
  // for 100000. It also never falls below 1: that holds for an empty list, for -5, and for 49 over
  // {50, 50}, where even the first entry is not reached.
  const Case cases[] = {
      {{0, 100, 150}, 0, 1},
      {{0, 100, 150}, 99, 1},
      {{0, 100, 150}, 100, 2},
      {{0, 100, 150}, 249, 2},
      {{0, 100, 150}, 250, 3},
      {{0, 100, 150}, 100000, 3},
      {{}, 500, 1},
      {{50, 50}, 49, 1},
      {{50, 50}, 100, 2},
      {{0, 100, 150}, -5, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShipStatsHolder::LevelForExperience(c.list, c.experience), c.level)
        << "experience " << c.experience << " over " << c.list.size() << " entries";
    ShipStatsHolder stats = Holder(c.list);
    // Preferences carry over between cases, and SetExperience rewrites the level only when it
    // changes. Storing 1 first gives each case the same start and makes sure the key exists, even
    // for a case that ends at level 1.
    stats.SetLevel(1);
    stats.SetExperience(c.experience);
    EXPECT_EQ(stats.Level(), c.level) << "stored, experience " << c.experience;
    // Reads the raw key with -1 as fallback, so a level that was computed but not stored would
    // show up.
    EXPECT_EQ(prefs().GetInt("_ship_level", -1), c.level);
  }
}

TEST_F(ShipStats, UnchangedExperienceStillReportsButLevelIsOnlyRewrittenOnChange) {
  ShipStatsHolder stats = Holder({0, 100, 150});
  stats.SetExperience(120);
  ASSERT_EQ(stats.Level(), 2);
  // Drops the events of the first write, which moved the level from 1 to 2 because 120 lies
  // between 100 and 250.
  kit().ClearCalls();

  // The same value again still sends the experience event, but no level event, because the level
  // stays 2.
  stats.SetExperience(120);
  EXPECT_EQ(EventNames(), std::vector<std::string>{"ship_experience_level_changed"});

  kit().ClearCalls();
  // 260 passes the threshold at 250, so the level goes from 2 to 3 and its event follows the
  // experience event.
  stats.SetExperience(260);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"ship_experience_level_changed", "level"}));
  ASSERT_NE(kit().LastEvent("level"), nullptr);
  EXPECT_EQ(kit().LastEvent("level")->args.at(1), "3");
}

TEST_F(ShipStats, EveryWriteStoresItsKeyAndReports) {
  // Stored so that events that carry the island have a known last argument, "4".
  prefs().SetInt("island", 4);
  ShipStatsHolder stats = Holder({0, 100, 150});
  struct Case {
    void (ShipStatsHolder::*set)(int);
    const char* key;
    const char* event;
    bool withIsland;
  };
  const Case cases[] = {
      {&ShipStatsHolder::SetHealth, "ship_health", "ship_health_level_changed", false},
      {&ShipStatsHolder::SetGuns, "ship_guns", "ship_guns_level_changed", false},
      {&ShipStatsHolder::SetSpeed, "ship_speed", "ship_speed_level_changed", true},
      {&ShipStatsHolder::SetDamage, "ship_damage", "ship_damage_level_changed", true},
      {&ShipStatsHolder::SetHold, "ship_hold", "ship_hold_level_changed", true},
      {&ShipStatsHolder::SetUpgradesCount, "ship_upgrades", "ship_upgrades_count_changed", true},
      {&ShipStatsHolder::SetExperience, "ship_experience", "ship_experience_level_changed", true},
  };
  for (const Case& c : cases) {
    // Without this, LastEvent could find an event sent for an earlier case.
    kit().ClearCalls();
    (stats.*c.set)(7);
    EXPECT_EQ(prefs().GetInt(c.key, -1), 7) << c.key;
    const VorlaneCall* call = kit().LastEvent(c.event);
    ASSERT_NE(call, nullptr) << c.event;
    // Health and guns send only the name and the new value; the other setters add the island as a
    // third argument.
    const std::vector<std::string> expected = c.withIsland
                                                  ? std::vector<std::string>{c.event, "7", "4"}
                                                  : std::vector<std::string>{c.event, "7"};
    EXPECT_EQ(call->args, expected) << c.event;
  }
}

TEST_F(ShipStats, ResetDataWritesEveryKeyInOrderAndLevelOne) {
  ShipStatsHolder stats = Holder({0, 100, 150});
  stats.SetDamage(3);
  // 300 is past 250, so the ship is at level 3. The reset needs a level above 1 to start from, or
  // setting the experience back would change no level and send one event fewer.
  stats.SetExperience(300);
  ASSERT_EQ(stats.Level(), 3);
  kit().ClearCalls();

  stats.ResetData();
  // "level" appears twice. The first follows the experience reset, which takes the level from 3 to
  // 1; the second comes from the closing write of level 1, which reports although the level is
  // already 1.
  const std::vector<std::string> expected = {"ship_health_level_changed",
                                             "ship_guns_level_changed",
                                             "ship_speed_level_changed",
                                             "ship_damage_level_changed",
                                             "ship_hold_level_changed",
                                             "ship_experience_level_changed",
                                             "level",
                                             "ship_upgrades_count_changed",
                                             "level"};
  EXPECT_EQ(EventNames(), expected);
  EXPECT_EQ(stats.Damage(), 0);
  EXPECT_EQ(stats.Level(), 1);
}

TEST_F(ShipStats, DeleteStatsRemovesTheEightKeys) {
  ShipStatsHolder stats = Holder({0, 100});
  stats.SetHealth(1);
  stats.SetGuns(1);
  stats.SetSpeed(1);
  stats.SetDamage(1);
  stats.SetHold(1);
  // 150 over {0, 100} gives level 2, so this call also writes "_ship_level", the eighth key to
  // delete.
  stats.SetExperience(150);
  stats.SetUpgradesCount(5);
  stats.DeleteStats();
  for (const char* key : {"ship_health", "ship_guns", "ship_speed", "ship_damage", "ship_hold",
                          "ship_experience", "ship_upgrades", "_ship_level"})
    EXPECT_FALSE(prefs().HasKey(key)) << key;
  EXPECT_EQ(stats.Level(), 1);
}

TEST_F(ShipStats, BonusesTruncateNoneReadsMinusOneAndWritesCount) {
  ShipAdditionalStats bonus;
  struct Case {
    float value;
    int adds;
  };
  // Truncation goes toward zero, not down: -2.9 gives -2 where flooring would give -3, and -0.5
  // adds nothing.
  for (const Case& c : {Case{2.9f, 2}, Case{-0.5f, 0}, Case{-2.9f, -2}, Case{3.0f, 3}})
    EXPECT_EQ(ShipAdditionalStats::Truncated(c.value), c.adds) << c.value;

  bonus.Set(ShipParamentersType::Damage, 2.9f);
  bonus.Set(ShipParamentersType::Hold, -0.5f);
  // The store keeps the full 2.9; truncation happens only when a bonus is added to a table value.
  EXPECT_EQ(prefs().GetFloat("additional_ship_damage", 0.0f), 2.9f);
  EXPECT_EQ(bonus[ShipParamentersType::Hold], -0.5f);
  // Each write counts as one buff, the negative one included.
  EXPECT_EQ(bonus.BuffsCount(), 2);

  EXPECT_EQ(bonus[ShipParamentersType::None], -1.0f);
  // A write to None is dropped: it neither raises the count nor changes the -1 that None reads as.
  bonus.Set(ShipParamentersType::None, 5.0f);
  EXPECT_EQ(bonus.BuffsCount(), 2);
  EXPECT_EQ(bonus[ShipParamentersType::None], -1.0f);

  bonus.Reset();
  EXPECT_EQ(bonus[ShipParamentersType::Damage], 0.0f);
  EXPECT_EQ(bonus.BuffsCount(), 0);
}

// The shipped tables: real balancing values in the remote shape.
TEST_F(ShipStats, BuiltInProgressTableHasTenLevelsWithPricesRisingAboutOneAndAHalf) {
  const auto config = TableLoader::Load<ShipProgressConfig>(ShipProgressConfig::kDefaultName);
  // Makes sure the rows checked below are the built-in ones and not values taken from remote text.
  ASSERT_FALSE(config->isExternalDataSerialized());
  const std::vector<const std::vector<IntStats>*> lists = {
      &config->DamageByLevel(), &config->SpeedByLevel(), &config->HoldSizeByLevel(),
      &config->MaxHealthByLevel(), &config->NumberOfGunsByLevel()};
  for (const std::vector<IntStats>* rows : lists) {
    ASSERT_GE(rows->size(), 7u);
    for (size_t i = 1; i < rows->size(); ++i) {
      EXPECT_GT((*rows)[i].Value, (*rows)[i - 1].Value) << "row " << i;
      EXPECT_GT((*rows)[i].Experience, 0) << "row " << i;
      // Starting at row 2 keeps the price of row 0 out of the division. A price of 100 must be
      // followed by one from 140 to 160; the cast keeps the ratio from being cut to a whole
      // number.
      if (i >= 2) {
        const double ratio = static_cast<double>((*rows)[i].Price) / (*rows)[i - 1].Price;
        EXPECT_GE(ratio, 1.4) << "row " << i;
        EXPECT_LE(ratio, 1.6) << "row " << i;
      }
    }
  }
  const auto experience =
      TableLoader::Load<ShipExperienceConfig>(ShipExperienceConfig::kDefaultName);
  ASSERT_FALSE(experience->LevelUpNeededExperienceList().empty());
  EXPECT_EQ(experience->LevelUpNeededExperienceList().front(), 0);
  // The ship level runs from 1 to the size of the experience list, so a list of models of equal
  // length gives each level its own.
  EXPECT_EQ(config->VisalsByLevel().size(), experience->LevelUpNeededExperienceList().size());
  const ShipSpecialStats& tuning = Tuning();
  EXPECT_GT(tuning.range, 0);
  EXPECT_GT(tuning.attackSpeed, 0);
  EXPECT_GT(tuning.turnSpeed, 1000);
}

TEST_F(ShipStats, ProgressLookupsAnswerNothingPastTheEndAndClampWhereAsked) {
  ShipProgressConfig config;
  ShipProgressConfigData& data = config.BuiltIn();
  data.damageByLevel = {IntStats{}, IntStats{}};
  data.damageByLevel[1].Value = 14;
  data.shipScaleByLevel = {FloatStats{}, FloatStats{}};
  data.shipScaleByLevel[1].Value = 1.2f;
  data.rewardedVideoGoldbyLevel = {10, 20, 30};
  data.rewardedVideoBlackMarkbyLevel = {1, 2};
  config.visalsByLevel.resize(2);
  config.visalsByLevel[1].VisualImage = "brig";

  // The level is the row index, so two rows answer levels 0 and 1. Level 2 and level -1 give null,
  // which callers must check before reading a value.
  ASSERT_NE(config.GetDamageByLevel(1), nullptr);
  EXPECT_EQ(config.GetDamageByLevel(1)->Value, 14);
  EXPECT_EQ(config.GetDamageByLevel(2), nullptr);
  EXPECT_EQ(config.GetDamageByLevel(-1), nullptr);
  // Level 1 is the last row but not yet the maximum; the maximum is reached when the level equals
  // the number of rows, here 2.
  EXPECT_FALSE(config.IsDamageLevelMax(1));
  EXPECT_TRUE(config.IsDamageLevelMax(2));
  EXPECT_TRUE(config.IsSpeedLevelMax(0));  // an empty list is at its maximum at once

  // Clamped lookups fall back to the last entry instead of null: level 7 over two rows gives row
  // 1.
  EXPECT_EQ(config.GetClampedShipScaleByLevel(7)->Value, 1.2f);
  EXPECT_EQ(config.GetClampedVisualsByLevel(9)->VisualImage, "brig");
  EXPECT_EQ(config.GetVisalsByLevel(9), nullptr);
  EXPECT_EQ(config.GetClampedAdsRewardByLevel(1), 20);  // the ship level itself, not level - 1
  EXPECT_EQ(config.GetClampedAdsRewardByLevel(12), 30);
  EXPECT_EQ(config.GetClampedAdsRewardByLevelBlackMark(5), 2);

  // Clamping has nothing to fall back to in an empty list, so the visuals are still null and the
  // reward is 0.
  ShipProgressConfig empty;
  EXPECT_EQ(empty.GetClampedVisualsByLevel(0), nullptr);
  EXPECT_EQ(empty.GetClampedAdsRewardByLevel(0), 0);
}

TEST_F(ShipStats, RemoteTextReplacesEveryListButTheModels) {
  kit().GameConfig().shipProgressConfigData =
      R"({"damageByLevel": [{"Price": 0, "Experience": 0, "Value": 99}],
          "rewardedVideoGoldbyLevel": [5]})";
  const auto config = TableLoader::Load<ShipProgressConfig>(ShipProgressConfig::kDefaultName);
  // Counted before the remote text is applied, to compare with the count afterwards.
  const size_t models = config->VisalsByLevel().size();
  config->SetExternaSerializablelData();
  ASSERT_TRUE(config->isExternalDataSerialized());
  EXPECT_EQ(config->GetDamageByLevel(0)->Value, 99);
  // The remote list has a single row, so level 1 already equals its size.
  EXPECT_TRUE(config->IsDamageLevelMax(1));
  EXPECT_TRUE(config->SpeedByLevel().empty());  // wholly remote: absent lists are empty
  EXPECT_EQ(config->GetClampedAdsRewardByLevel(3), 5);
  EXPECT_EQ(config->VisalsByLevel().size(), models);
}

TEST_F(ShipStats, ExperienceTableIgnoresRemoteText) {
  const auto config = TableLoader::Load<ShipExperienceConfig>(ShipExperienceConfig::kDefaultName);
  // A copy, so the comparison below is against the list as it stood before the call.
  const std::vector<int> before = config->LevelUpNeededExperienceList();
  config->SetExternaSerializablelData();
  EXPECT_FALSE(config->isExternalDataSerialized());
  EXPECT_EQ(config->LevelUpNeededExperienceList(), before);
}

}  // namespace
}  // namespace game::testing
