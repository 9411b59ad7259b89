#pragma once
// Makes the drawable components creatable from content files ("ShapeRenderer", "SeaSurface").

namespace engine {

/// Registers ShapeRenderer and SeaSurface with the component registry; calling again is
/// harmless.
void RegisterRenderComponents();

}  // namespace engine
