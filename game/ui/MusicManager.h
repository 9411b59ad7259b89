#pragma once
// The music player: an object whose looping AudioSource plays while it is shown. It hides itself
// on creation when the player has switched music off; the settings popup shows and hides it.

#include "engine/scene/Component.h"

namespace game {

class MusicManager : public engine::Component {
 public:
  /// Shows the player only while music is on (showing it starts the music).
  void Awake() override;

  /// The music player of the current scene (hidden ones included), or nullptr.
  static MusicManager* Find();
};

}  // namespace game
