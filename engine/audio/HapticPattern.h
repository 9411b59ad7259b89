#pragma once
// Vibration pulses the device can play. The numbers are fixed: game code and content pass them.

#include "engine/core/EnumNames.h"

namespace engine {

/// A haptic pulse; LightImpact = 4 and MediumImpact = 5 are the ones the game uses.
enum class HapticPattern {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
};

template <>
struct EnumTraits<HapticPattern> {
  static constexpr EnumName kNames[] = {{0, "Selection"},  {1, "Success"},     {2, "Warning"},
                                        {3, "Failure"},    {4, "LightImpact"}, {5, "MediumImpact"},
                                        {6, "HeavyImpact"}};
};

}  // namespace engine
