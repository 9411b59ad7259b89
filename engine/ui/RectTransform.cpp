/*
 * Converts between anchors, canvas units and screen pixels. ComputeRect and ScreenPosition ask
 * ui_layout for the element's space on each call and keep no result here. SetScreenPosition runs
 * the layout backwards to find the anchoredPosition that puts the pivot on a given pixel.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

Vector2 ScreenSizeOf(const Component& c) {
  return c.runtime().Service<UiSystem>().ScreenSize();
}

}  // namespace

Rect RectTransform::ComputeRect() const {
  return ui_layout::SpaceOf(transform(), ScreenSizeOf(*this)).ScreenRect();
}

Vector2 RectTransform::ScreenPosition() const {
  const UiSpace space = ui_layout::SpaceOf(transform(), ScreenSizeOf(*this));
  const Rect& r = space.local;
  return space.ToScreen({r.x + r.width * pivot.x, r.y + r.height * pivot.y});
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
  const Vector2 screen = ScreenSizeOf(*this);
  const Transform* parent = transform().Parent();
  // A root canvas is always the screen; there is nothing to move.
  if (ui_layout::RootCanvasAt(transform())) return;
  const UiSpace parentSpace =
      parent ? ui_layout::SpaceOf(*parent, screen) : ui_layout::ScreenSpace(screen);
  // With a zero scale no anchoredPosition could bring the pivot to the point, so the old one
  // stays.
  if (parentSpace.scale.x == 0.0f || parentSpace.scale.y == 0.0f) return;
  const Rect& p = parentSpace.local;
  const Vector2 anchorLo{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
  const Vector2 anchorHi{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
  // Where the pivot lies at zero anchoredPosition: a parent from 0 to 800 with anchors 0.25 and
  // 0.75 and pivot 0.5 gives 400, so a target at 500 in parent units stores 100.
  const Vector2 reference{Mathf::LerpUnclamped(anchorLo.x, anchorHi.x, pivot.x),
                          Mathf::LerpUnclamped(anchorLo.y, anchorHi.y, pivot.y)};
  anchoredPosition = parentSpace.FromScreen(screenPoint) - reference;
}

void RectTransform::SetAnchoredRect(Vector2 anchor, Vector2 size, Vector2 position) {
  anchorMin = anchorMax = pivot = anchor;
  sizeDelta = size;
  anchoredPosition = position;
}

void RectTransform::Stretch(Vector2 marginMin, Vector2 marginMax) {
  anchorMin = Vector2::Zero();
  anchorMax = Vector2::One();
  pivot = {0.5f, 0.5f};
  // Margins 10 left and 30 right make sizeDelta.x -40 and the centre shift -10: in a parent 100
  // wide the rect runs from 10 to 70.
  sizeDelta = -(marginMin + marginMax);
  anchoredPosition = (marginMin - marginMax) * 0.5f;
}

void RectTransform::Fields(FieldVisitor& v) {
  v.Field("anchorMin", anchorMin);
  v.Field("anchorMax", anchorMax);
  v.Field("pivot", pivot);
  v.Field("sizeDelta", sizeDelta);
  v.Field("anchoredPosition", anchoredPosition);
}

}  // namespace engine
