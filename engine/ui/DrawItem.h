#pragma once
// One entry of the interface's draw list (UiSystem::CollectDrawList), back to front.

#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class Image;
class Text;

/// What a draw item shows; its graphic is of the matching type.
enum class DrawKind { Image, Text };

struct DrawItem {
  /// The widget; valid until the scene next changes (do not keep items across frames).
  const Graphic* graphic = nullptr;
  /// Image or Text.
  DrawKind kind = DrawKind::Image;
  /// The widget's rect in screen pixels (origin bottom-left, y up).
  Rect rect;
  /// Product of the canvas groups' alpha above it; the widget's own colour alpha comes on top.
  float alpha = 1.0f;
  /// When set, only the part inside `clip` (screen pixels) is drawn.
  bool clipped = false;
  /// The visible area when `clipped` (the intersection of the masks above).
  Rect clip;
  /// The canvas the item is sorted with.
  const Canvas* canvas = nullptr;

  /// The graphic as an Image (kind Image) or a Text (kind Text), else nullptr.
  const Image* AsImage() const;
  /// See AsImage.
  const Text* AsText() const;
};

}  // namespace engine
