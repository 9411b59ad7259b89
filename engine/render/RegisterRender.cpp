/*
 * Ties the drawable component types to the names content files use for them, in the one global
 * registry.
 */
#include "engine/render/RegisterRender.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/SeaSurface.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {

void RegisterRenderComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  registry.Register<ShapeRenderer>("ShapeRenderer");
  registry.Register<SeaSurface>("SeaSurface");
}

}  // namespace engine
