/*
 * Makes AudioSource creatable by name through the global component registry.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents() {
  ComponentRegistry::Global().Register<AudioSource>("AudioSource");
}

}  // namespace engine
