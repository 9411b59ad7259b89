#pragma once
// Facts about the game build that the apps print.

namespace game {

/// Title shown in windows and logs.
inline constexpr const char* kGameTitle = "Seven Isles";

}  // namespace game
