/*
 * Adds the two camera component types to the process-wide registry; this must run before content
 * naming them is built.
 */
#include "engine/camera/RegisterCamera.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/ComponentRegistry.h"

namespace engine {

void RegisterCameraComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  registry.Register<Camera>("Camera");
  registry.Register<VirtualCamera>("VirtualCamera");
}

}  // namespace engine
