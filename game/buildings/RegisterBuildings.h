#pragma once

namespace game {

/// Registers the buildings subsystem's component types under their content names.
void RegisterBuildingsComponents();

}  // namespace game
