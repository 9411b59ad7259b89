#pragma once
// Makes the camera components creatable from content files ("Camera", "VirtualCamera").

namespace engine {

/// Registers Camera and VirtualCamera with the component registry; calling again is harmless.
void RegisterCameraComponents();

}  // namespace engine
