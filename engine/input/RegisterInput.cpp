/*
 * Ties the type name used in content to the Joystick class.
 */
#include "engine/input/RegisterInput.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/input/Joystick.h"

namespace engine {

void RegisterInputComponents() {
  ComponentRegistry::Global().Register<Joystick>("Joystick");
}

}  // namespace engine
