#pragma once
// A scripted player for the headless simulator: it sails the ship at the nearest enemy within
// the sailing range, holds still once the enemy is inside the firing range so the gunnery fires
// by itself, picks up loot (chests always, barrels while the hold has room) when it lies nearer
// than the next enemy, goes back to wait off the island's shore when nothing is in reach,
// declines every revive and chest advert offer and takes each finished mission's reward on the
// missions panel. It reports kills, sinkings and respawns as they happen, one line each, and
// watches that the hold never carries more than its size.

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/EnemyType.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace game {
class TakeBarrels;
class TakeCoin;
class TakeLostedLoot;
class TypeEnemies;
}  // namespace game

namespace app {

class Bot {
 public:
  /// What the bot is doing after its last step.
  enum class Mode { NoShip, Sunk, Chasing, Firing, Collecting, Returning, Waiting, Errand };

  /// Plays in `runtime`'s scenes; `report` receives one line per event (no newline).
  Bot(engine::Runtime& runtime, std::function<void(const std::string&)> report);
  ~Bot();
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  /// One decision, after a frame: steers the "Movement" joystick, declines an open revive offer
  /// and reports enemies that came back.
  void AfterFrame();

  /// The last step's mode.
  Mode CurrentMode() const { return mode_; }
  /// The enemy being chased or fired at, or nullptr.
  game::Enemies* Target() const { return target_.Get(); }
  /// Where the bot waits: where the ship was when the bot first saw it (its home off the shore).
  engine::Vector3 WaitingPoint() const { return anchor_; }
  /// Counts of the reported events.
  int Kills() const { return kills_; }
  int Sinkings() const { return sinkings_; }
  int Respawns() const { return respawns_; }
  int DeclinedOffers() const { return declined_; }
  /// Most barrels seen on board, and the frames on which the hold held more than its size.
  int MostBarrels() const { return mostBarrels_; }
  int OverfullFrames() const { return overfull_; }
  int MissionsTaken() const { return missionsTaken_; }

  /// Sails to `point` instead of fighting or collecting (an errand at a building); nullopt ends it.
  void SetErrand(std::optional<engine::Vector3> point) { errand_ = point; }
  /// Enemies of this kind and at least this level are chased first (a kill mission); the kind
  /// kAnyEnemy of the mission conditions, or nullopt, chases the nearest enemy of any kind.
  void SetWantedEnemy(std::optional<game::EnemyType> kind, int minimumLevel) {
    wantedKind_ = kind;
    wantedLevel_ = minimumLevel;
  }
  /// True when an enemy of the wanted kind is within the sailing range.
  bool WantedEnemyInReach() const { return wantedInReach_; }
  /// Accept the revive and chest adverts instead of declining them.
  void SetAcceptAdverts(bool accept) { acceptAdverts_ = accept; }
  int AcceptedOffers() const { return accepted_; }

  /// Distance from the waiting point at which the ship counts as arrived.
  static constexpr float kArrivedDistance = 3.0f;
  /// The ship stops at this fraction of the firing radius and sails again past the whole radius.
  static constexpr float kStopFraction = 0.7f;

 private:
  void Report(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void DeclineOffer();
  void TakeMissionReward();
  void WatchSpawns();
  game::Enemies* NearestEnemyInReach(const engine::Vector3& ship, float sailingRange);
  // The nearest pick-up the ship can take now within the sailing range, or nullptr.
  engine::GameObject* NearestLootInReach(const engine::Vector3& ship, float sailingRange,
                                         bool holdHasRoom);
  void DeclineChestOffer();
  void CloseRatingPrompt();
  // Gives up on loot the ship has not come nearer to for a while.
  void TrackProgress(const engine::GameObject& loot, engine::Vector3 ship);
  bool IsUnreachable(int id) const;
  void WatchHold(engine::GameObject& ship);
  void Steer(engine::GameObject& ship, engine::Vector3 toward);

  engine::Runtime& runtime_;
  std::function<void(const std::string&)> report_;
  std::string reportLine_;
  engine::Subscription killed_;
  engine::Subscription sunk_;
  engine::Ref<engine::GameObject> ship_;
  engine::Ref<game::Enemies> target_;
  engine::Vector3 anchor_;
  // Spawn point id -> its enemy last step: 0 none yet, 1 alive, 2 gone (waiting to come back).
  std::unordered_map<int, int> spawnState_;
  Mode mode_ = Mode::NoShip;
  int kills_ = 0;
  int sinkings_ = 0;
  int respawns_ = 0;
  int declined_ = 0;
  static constexpr float kProgressDistance = 2.0f;
  static constexpr float kStuckSeconds = 6.0f;
  static constexpr float kSwitchMargin = 15.0f;
  engine::Ref<engine::GameObject> lootTarget_;
  float bestDistance_ = 0.0f;
  // Few entries, scanned in order; a reserved vector keeps giving up free of allocations.
  std::vector<int> unreachable_;
  int lootId_ = 0;
  engine::Vector3 progressAt_;
  float progressTime_ = 0.0f;
  int mostBarrels_ = 0;
  int overfull_ = 0;
  int missionsTaken_ = 0;
  int accepted_ = 0;
  // Sinkings since the last kill; from kLosingStreak on the bot hunts the weakest enemy.
  int losingStreak_ = 0;
  static constexpr int kLosingStreak = 2;
  // Sailing distance one level above a kill mission's lowest level is worth.
  static constexpr float kLevelDistance = 80.0f;
  bool acceptAdverts_ = false;
  std::optional<engine::Vector3> errand_;
  std::optional<game::EnemyType> wantedKind_;
  int wantedLevel_ = 0;
  bool wantedInReach_ = false;
  // Reused lookups, so a steady frame allocates nothing.
  std::vector<game::Enemies*> enemies_;
  std::vector<game::TypeEnemies*> spawns_;
  std::vector<game::TakeCoin*> chests_;
  std::vector<game::TakeBarrels*> piles_;
  std::vector<game::TakeLostedLoot*> lost_;
};

}  // namespace app
