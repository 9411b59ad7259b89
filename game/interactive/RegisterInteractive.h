#pragma once

namespace game {

/// Registers the interactive subsystem's component types under their content names.
void RegisterInteractiveComponents();

}  // namespace game
