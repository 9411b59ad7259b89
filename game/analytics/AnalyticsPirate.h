#pragma once
// One pirate as analytics reports it: the crew screens and the roster hand these to
// AnalyticsCrew. Levels and rarities are stored from 0 and reported + 1.

#include <string>

namespace game {

struct AnalyticsPirate {
  /// The character id.
  std::string id;
  /// The profession's number (Captain 0, Navigator 1, Cannoneer 2, Carpenter 3, Quartermaster 4).
  int profession = 0;
  /// Level from 0.
  int level = 0;
  /// Rarity from 0.
  int rarity = 0;
};

}  // namespace game
