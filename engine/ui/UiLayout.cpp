/*
 * Works out where a node's rect lies on screen. SpaceOf finds the topmost canvas at or above a
 * node; SpaceBelow then recurses up to it and applies ChildSpace on the way back down, so a
 * child's space is built from its parent's. A child's rect stays in its parent's coordinates and
 * does not start again at 0.
 */
#include "engine/ui/UiLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 UiSpace::FromScreen(Vector2 p) const {
  return {scale.x != 0.0f ? (p.x - offset.x) / scale.x : 0.0f,
          scale.y != 0.0f ? (p.y - offset.y) / scale.y : 0.0f};
}

namespace ui_layout {

UiSpace ScreenSpace(Vector2 screenSize) {
  UiSpace space;
  space.local = {0.0f, 0.0f, screenSize.x, screenSize.y};
  return space;
}

UiSpace RootCanvasSpace(const Canvas& canvas, Vector2 screenSize) {
  const float s = canvas.ComputeScaleFactor(screenSize);
  UiSpace space;
  space.local = {0.0f, 0.0f, screenSize.x / s, screenSize.y / s};
  space.scale = {s, s};
  return space;
}

UiSpace ChildSpace(const UiSpace& parent, const Transform& child) {
  const Rect& p = parent.local;
  UiSpace space;
  Vector2 pivotPoint;
  if (const auto* rt = child.gameObject().GetComponent<RectTransform>()) {
    const Vector2 lo{p.x + p.width * rt->anchorMin.x, p.y + p.height * rt->anchorMin.y};
    const Vector2 hi{p.x + p.width * rt->anchorMax.x, p.y + p.height * rt->anchorMax.y};
    // Example along x: in a parent from 0 to 200 with anchors 0 and 1, sizeDelta -20, pivot 0.5
    // and anchoredPosition 0, the size is 180, the pivot lies at 100 and the rect starts at 10.
    const Vector2 size = hi - lo + rt->sizeDelta;
    pivotPoint = Vector2{Mathf::LerpUnclamped(lo.x, hi.x, rt->pivot.x),
                         Mathf::LerpUnclamped(lo.y, hi.y, rt->pivot.y)} +
                 rt->anchoredPosition;
    space.local = {pivotPoint.x - size.x * rt->pivot.x, pivotPoint.y - size.y * rt->pivot.y, size.x,
                   size.y};
  } else {
    space.local = p;
    pivotPoint = p.Center();
  }
  // Scaling about the pivot: screen = parent(pivot + k * (q - pivot)).
  const Vector2 k{child.LocalScale().x, child.LocalScale().y};
  space.scale = Vector2::Scale(parent.scale, k);
  // The offset holds the pivot still: with parent scale 1 and offset 0, pivot 100 and k 2 it is
  // -100, so local 100 still maps to -100 + 2 * 100 = 100.
  space.offset =
      parent.offset + Vector2::Scale(parent.scale, pivotPoint - Vector2::Scale(k, pivotPoint));
  return space;
}

const Canvas* RootCanvasAt(const Transform& node) {
  const Canvas* canvas = node.gameObject().GetComponent<Canvas>();
  return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}

namespace {

// `root` is the topmost canvas of the chain (nullptr when there is none).
UiSpace SpaceBelow(const Transform& node, const Transform* root, Vector2 screenSize) {
  if (&node == root) return RootCanvasSpace(*node.gameObject().GetComponent<Canvas>(), screenSize);
  const Transform* parent = node.Parent();
  return ChildSpace(parent ? SpaceBelow(*parent, root, screenSize) : ScreenSpace(screenSize), node);
}

}  // namespace

UiSpace SpaceOf(const Transform& node, Vector2 screenSize) {
  const Transform* root = nullptr;
  // The loop does not stop at the first canvas, so the highest one wins.
  for (const Transform* t = &node; t; t = t->Parent())
    if (t->gameObject().GetComponent<Canvas>()) root = t;
  return SpaceBelow(node, root, screenSize);
}

}  // namespace ui_layout

}  // namespace engine
