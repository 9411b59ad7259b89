/*
 * Ties the content name "Animator" to its component class in the global registry.
 */
#include "engine/anim/RegisterAnim.h"

#include "engine/anim/Animator.h"
#include "engine/content/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents() {
  ComponentRegistry::Global().Register<Animator>("Animator");
}

}  // namespace engine
