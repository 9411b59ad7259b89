/*
 * Finds the camera and tests visibility for world labels, preferring the values held by GameData.
 */
#include "game/ui/WorldView.h"

#include "engine/camera/Camera.h"
#include "engine/math/Frustum.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"

namespace game {

GameData* WorldView::Data(engine::Scene& scene) {
  // The scene is searched only while the stored reference resolves to nothing.
  if (GameData* live = data_.Get()) return live;
  data_ = scene.FindObjectOfType<GameData>(true);
  return data_.Get();
}

engine::Camera* WorldView::MainCamera(engine::Scene& scene) {
  if (GameData* data = Data(scene)) {
    if (engine::Camera* cam = data->cam.Get()) return cam;
  }
  return engine::Camera::MainIn(scene);
}

bool WorldView::IsVisible(engine::Scene& scene, const engine::Bounds& box) {
  GameData* data = Data(scene);
  // Any count other than six means there is no complete view volume, so the planes are taken from
  // the camera instead.
  if (data && data->frustumPlanes.size() == 6)
    return engine::TestPlanesAABB(std::span<const engine::Plane>(data->frustumPlanes), box);
  engine::Camera* camera = MainCamera(scene);
  if (!camera) return false;
  scratch_ = camera->FrustumPlanes();
  return engine::TestPlanesAABB(scratch_, box);
}

}  // namespace game
