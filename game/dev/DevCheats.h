#pragma once
// Developer cheats: what the developer menu changes in the game, kept apart from its drawing so
// the tests and tools reach the same steps. Each cheat writes the store the way the game itself
// does and brings the live scene up to date through the game's own steps, so missions, counters
// and the ship hear of it as they would of a purchase.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Runtime.h"
#include "game/buildings/CellType.h"
#include "game/core/BuildingType.h"

namespace game {

class BuildingBase;

/// What the local advert kit answers from now on.
enum class AdvertOutcome { Watched, Skipped, Unavailable };

/// How a building level was applied.
enum class LevelChange {
  None,      // no such building here, or the level is already the one asked for
  Upgraded,  // raised through the building's own upgrade steps (as if bought)
  Reloaded,  // stored lower and the island reloaded, so every part starts from the store
};

/// What a timer skip did: how many timers ran out early, by kind.
struct SkippedTimers {
  int chests = 0;
  int enemies = 0;  // bosses included
  int brothels = 0;
  int rumOffers = 0;
  int coinChests = 0;
  int gifts = 0;
  int Total() const { return chests + enemies + brothels + rumOffers + coinChests + gifts; }
};

class DevCheats {
 public:
  /// The five ship stats, in the shipyard popup's order.
  static constexpr std::array<CellType, 5> kShipStats = {
      CellType::Health, CellType::Damage, CellType::Guns, CellType::Speed, CellType::Hold};
  /// The five kinds of building.
  static constexpr std::array<BuildingType, 5> kBuildings = {
      BuildingType::Shipyard, BuildingType::Lighthouse, BuildingType::Marketplace,
      BuildingType::Brothel, BuildingType::Academy};

  explicit DevCheats(engine::Runtime& runtime) : runtime_(runtime) {}

  // --- ship ---
  /// The stored level of a stat (0 is the first row).
  static int ShipStatLevel(CellType stat);
  /// The last level of a stat in the ship table this island uses.
  int ShipStatMaxLevel(CellType stat) const;
  /// Stores `level` (clamped to the table) with the experience and upgrade count the bought
  /// rows would have given, then applies the stats to the ship and tells the ship-upgrade
  /// listeners. Returns the level stored.
  int SetShipStatLevel(CellType stat, int level);

  // --- buildings ---
  /// The building of that kind on this island, or nullptr.
  BuildingBase* Building(BuildingType type) const;
  /// The stored level of that kind.
  static int BuildingLevel(BuildingType type);
  /// Its last level; -1 when the island has no such building.
  int BuildingMaxLevel(BuildingType type) const;
  /// Sets the building's level (clamped to 0..last). Raising runs the building's upgrade steps
  /// once per level without payment; lowering stores the level and reloads the island.
  LevelChange SetBuildingLevel(BuildingType type, int level);

  // --- missions ---
  /// The live mission's condition as "progress/target", or empty when there is none.
  std::string LiveMissionText() const;
  /// Brings the live mission's condition to its target, so it counts as done; the player then
  /// takes the reward from the missions panel as usual. False when there is no unfinished one.
  bool CompleteLiveMission();

  // --- timers ---
  /// Runs every waiting timer out at once: chests and enemies (bosses too) respawn, the
  /// brothel fills to its capacity, the free rum stock refills, the shipyard's coin chest
  /// cooldown ends and the gift offer shows. The stored moments are cleared too, so a reload
  /// does not bring the waits back.
  SkippedTimers SkipAllTimers();

  // --- islands ---
  /// Islands in the order table.
  int IslandCount() const;
  /// The island's tag at island number `islandNumber` ("bone_island"), empty past the table.
  std::string IslandTag(int islandNumber) const;
  /// Moves the player to island number `islandNumber` (clamped) as a voyage would: the island
  /// number stored, the island economy reset (buildings, ship, island currencies, start bonus)
  /// and the island's missions from the first one, then its scene loads. False without the
  /// scene flow or while a voyage is under way.
  bool JumpToIsland(int islandNumber);

  // --- adverts ---
  /// The outcome the local advert kit gives, or none when the game runs another kit.
  static std::optional<AdvertOutcome> CurrentAdvertOutcome();
  /// Sets it; false when the game runs another kit.
  static bool SetAdvertOutcome(AdvertOutcome outcome);
  static std::string_view OutcomeName(AdvertOutcome outcome);

 private:
  engine::Runtime& runtime_;
};

}  // namespace game
