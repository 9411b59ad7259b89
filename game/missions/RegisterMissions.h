#pragma once

namespace game {

/// Registers the missions subsystem's component types under their content names.
void RegisterMissionsComponents();

}  // namespace game
