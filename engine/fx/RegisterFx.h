#pragma once
// Makes the effect components creatable from content files ("ParticleEffect").

namespace engine {

/// Registers ParticleEffect with the component registry; calling again is harmless.
void RegisterFxComponents();

}  // namespace engine
