#pragma once
// Makes the animation components creatable from content files.

namespace engine {

/// Registers "Animator"; calling it again is harmless.
void RegisterAnimComponents();

}  // namespace engine
