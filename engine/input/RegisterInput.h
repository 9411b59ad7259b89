#pragma once
// Makes the input components creatable from content files ("Joystick").

namespace engine {

/// Registers Joystick with the component registry; calling again is harmless.
void RegisterInputComponents();

}  // namespace engine
