#include "engine/ui/FitInParent.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The largest scale about `pivot` that keeps [lo, hi] inside [roomLo, roomHi] on one axis.
float AxisFit(float lo, float hi, float pivot, float roomLo, float roomHi) {
  float scale = 1.0f;
  if (pivot > lo) scale = std::min(scale, (pivot - roomLo) / (pivot - lo));
  if (hi > pivot) scale = std::min(scale, (roomHi - pivot) / (hi - pivot));
  return scale;
}

}  // namespace

float FitInParent::FitScale(const Rect& rect, Vector2 pivot, const Rect& room, float margin) {
  const float scale = std::min(
      AxisFit(rect.x, rect.x + rect.width, pivot.x, room.x + margin, room.x + room.width - margin),
      AxisFit(rect.y, rect.y + rect.height, pivot.y, room.y + margin,
              room.y + room.height - margin));
  return std::clamp(scale, 0.05f, 1.0f);
}

void FitInParent::Fields(FieldVisitor& v) {
  v.Field("margin", margin);
}

// Runs after the frame's tweens: an opening animation that scales the panel keeps playing and
// is only capped, and a later, larger screen lets the panel grow back to what it was given.
void FitInParent::LateUpdate() {
  const Transform* parent = transform().Parent();
  const auto* layout = GetComponent<RectTransform>();
  if (!parent || !layout) return;
  const Vector2 screen = runtime().Service<UiSystem>().ScreenSize();
  const UiSpace parentSpace = ui_layout::SpaceOf(*parent, screen);
  const Rect own = ui_layout::ChildSpace(parentSpace, transform()).local;
  const Vector2 pivot{own.x + own.width * layout->pivot.x, own.y + own.height * layout->pivot.y};
  const Vector3 current = transform().LocalScale();
  if (current.x != applied_) base_ = current.x;  // set by someone else since our last frame
  applied_ = std::min(base_, FitScale(own, pivot, parentSpace.local, margin));
  if (current.x != applied_ || current.y != applied_)
    transform().SetLocalScale({applied_, applied_, current.z});
}

}  // namespace engine
