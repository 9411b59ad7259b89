/*
 * Loads the shipped island scenes one after another and checks the data of their spawn points
 * against the game's balance rules. LoadFleet boots, loads a scene and steps once, so that the
 * enemies exist and can be inspected beside the spawn points that made them. The helpers reduce a
 * spawn point to distances, a delay in seconds and a label for messages. Facts compared between
 * scenes, such as timer ids and rewards, are copied into maps that outlive the loop over the
 * scenes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "game/enemies/FastWarship.h"
#include "game/enemies/Fastship.h"
#include "game/enemies/FleeingWarship.h"
#include "game/enemies/MobileWarship.h"
#include "game/enemies/Movement.h"
#include "game/enemies/Shark.h"
#include "game/enemies/Ship.h"
#include "game/enemies/TypeEnemies.h"
#include "game/enemies/Warship.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

// Scenes are numbered 0 to 6. The table of islands further down starts at 1, so scene 0 is held
// only to the timer and black mark rules.
constexpr int kScenes = 7;

// The islands' fleets as they ship, read from every island scene.
class Fleets : public CombatFixture {
 protected:
  /// Loads scene `number` and runs a step, so every spawn point has made its enemy.
  std::vector<TypeEnemies*> LoadFleet(int number) {
    // A new boot for each scene, so callers carry strings and numbers from one load to the next,
    // not pointers. Each report from the content loader counts as a failure, even if the fleet
    // itself turns up.
    Boot(std::nullopt);
    EXPECT_TRUE(rt().LoadSceneNow(number));
    for (const std::string& report : rt().Content().Reports()) ADD_FAILURE() << report;
    Frames(1);
    return scene().FindObjectsOfType<TypeEnemies>(true);
  }
  /// The farthest and nearest the spawn point's enemy gets from the island: its start and
  /// every point of its path.
  static std::pair<float, float> Reach(TypeEnemies& spawn) {
    // Distances are measured from the world origin, taken as the island's centre. The returned
    // pair holds the nearest first, then the farthest.
    float nearest = spawn.transform().Position().Magnitude();
    float farthest = nearest;
    if (Movement* path = spawn.GetComponent<Movement>()) {
      for (const auto& point : path->Points) {
        if (!point) continue;
        const float d = point->transform().Position().Magnitude();
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
      }
    }
    return {nearest, farthest};
  }
  /// The closest the spawn point's enemy gets to `point` (its start and its path's points).
  static float DistanceFrom(TypeEnemies& spawn, engine::Vector3 point) {
    float nearest = (spawn.transform().Position() - point).Magnitude();
    if (Movement* path = spawn.GetComponent<Movement>()) {
      for (const auto& p : path->Points)
        if (p) nearest = std::min(nearest, (p->transform().Position() - point).Magnitude());
    }
    return nearest;
  }
  static int DelaySeconds(const TypeEnemies& spawn) {
    return spawn.hours * 3600 + spawn.minutes * 60 + spawn.seconds;
  }
  static std::string Label(int scene, const TypeEnemies& spawn) {
    return "scene " + std::to_string(scene) + " " + spawn.gameObject().Name();
  }
};

TEST_F(Fleets, NoTwoSpawnPointsInTheSevenScenesShareATimer) {
  std::map<int, std::string> owners;
  for (int number = 0; number < kScenes; ++number) {
    std::vector<TypeEnemies*> spawns = LoadFleet(number);
    EXPECT_FALSE(spawns.empty()) << "scene " << number << " has no fleet";
    for (TypeEnemies* spawn : spawns) {
      const std::string label = Label(number, *spawn);
      // Template copies get fresh object ids each run: only a set id keeps the timer.
      EXPECT_NE(spawn->spawnPointId, 0) << label << " has no stable timer id";
      // emplace leaves an existing entry alone, so on a clash `it` still names the first owner of
      // the timer and the message can show both spawn points.
      const auto [it, fresh] = owners.emplace(spawn->SpawnId(), label);
      EXPECT_TRUE(fresh) << label << " shares timer " << spawn->SpawnId() << " with " << it->second;
    }
  }
}

TEST_F(Fleets, EveryIslandHasEachKindWeakNearStrongFarAndItsMonsters) {
  struct Island {
    int scene;
    int lowest, highest;
    std::multiset<EnemyType> monsters;
    EnemyType boss;  // EnemyShip: a boss warship
  };
  // Monsters are counted whether or not they are the boss. Scene 1 therefore holds a single
  // Kraken, which is its boss, while the Kraken of scene 2 stands beside a boss warship. The level
  // bands overlap but both ends rise, as from 2-6 to 4-9.
  const Island islands[] = {
      {1, 2, 6, {EnemyType::Kraken}, EnemyType::Kraken},
      {2, 4, 9, {EnemyType::Kraken}, EnemyType::EnemyShip},
      {3, 6, 12, {EnemyType::Hydra}, EnemyType::Hydra},
      {4, 8, 15, {EnemyType::Hydra, EnemyType::Kraken}, EnemyType::EnemyShip},
      {5, 10, 18, {EnemyType::Godzilla, EnemyType::Kraken}, EnemyType::Godzilla},
      {6, 12, 20, {EnemyType::Kraken, EnemyType::Hydra, EnemyType::Godzilla}, EnemyType::Godzilla},
  };
  // The last rewards seen for each post (its name, and whether it holds a boss).
  std::map<std::string, std::pair<int, int>> lastRewards;
  // The order matters: rewards are compared with those seen last for the same post, so the islands
  // must run from weakest to strongest.
  for (const Island& island : islands) {
    SCOPED_TRACE("scene " + std::to_string(island.scene));
    std::set<std::string> kinds;
    std::multiset<EnemyType> monsters;
    int bosses = 0;
    const std::vector<TypeEnemies*> spawns = LoadFleet(island.scene);
    const GameData* data = scene().FindObjectOfType<GameData>();
    ASSERT_TRUE(data && data->character);
    const engine::Vector3 home = data->character->transform().Position();
    for (TypeEnemies* spawn : spawns) {
      const std::string label = Label(island.scene, *spawn);
      Enemies* enemy = SpawnedEnemy(*spawn);
      ASSERT_NE(enemy, nullptr) << label;
      EXPECT_GE(enemy->level, island.lowest) << label;
      EXPECT_LE(enemy->level, island.highest) << label;
      if (dynamic_cast<Ship*>(enemy)) kinds.insert("Ship");
      if (dynamic_cast<Shark*>(enemy)) kinds.insert("Shark");
      if (dynamic_cast<FastWarship*>(enemy)) kinds.insert("FastWarship");
      if (dynamic_cast<Fastship*>(enemy)) kinds.insert("Fastship");
      if (dynamic_cast<MobileWarship*>(enemy)) kinds.insert("MobileWarship");
      if (dynamic_cast<FleeingWarship*>(enemy)) kinds.insert("FleeingWarship");
      // A boss warship does not count, so each island also needs an ordinary one.
      if (dynamic_cast<Warship*>(enemy) && !spawn->isBoss) kinds.insert("Warship");
      const bool monster = enemy->typeEnemy == EnemyType::Kraken ||
                           enemy->typeEnemy == EnemyType::Hydra ||
                           enemy->typeEnemy == EnemyType::Godzilla;
      if (monster) monsters.insert(enemy->typeEnemy);
      const std::string post = spawn->gameObject().Name() + (spawn->isBoss ? " boss" : "");
      if (const auto last = lastRewards.find(post); last != lastRewards.end()) {
        // Coins must strictly rise, while black marks may stay equal. A post absent from one
        // island is compared with the last island that had it.
        EXPECT_GT(spawn->Coins, last->second.first) << label << ": rewards rise island to island";
        EXPECT_GE(spawn->BlackMark, last->second.second) << label;
      }
      lastRewards[post] = {spawn->Coins, spawn->BlackMark};
      const auto [nearest, farthest] = Reach(*spawn);
      const int delay = DelaySeconds(*spawn);
      // Bosses are tested first because a boss may also be a monster or pay black marks, and would
      // otherwise be held to the 10 to 30 minutes of that group instead of 1 to 4 hours.
      if (spawn->isBoss) {
        ++bosses;
        EXPECT_EQ(enemy->typeEnemy, island.boss) << label;
        EXPECT_GE(delay, 3600) << label;
        EXPECT_LE(delay, 4 * 3600) << label;
        EXPECT_TRUE(spawn->isTimerAdSkippable) << label;
        EXPECT_FALSE(spawn->nameEnemy.empty()) << label << ": a boss goes by its name";
      } else if (spawn->BlackMark > 0 || monster) {
        EXPECT_GE(delay, 10 * 60) << label;
        EXPECT_LE(delay, 30 * 60) << label;
      } else {
        EXPECT_GE(delay, 60) << label;
        EXPECT_LE(delay, 5 * 60) << label;
      }
      // This split differs from the one for delays: a monster that is no boss and pays no black
      // marks waits 10 to 30 minutes, yet must stay within 130 like ordinary enemies.
      if (spawn->isBoss || spawn->BlackMark > 0) {
        // Out of today's range; the lighthouse opens them.
        EXPECT_GE(nearest, 150.0f) << label;
        EXPECT_LE(farthest, 290.0f) << label;
      } else {
        EXPECT_LE(farthest, 130.0f) << label << ": ordinary enemies stay within today's range";
        EXPECT_GT(nearest, 45.0f) << label << ": clear of the island";
        // A sunk ship comes back home: no enemy may wait for it within its guns' reach.
        EXPECT_GT(DistanceFrom(*spawn, home), 55.0f) << label << ": clear of the ship's home";
      }
    }
    const std::set<std::string> everyKind = {
        "Ship", "Shark", "Warship", "FastWarship", "Fastship", "MobileWarship", "FleeingWarship"};
    EXPECT_EQ(kinds, everyKind);
    EXPECT_EQ(monsters, island.monsters);
    EXPECT_EQ(bosses, 1);
  }
}

TEST_F(Fleets, EveryIslandHasABlackMarkEnemyWithinTheLighthousesFirstLevels) {
  for (int number = 0; number < kScenes; ++number) {
    // The huge start value makes a scene without any black mark enemy fail the check below.
    // Together with the floor of 150 above, the nearest one on islands 1 to 6 must lie between 150
    // and 180.
    float nearest = 1e9f;
    for (TypeEnemies* spawn : LoadFleet(number))
      if (spawn->BlackMark > 0) nearest = std::min(nearest, Reach(*spawn).first);
    EXPECT_LE(nearest, 180.0f) << "scene " << number;
  }
}

}  // namespace
}  // namespace game::testing
