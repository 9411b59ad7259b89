/*
 * Binds the content name "ParticleEffect" to its class in the global component registry.
 */
#include "engine/fx/RegisterFx.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/fx/ParticleEffect.h"

namespace engine {

void RegisterFxComponents() {
  ComponentRegistry::Global().Register<ParticleEffect>("ParticleEffect");
}

}  // namespace engine
