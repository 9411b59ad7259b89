#pragma once
// Keeps a panel inside its parent: each frame it caps the panel's scale about its pivot so its
// rect, plus a margin, fits the parent's. Panels laid out for a portrait screen stay whole
// on a landscape one.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class FitInParent : public Component {
 public:
  /// Room kept free on every side, in the parent's units.
  float margin = 20.0f;

  /// The scale about `pivot` (0.05 to 1) that keeps `rect` at least `margin` inside `room`; all
  /// three in the parent's units. 1 when it fits already.
  static float FitScale(const Rect& rect, Vector2 pivot, const Rect& room, float margin);

  void Fields(FieldVisitor& v) override;
  void LateUpdate() override;

 private:
  float base_ = 1.0f;
  float applied_ = 1.0f;
};

}  // namespace engine
