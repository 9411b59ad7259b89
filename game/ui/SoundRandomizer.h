#pragma once
// A sound that varies a little each time: one clip from a list, at a pitch drawn around 1. Used
// by the currency counters and by buttons; silent while the player has switched sounds off.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class SoundRandomizer : public engine::Component {
 public:
  /// Clip names to pick from (asset names); an empty list plays nothing.
  std::vector<std::string> clips;
  /// The pitch is drawn from 1 - PinchModifier to 1 + PinchModifier.
  float PinchModifier = 0.1f;
  /// Plays once when the object starts.
  bool PlayAtStart = false;
  /// Volume of the played clip, 0..1.
  float volume = 1.0f;

  /// When sounds are on: plays one clip picked at random, at a random pitch, through the
  /// AudioSource on this object (or as a one-shot when there is none).
  void PlaySound();

  void Fields(engine::FieldVisitor& v) override;
  /// Reusable as it is: its state is its fields.
  void ResetForReuse() {}
  void Start() override;
};

}  // namespace game
