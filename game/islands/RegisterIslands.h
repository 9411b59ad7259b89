#pragma once
// Islands: registers the subsystem's component types under their content names.

namespace game {

/// Makes the islands components creatable from content files (safe to call again).
void RegisterIslandsComponents();

}  // namespace game
