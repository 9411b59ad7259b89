#include "game/RegisterComponents.h"

#include "game/core/RegisterCore.h"
#include "game/ship/RegisterShip.h"

namespace game {

void RegisterComponents() {
  // Each subsystem adds its component types here as it arrives.
  RegisterCoreComponents();
  RegisterShipComponents();
}

}  // namespace game
