#pragma once

namespace game {

/// Registers the crew subsystem's component types under their content names.
void RegisterCrewComponents();

}  // namespace game
