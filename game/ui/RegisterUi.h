#pragma once

namespace game {

/// Registers the presentation shell's component types under their content names.
void RegisterUiComponents();

}  // namespace game

namespace game {

/// Registers the heads-up display's component types (top panel, counters, popups, the small
/// interface helpers) under their content names.
void RegisterHudComponents();

}  // namespace game
