#pragma once
// The record the AudioSystem keeps of what was asked of it, for tests and the simulator.

#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace engine {

/// Which audio request a record entry stands for.
enum class AudioCallKind {
  PlayMusic = 0,
  StopMusic = 1,
  OneShot = 2,
  Play = 3,     ///< an AudioSource started
  Pause = 4,    ///< an AudioSource paused
  UnPause = 5,  ///< an AudioSource resumed
  Stop = 6,     ///< an AudioSource stopped (also when it was disabled while playing)
  PauseAll = 7,
  ResumeAll = 8,
  MuteMusic = 9,
  UnmuteMusic = 10,
  MuteSounds = 11,
  UnmuteSounds = 12,
};

template <>
struct EnumTraits<AudioCallKind> {
  static constexpr EnumName kNames[] = {
      {0, "PlayMusic"},    {1, "StopMusic"}, {2, "OneShot"},      {3, "Play"},
      {4, "Pause"},        {5, "UnPause"},   {6, "Stop"},         {7, "PauseAll"},
      {8, "ResumeAll"},    {9, "MuteMusic"}, {10, "UnmuteMusic"}, {11, "MuteSounds"},
      {12, "UnmuteSounds"}};
};

/// One entry: what, which clip (empty for global calls), in which frame, at what volume
/// (the volume heard: 0 while the channel is muted).
struct AudioCall {
  AudioCallKind kind = AudioCallKind::OneShot;
  /// The clip's name, held by the AudioSystem (valid while it lives): a name is stored once
  /// however often it is played, so the record does not allocate per call.
  std::string_view clip;
  int64_t frame = 0;
  float volume = 0.0f;
};

}  // namespace engine
