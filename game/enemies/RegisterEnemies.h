#pragma once

namespace game {

/// Registers the enemy core, the spawn points, the enemy kinds, the revive panel and their
/// helpers under their content names.
void RegisterEnemiesComponents();

}  // namespace game
