#pragma once
// The busiest island as a benchmark workload: the last island with its enemy spawn points copied
// K times around the island (each copy turned about the island's centre and given its own timer
// id), played headless with the ship kept alive next to a live enemy so volleys fly both ways,
// kills drop loot and the currency counters animate. As in the simulator, the device clock
// follows the frames from a fixed date, so respawns and other wall-clock waits pass in game time
// and every run plays the same whatever the machine's speed.

#include <filesystem>
#include <memory>
#include <vector>

#include "app/common/GameSession.h"

namespace engine {
class ManualClock;
}  // namespace engine

namespace game {
class Enemies;
}  // namespace game

namespace bench {

/// A content folder that mirrors assets/ with the island's spawns template multiplied `copies`
/// times; built per call in the process's own folder under the system's temporary folder.
std::filesystem::path MultipliedAssets(int copies);

class BusyIsland {
 public:
  /// The game started on the busiest island from a mirrored content folder, not yet warmed up,
  /// with `prefs` in the store before it starts (a building already built, say).
  explicit BusyIsland(int copies, const std::vector<app::PrefOverride>& prefs = {});
  ~BusyIsland();

  engine::Runtime& Runtime() { return session_->Runtime(); }
  /// Frames until the start-up is over and every spawn point has its enemy out.
  void WarmUp();
  /// One frame of 1/60 s with the ship kept in the fight.
  void Frame();
  /// One frame of 1/60 s as the game plays it, the device clock moved on by as much.
  void Advance();
  /// Live enemies now.
  int LiveEnemies();

  /// The scene number of the busiest island.
  static int SceneNumber();

 private:
  void KeepShipFighting();

  std::unique_ptr<app::GameSession> session_;
  engine::ManualClock* clock_ = nullptr;
  std::vector<game::Enemies*> enemies_;  // reused, so the workload itself allocates nothing
  int frame_ = 0;
};

}  // namespace bench
