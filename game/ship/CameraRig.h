#pragma once
// Player ship: the scene's camera rig (a scene singleton). It holds the virtual cameras used
// while the ship idles and while it is steered; each ship model sets their framing distances.
// On creation the rig leaves the ship it came with, so the focus it carries trails the ship
// instead of being moved rigidly with it.

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/SingletonComponent.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class CameraRig : public SingletonComponent<CameraRig> {
 public:
  /// Cameras used while the ship idles.
  std::vector<engine::Ref<engine::VirtualCamera>> BaseCamera;
  /// Cameras used while the ship is steered.
  std::vector<engine::Ref<engine::VirtualCamera>> MoveCamera;

  /// Every BaseCamera gets ZoomBase and every MoveCamera ZoomMove as its framing distance.
  void SetupZoom(float ZoomBase, float ZoomMove);
  /// Sets the follow distance of a camera that frames its target; other kinds are left alone.
  static void SetFramingZoom(engine::VirtualCamera* cam, float zoom);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace game
