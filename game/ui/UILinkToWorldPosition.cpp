#include "game/ui/UILinkToWorldPosition.h"

#include "engine/camera/Camera.h"
#include "engine/math/Bounds.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FogOfWar.h"

namespace game {

void UILinkToWorldPosition::Fields(engine::FieldVisitor& v) {
  v.Field("WorldPoint", WorldPoint);
  v.Field("worldPointOffset", worldPointOffset);
  v.Field("additionalIslandDistance", additionalIslandDistance);
}

void UILinkToWorldPosition::ResetForReuse() {
  IsInsideOfScreen = false;
  canvas_ = nullptr;
  rect_ = nullptr;
  view_ = WorldView{};
}

engine::Canvas& UILinkToWorldPosition::PinBeneathInterface(engine::GameObject& object) {
  engine::Canvas* own = object.GetComponent<engine::Canvas>();
  if (!own) own = &object.AddComponent<engine::Canvas>();
  own->overrideSorting = true;
  own->sortingOrder = kWorldPinnedSortingOrder;
  return *own;
}

void UILinkToWorldPosition::Awake() {
  // A nested canvas of its own, so switching the element off costs one flag and hides all of it
  // (labels, images and buttons below); sorted on its own beneath the interface.
  canvas_ = &PinBeneathInterface(gameObject());
  rect_ = GetComponent<engine::RectTransform>();
}

engine::Canvas* UILinkToWorldPosition::OwnCanvas() const {
  return canvas_.Get();
}

void UILinkToWorldPosition::SetWorldPoint(engine::GameObject* point) {
  WorldPoint = point;
  Refresh();
}

void UILinkToWorldPosition::SetShown(bool shown) {
  if (engine::Canvas* own = canvas_.Get(); own && own->IsEnabled() != shown) own->SetEnabled(shown);
}

void UILinkToWorldPosition::LateUpdate() {
  Refresh();
}

void UILinkToWorldPosition::Refresh() {
  engine::GameObject* point = WorldPoint.Get();
  if (!point) {
    IsInsideOfScreen = false;
    SetShown(false);
    return;
  }
  const engine::Vector3 anchor = point->transform().Position();
  const engine::Vector3 at = anchor + worldPointOffset;
  const engine::Bounds box =
      engine::Bounds::FromCenterSize(at, engine::Vector3{kBoxSize, kBoxSize, kBoxSize});
  engine::Camera* camera = view_.MainCamera(scene());
  if (!camera || !view_.IsVisible(scene(), box)) {
    IsInsideOfScreen = false;
    SetShown(false);
    return;
  }
  const engine::Vector3 screen = camera->WorldToScreenPoint(at);
  if (engine::RectTransform* rect = rect_.Get()) rect->SetScreenPosition({screen.x, screen.y});
  IsInsideOfScreen = true;
  // The fog looks at the followed point itself, not at the offset one.
  SetShown(!FogOfWar::IsInFog(anchor, additionalIslandDistance, FogOfWar::RangeForClip(scene())));
}

}  // namespace game
