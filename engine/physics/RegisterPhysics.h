#pragma once
// Makes the physics component types creatable from content files.

namespace engine {

/// Registers "SphereCollider" and "BoxCollider" with the global component registry; calling it
/// again is harmless.
void RegisterPhysicsComponents();

}  // namespace engine
