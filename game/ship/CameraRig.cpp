/*
 * Holds two lists of virtual cameras and passes each list its own framing distance through one
 * shared helper.
 */
#include "game/ship/CameraRig.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace game {

void CameraRig::Fields(engine::FieldVisitor& v) {
  v.Field("BaseCamera", BaseCamera);
  v.Field("MoveCamera", MoveCamera);
}

void CameraRig::Awake() {
  SetInstance();
  if (transform().Parent()) transform().SetParent(nullptr, true);
}

void CameraRig::SetupZoom(float ZoomBase, float ZoomMove) {
  for (const engine::Ref<engine::VirtualCamera>& cam : BaseCamera)
    SetFramingZoom(cam.Get(), ZoomBase);
  for (const engine::Ref<engine::VirtualCamera>& cam : MoveCamera)
    SetFramingZoom(cam.Get(), ZoomMove);
}

void CameraRig::SetFramingZoom(engine::VirtualCamera* cam, float zoom) {
  // The null test comes first, so an empty entry in either list is skipped instead of being
  // dereferenced.
  if (cam && cam->IsFraming()) cam->SetCameraDistance(zoom);
}

}  // namespace game
