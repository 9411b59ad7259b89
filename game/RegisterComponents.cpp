#include "game/RegisterComponents.h"

namespace game {

void RegisterComponents() {
  // Each subsystem adds its component types here as it arrives.
}

}  // namespace game
