#pragma once
// The two audio channels, each with its own mute switch.

#include "engine/core/EnumNames.h"

namespace engine {

/// Which mute switch applies to a sound.
enum class AudioChannel {
  Sounds = 0,
  Music = 1,
};

template <>
struct EnumTraits<AudioChannel> {
  static constexpr EnumName kNames[] = {{0, "Sounds"}, {1, "Music"}};
};

}  // namespace engine
