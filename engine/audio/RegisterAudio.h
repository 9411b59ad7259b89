#pragma once
// Makes the audio components creatable from content files ("AudioSource").

namespace engine {

/// Registers AudioSource with the component registry; calling again is harmless.
void RegisterAudioComponents();

}  // namespace engine
