/*
 * Moves a label to the screen position of a world object in LateUpdate, using the camera that
 * WorldView finds.
 */
#include "game/ui/UITimer.h"

#include "engine/camera/Camera.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UILinkToWorldPosition.h"

namespace game {

void UITimer::Fields(engine::FieldVisitor& v) {
  v.Field("WorldPoint", WorldPoint);
}

void UITimer::Awake() {
  UILinkToWorldPosition::PinBeneathInterface(gameObject());
}

void UITimer::LateUpdate() {
  engine::GameObject* point = WorldPoint.Get();
  engine::RectTransform* rect = GetComponent<engine::RectTransform>();
  engine::Camera* camera = view_.MainCamera(scene());
  // With any of the three missing the label keeps its last position.
  if (!point || !rect || !camera) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(point->transform().Position());
  // Depth is dropped, so the label's place depends on x and y alone.
  rect->SetScreenPosition({screen.x, screen.y});
}

}  // namespace game
