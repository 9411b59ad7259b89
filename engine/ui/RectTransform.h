#pragma once
// The rectangle of an interface element, laid out in its parent's rectangle:
//   anchor rect  = parent rect at anchorMin .. anchorMax (fractions of the parent, 0..1)
//   size         = anchor rect size + sizeDelta
//   pivot point  = anchor rect at `pivot` + anchoredPosition
//   rect         = the size placed so that its own `pivot` fraction sits on the pivot point
// Sizes and positions are in canvas units; ComputeRect gives screen pixels (origin bottom-left,
// y up). The parent rect is the parent's RectTransform, the full parent for objects without
// one, and the whole screen for a root canvas. The object's transform scale scales the rect
// (and its children) about the pivot; rotation is not applied.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform : public Component {
 public:
  /// Lower-left anchor as a fraction of the parent rect.
  Vector2 anchorMin{0.5f, 0.5f};
  /// Upper-right anchor as a fraction of the parent rect.
  Vector2 anchorMax{0.5f, 0.5f};
  /// The point of this rect (fraction of its size) that anchoredPosition places.
  Vector2 pivot{0.5f, 0.5f};
  /// Size added to the anchor rect's size (the whole size when both anchors meet).
  Vector2 sizeDelta{100.0f, 100.0f};
  /// Offset of the pivot from the anchor reference point.
  Vector2 anchoredPosition;

  /// The rect in screen pixels, from the chain of parents up to the root canvas.
  Rect ComputeRect() const;
  /// Where the pivot lies on the screen, in pixels.
  Vector2 ScreenPosition() const;
  /// Moves the element (through anchoredPosition) so that its pivot lies on `screenPoint`;
  /// for widgets pinned to world points. Ignored while a parent's scale is zero.
  void SetScreenPosition(Vector2 screenPoint);
  /// Sets both anchors and the pivot at once and makes the rect `size` units large there.
  void SetAnchoredRect(Vector2 anchor, Vector2 size, Vector2 position = {});
  /// Makes the rect fill its parent with the given margins (left-bottom, right-top) in units.
  void Stretch(Vector2 marginMin = {}, Vector2 marginMax = {});

  /// Fields: anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition.
  void Fields(FieldVisitor& v) override;
};

}  // namespace engine
