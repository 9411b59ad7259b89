#pragma once
// The root of a piece of interface: everything below a Canvas is laid out in its space and drawn
// and hit-tested together. Screen coordinates are pixels with the origin at the bottom-left
// corner and y up. The screen size comes from UiSystem::SetScreenSize.
//
// A root canvas (no canvas above it) covers the whole screen and scales its content: with
// ScaleWithScreenSize a layout made for `referenceResolution` fits any screen, blending between
// matching the width (0) and the height (1) on a logarithmic scale. A nested canvas is laid out
// like any child and uses its root's scale; with `overrideSorting` it is sorted on its own by
// `sortingOrder`, otherwise it draws in its place in the hierarchy. Disabling a canvas hides (and
// stops hits on) its whole subtree.

#include "engine/core/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

/// How a root canvas turns its units into pixels.
enum class CanvasScaleMode {
  ConstantPixelSize = 0,    ///< `scaleFactor` pixels per unit
  ScaleWithScreenSize = 1,  ///< fit `referenceResolution` to the screen
};

class Canvas : public Component {
 public:
  /// Higher draws on top and is hit first; equal orders keep the canvases' creation order.
  int sortingOrder = 0;
  /// A nested canvas with this set is sorted by its own `sortingOrder` (root canvases always are).
  bool overrideSorting = false;
  /// How canvas units become pixels (root canvases only).
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  /// The screen size the layout was designed for (portrait phone by default).
  Vector2 referenceResolution{1080.0f, 1920.0f};
  /// 0 matches the width, 1 the height, in between a blend (ScaleWithScreenSize only).
  float matchWidthOrHeight = 0.5f;
  /// Pixels per unit in ConstantPixelSize mode.
  float scaleFactor = 1.0f;

  /// True when no canvas sits above this one.
  bool IsRootCanvas() const;
  /// The root canvas of this canvas's tree (itself when it is a root).
  const Canvas& RootCanvas() const;
  /// Pixels per canvas unit on a screen of this size (a nested canvas uses its root's).
  float ComputeScaleFactor(Vector2 screenSize) const;
  /// Pixels per canvas unit on the current screen (UiSystem's size).
  float ScaleFactor() const;
  /// True when this canvas is sorted on its own: a root canvas or a nested one that overrides.
  bool IsSortingRoot() const { return overrideSorting || IsRootCanvas(); }

  /// Fields: sortingOrder, overrideSorting, scaleMode, referenceResolution, matchWidthOrHeight,
  /// scaleFactor.
  void Fields(FieldVisitor& v) override;
  /// Reusable as it is: its state is its fields.
  void ResetForReuse() {}
};

}  // namespace engine

template <>
struct engine::EnumTraits<engine::CanvasScaleMode> {
  static constexpr EnumName kNames[] = {{0, "ConstantPixelSize"}, {1, "ScaleWithScreenSize"}};
};
