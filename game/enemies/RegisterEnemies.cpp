/*
 * Ties the name of each enemy component to its C++ type in the global component registry. It is
 * one flat list of independent calls, run through a single function.
 */
#include "game/enemies/RegisterEnemies.h"

#include "engine/content/ComponentRegistry.h"
#include "game/enemies/AlarmObj.h"
#include "game/enemies/Boss.h"
#include "game/enemies/CombatLinks.h"
#include "game/enemies/DamageSelfDestroy.h"
#include "game/enemies/DetectedSharkCollider.h"
#include "game/enemies/EnemyPlaceholder.h"
#include "game/enemies/FastWarship.h"
#include "game/enemies/Fastship.h"
#include "game/enemies/FleeingWarship.h"
#include "game/enemies/Godzilla.h"
#include "game/enemies/Hydra.h"
#include "game/enemies/HydraUlt.h"
#include "game/enemies/Kraken.h"
#include "game/enemies/LaserDamageObject.h"
#include "game/enemies/LaserEffect.h"
#include "game/enemies/MobileWarship.h"
#include "game/enemies/Movement.h"
#include "game/enemies/ProjectileEnemy.h"
#include "game/enemies/ProjectileEnemyStraight.h"
#include "game/enemies/ProjectileHydra.h"
#include "game/enemies/RewardSkipTimePanel.h"
#include "game/enemies/Shark.h"
#include "game/enemies/Ship.h"
#include "game/enemies/Tentacle.h"
#include "game/enemies/TypeEnemies.h"
#include "game/enemies/Warship.h"
#include "game/ship/RewardRessurectPanel.h"

namespace game {

// This has to run before anything looks one of these names up in the registry. A new component
// needs both its header above and a line here.
void RegisterEnemiesComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  // The base class is registered in its own right, next to the kinds built on it.
  registry.Register<Enemies>("Enemies");
  registry.Register<TypeEnemies>("TypeEnemies");
  registry.Register<EnemyPlaceholder>("EnemyPlaceholder");
  registry.Register<RewardSkipTimePanel>("RewardSkipTimePanel");
  registry.Register<Movement>("Movement");
  registry.Register<Warship>("Warship");
  registry.Register<Boss>("Boss");
  registry.Register<FastWarship>("FastWarship");
  registry.Register<Fastship>("Fastship");
  // The name is a plain string that the compiler does not check against the type. Renaming a class
  // therefore leaves its content name as it was, and changing the string breaks content that still
  // uses the old one.
  registry.Register<MobileWarship>("MobileWarship");
  registry.Register<FleeingWarship>("FleeingWarship");
  registry.Register<Ship>("Ship");
  registry.Register<Shark>("Shark");
  registry.Register<DetectedSharkCollider>("DetectedSharkCollider");
  // Each projectile class needs its own entry: registering the base does not cover the straight or
  // the hydra shot.
  registry.Register<ProjectileEnemy>("ProjectileEnemy");
  registry.Register<ProjectileEnemyStraight>("ProjectileEnemyStraight");
  registry.Register<Kraken>("Kraken");
  registry.Register<Tentacle>("Tentacle");
  registry.Register<Hydra>("Hydra");
  registry.Register<HydraUlt>("HydraUlt");
  registry.Register<ProjectileHydra>("ProjectileHydra");
  registry.Register<Godzilla>("Godzilla");
  registry.Register<LaserEffect>("LaserEffect");
  registry.Register<LaserDamageObject>("LaserDamageObject");
  registry.Register<DamageSelfDestroy>("DamageSelfDestroy");
  registry.Register<AlarmObj>("AlarmObj");
  registry.Register<CombatLinks>("CombatLinks");
  // This panel comes from the ship folder, unlike the others. Keep the spelling, since the string
  // has to match the content letter for letter.
  registry.Register<RewardRessurectPanel>("RewardRessurectPanel");
}

}  // namespace game
