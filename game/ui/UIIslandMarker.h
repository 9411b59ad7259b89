#pragma once
// The edge marker of an off-screen target (a boss, the lost cargo): each frame after the world
// has moved the marker sits on the target's screen position, pushed back inside the screen
// margins when the target lies beyond them; the animator plays "IN" while it is held at an edge
// and "OUT" while the target itself is in view.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "game/ui/WorldView.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

/// The four margins of an edge marker: x right, y left (pixels), z and w the top and bottom
/// margins as divisors of the screen height (0 leaves that margin out).
struct MarkerOffsets {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;
  void Fields(engine::FieldVisitor& v) {
    v.Field("x", x);
    v.Field("y", y);
    v.Field("z", z);
    v.Field("w", w);
  }
};

class UIIslandMarker : public engine::Component {
 public:
  /// The target; none leaves the marker where it is.
  engine::Ref<engine::GameObject> WorldPoint;
  /// The marker rectangle (this object's own when not set).
  engine::Ref<engine::RectTransform> marker;
  MarkerOffsets offsets;
  /// Plays "IN" while the marker is held at an edge, "OUT" otherwise.
  engine::Ref<engine::Animator> animator;

  /// Where the marker goes for a target at screen point (x, y) on a W x H screen with a marker of
  /// mw x mh pixels; `corrected` tells whether any margin moved it.
  static engine::Vector2 Place(engine::Vector2 target, engine::Vector2 screen,
                               engine::Vector2 markerSize, const MarkerOffsets& offsets,
                               bool& corrected);

  void Fields(engine::FieldVisitor& v) override;
  /// A reused marker looks its camera up again.
  void ResetForReuse() { view_ = WorldView{}; }
  void Awake() override;
  void LateUpdate() override;

 private:
  WorldView view_;
};

}  // namespace game
