/*
 * Binds each name string to its collider class in the one global registry; content refers to the
 * classes by these exact strings.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsComponents() {
  ComponentRegistry::Global().Register<SphereCollider>("SphereCollider");
  ComponentRegistry::Global().Register<BoxCollider>("BoxCollider");
}

}  // namespace engine
