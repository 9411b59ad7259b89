/*
 * Fills the global component registry with the ship's component types, each under a text name. Run
 * it before loading content that uses these names. MovementJoystick is not among them because it
 * is a plain member object of other classes, not a component.
 */
#include "game/ship/RegisterShip.h"

#include "engine/content/ComponentRegistry.h"
#include "game/ship/BaseCharacterCollider.h"
#include "game/ship/BoardDetectoin.h"
#include "game/ship/CameraRig.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterPlaceholderCollider.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"
#include "game/ship/FarmingVolume.h"
#include "game/ship/FlagContoller.h"
#include "game/ship/LookTargetControl.h"
#include "game/ship/ShipColorScheme.h"
#include "game/ship/ShipGrade.h"
#include "game/ship/ShipVisualConfigurator.h"
#include "game/ship/projectile.h"

namespace game {

void RegisterShipComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  // Each string is the key for its type and repeats the class name letter for letter, as in
  // "BoardDetectoin" and "FlagContoller". Renaming a class does not change its key; changing a key
  // means changing the content that uses it.
  registry.Register<CharacterMovement>("CharacterMovement");
  registry.Register<Farming>("Farming");
  registry.Register<FarmingVolume>("FarmingVolume");
  registry.Register<BaseCharacterCollider>("BaseCharacterCollider");
  registry.Register<CharacterPlaceholderCollider>("CharacterPlaceholderCollider");
  registry.Register<CharacterShooting>("CharacterShooting");
  registry.Register<CharacterHealth>("CharacterHealth");
  registry.Register<BoardDetectoin>("BoardDetectoin");
  registry.Register<projectile>("projectile");
  registry.Register<ShipGrade>("ShipGrade");
  registry.Register<CameraRig>("CameraRig");
  registry.Register<LookTargetControl>("LookTargetControl");
  registry.Register<ShipColorScheme>("ShipColorScheme");
  registry.Register<ShipVisualConfigurator>("ShipVisualConfigurator");
  registry.Register<FlagContoller>("FlagContoller");
}

}  // namespace game
