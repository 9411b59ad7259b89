#pragma once
// The hydra's two state machines: attacking or charging, and the charge's three stages.

namespace game {

enum class StateHydra {
  None = 0,
  Ult = 1,
};

enum class UltHydra {
  Start = 0,
  Move = 1,
  Finish = 2,
};

}  // namespace game
