#pragma once

namespace game {

/// Registers the offers subsystem's component types under their content names.
void RegisterOffersComponents();

}  // namespace game
