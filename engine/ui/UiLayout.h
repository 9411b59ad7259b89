#pragma once
// Internal to engine/ui: the layout maths shared by RectTransform and UiSystem.
//
// Every node under a canvas has a local space in canvas units and a map from it to screen pixels
// (per-axis scale plus offset; rotation is not applied to the interface). A child's rect is laid
// out inside its parent's local rect; its transform's scale then scales it about its pivot.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class Transform;

/// A node's rect in its own local units and the map from those units to screen pixels.
struct UiSpace {
  Rect local;
  Vector2 scale = Vector2::One();
  Vector2 offset;

  /// Local point to screen pixels.
  Vector2 ToScreen(Vector2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
  /// Screen pixels to a local point; axes with no scale keep 0.
  Vector2 FromScreen(Vector2 p) const;
  /// The local rect in screen pixels (a negative scale flips it back to a positive size).
  Rect ScreenRect() const { return Rect::MinMaxRect(ToScreen(local.Min()), ToScreen(local.Max())); }
};

namespace ui_layout {

/// The whole screen at one pixel per unit: the space of objects under no canvas.
UiSpace ScreenSpace(Vector2 screenSize);
/// The space of a root canvas: the screen in canvas units.
UiSpace RootCanvasSpace(const Canvas& canvas, Vector2 screenSize);
/// The space of `child` laid out in its parent's space (full stretch without a RectTransform).
UiSpace ChildSpace(const UiSpace& parent, const Transform& child);
/// The space of `node`, computed from the root canvas (or the screen) down.
UiSpace SpaceOf(const Transform& node, Vector2 screenSize);
/// The canvas component on `node` when it is the root canvas of its tree, else nullptr.
const Canvas* RootCanvasAt(const Transform& node);

}  // namespace ui_layout

}  // namespace engine
