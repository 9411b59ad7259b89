/*
 * Registers the engine's component types first and then those of the game's subsystems, through
 * one function per subsystem. It must run before content naming these types is built, which is why
 * the content fuzz target calls it in its initialiser.
 */
#include "game/RegisterComponents.h"

#include "engine/content/RegisterEngineComponents.h"
#include "game/buildings/RegisterBuildings.h"
#include "game/core/RegisterCore.h"
#include "game/crew/RegisterCrew.h"
#include "game/enemies/RegisterEnemies.h"
#include "game/interactive/RegisterInteractive.h"
#include "game/islands/RegisterIslands.h"
#include "game/loot/RegisterLoot.h"
#include "game/missions/RegisterMissions.h"
#include "game/offers/RegisterOffers.h"
#include "game/ship/RegisterShip.h"
#include "game/ui/RegisterUi.h"

namespace game {

void RegisterComponents() {
  // No flag here guards against a second run, so repeated calls stay harmless only while each
  // function called below tolerates them.
  engine::RegisterEngineComponents();
  // Each subsystem adds its component types here as it arrives.
  RegisterCoreComponents();
  RegisterShipComponents();
  RegisterIslandsComponents();
  RegisterHudComponents();
  RegisterEnemiesComponents();
  RegisterUiComponents();
  RegisterLootComponents();
  RegisterBuildingsComponents();
  RegisterMissionsComponents();
  RegisterCrewComponents();
  RegisterOffersComponents();
  RegisterInteractiveComponents();
}

}  // namespace game
