#pragma once

namespace game {

/// Registers the loot subsystem's component types under their content names.
void RegisterLootComponents();

}  // namespace game
