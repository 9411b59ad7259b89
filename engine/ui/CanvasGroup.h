#pragma once
// Fades and locks a whole subtree of interface at once. Nested groups multiply their alpha and
// AND their flags; a disabled group has no effect.

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  /// Opacity of everything below, 0..1, multiplied into the draw list's alpha.
  float alpha = 1.0f;
  /// False makes every widget below refuse clicks (they still block the pointer).
  bool interactable = true;
  /// False lets the pointer pass through everything below.
  bool blocksRaycasts = true;

  /// Fields: alpha, interactable, blocksRaycasts.
  void Fields(FieldVisitor& v) override;
};

}  // namespace engine
