#pragma once
// The whole-game player of the headless simulator (--bot --until-island N): it leaves the
// fighting and the loot to a Bot and decides everything else as a player would. It follows the
// live mission (the enemy kind to hunt, the building to build, the stat to raise, the brothel and
// the marketplace to use), spends what the mission does not need by a simple priority (buildings
// with barrels, ship stats and the brothel with gold, academy buffs with black marks), sails to
// the building's zone and presses the window's buttons through the interface, and sails on once
// the island's missions are done. It keeps one row of figures per island and, when asked, a
// timeline of the economy for the balance plots.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "game/buildings/CellType.h"
#include "game/core/BuffType.h"
#include "game/core/BuildingType.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace game {
class MapPopupContent;
}  // namespace game

namespace app {

class Bot;

/// The figures of one island's play.
struct IslandFigures {
  int island = 0;
  float activeSeconds = 0.0f;
  int kills = 0;
  int deaths = 0;
  long long goldEarned = 0;
  long long goldSpent = 0;
  int missionsDone = 0;
  int missionsTotal = 0;
  int shipLevel = 0;
  /// The longest stretch of play without a purchase (building, ship stat, brothel, buff).
  float longestWait = 0.0f;
  std::string buildings;  // "shipyard 1, lighthouse 3, ..."
  bool finished = false;
};

class Captain {
 public:
  /// What the captain is on its way to do.
  enum class Job {
    None,
    Build,
    ShipStat,
    BrothelIncome,
    BrothelCapacity,
    BrothelCollect,
    Exchange,
    Academy
  };
  struct Errand {
    Job job = Job::None;
    game::BuildingType where = game::BuildingType::None;
    game::CellType stat = game::CellType::None;
    game::BuffType buff = game::BuffType::None;
  };

  /// Plays to the end of island `untilIsland` - 1 (7: islands 0-6, the whole game).
  Captain(engine::Runtime& runtime, Bot& bot, int untilIsland,
          std::function<void(const std::string&)> report);
  ~Captain();
  Captain(const Captain&) = delete;
  Captain& operator=(const Captain&) = delete;

  /// Writes a CSV row every `everySeconds` of play (header first).
  void WriteTimeline(std::ostream* out, float everySeconds = 5.0f);

  /// One decision after a frame; also runs the bot's step.
  void AfterFrame();
  /// True once the last island asked for is finished.
  bool Finished() const { return finished_; }
  /// One entry per island played (the last one unfinished when the frames ran out).
  const std::vector<IslandFigures>& Islands() const { return islands_; }
  /// Brings the figures of the island being played up to now (before printing them).
  void FillFigures();
  /// The errand chosen last, for tests.
  const Errand& CurrentErrand() const { return errand_; }
  /// One island's figures in one line.
  static std::string Line(const IslandFigures& figures);

  /// Gives up an errand whose window did not open in this many seconds.
  static constexpr float kErrandSeconds = 90.0f;
  /// Seconds of play between two looks for the next errand.
  static constexpr float kChoiceSeconds = 0.5f;

 private:
  void BeginIsland();
  void EndIsland();
  void SailOn();
  Errand ChooseErrand();
  std::optional<Errand> MissionErrand(bool& reserveBarrels, int& keepGold);
  std::optional<Errand> SpareErrand(bool reserveBarrels, int keepGold);
  bool RunErrand();
  bool Act();
  void NotePurchase();
  void WriteRow();
  std::string BuildingsLine() const;
  float Now() const;

  engine::Runtime& runtime_;
  Bot& bot_;
  int untilIsland_;
  std::function<void(const std::string&)> report_;
  std::vector<IslandFigures> islands_;
  // Reused between frames while sailing, so the map lookup does not allocate.
  std::vector<game::MapPopupContent*> pages_;
  bool onIsland_ = false;
  bool sailing_ = false;
  bool finished_ = false;
  int island_ = -1;
  float islandStart_ = 0.0f;
  int killsAtStart_ = 0;
  int deathsAtStart_ = 0;
  float lastPurchase_ = 0.0f;
  Errand errand_;
  float errandSince_ = 0.0f;
  float inZoneSince_ = -1.0f;
  float blockedUntil_ = 0.0f;
  float nextChoice_ = 0.0f;
  bool bought_ = false;
  std::ostream* timeline_ = nullptr;
  float timelineEvery_ = 5.0f;
  float nextRow_ = 0.0f;
  engine::Subscription earned_;
  engine::Subscription spent_;
  engine::Subscription built_;
};

}  // namespace app
