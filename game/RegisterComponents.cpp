#include "game/RegisterComponents.h"

#include "engine/content/RegisterEngineComponents.h"
#include "game/core/RegisterCore.h"
#include "game/enemies/RegisterEnemies.h"
#include "game/islands/RegisterIslands.h"
#include "game/ship/RegisterShip.h"
#include "game/ui/RegisterUi.h"

namespace game {

void RegisterComponents() {
  engine::RegisterEngineComponents();
  // Each subsystem adds its component types here as it arrives.
  RegisterCoreComponents();
  RegisterShipComponents();
  RegisterIslandsComponents();
  RegisterHudComponents();
  RegisterEnemiesComponents();
  RegisterUiComponents();
}

}  // namespace game
