#pragma once
// Values read back from the preferences store are outside input: a damaged or edited store can
// hold anything. These keep them to the range the game can compute with, so later arithmetic
// (a level plus one, a balance shown, a bonus added) can neither overflow nor turn negative.

#include <string_view>

namespace game {

/// The stored int kept to [min, max]; a value outside reads as the nearest end, with a warning
/// naming the key (once per key and run, since these are read every frame).
int ClampStoredInt(std::string_view key, int value, int min, int max);

/// The stored float kept to [min, max]; NaN reads as `fallback`; warned like ClampStoredInt.
float ClampStoredFloat(std::string_view key, float value, float min, float max, float fallback);

}  // namespace game
