#pragma once
// Lets a scroll view scroll only along the axes on which its content does not fit, puts an axis
// that fits back at its start, and shows edge indicators while more content lies beyond an edge.
// A ScrollListener on the content re-evaluates when the content's rows change.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace game {

class ScrollEnabler : public engine::Component {
 public:
  /// The scroll view (the one on this object when not set).
  engine::Ref<engine::ScrollRect> scrollRect;
  /// Pixels by which the content must exceed the viewport before the axis scrolls.
  float correction = 0.0f;
  /// Shown while more content lies above, below, left or right of the viewport (each optional).
  engine::Ref<engine::GameObject> topGo;
  engine::Ref<engine::GameObject> bottomGo;
  engine::Ref<engine::GameObject> leftGo;
  engine::Ref<engine::GameObject> rightGo;
  /// Margin on the normalised position within which an edge counts as reached.
  float offset = 0.01f;
  /// Also re-evaluate once a second by counting the content's active rows (rows that are shown
  /// and hidden rather than added and removed).
  bool countActiveChildren = false;

  /// Decides the scrolling axes from the current sizes, resets the axes that fit, updates the
  /// indicators.
  void Evaluate();
  /// Shows each edge indicator exactly while more content lies in its direction.
  void UpdateIndicators();
  /// The axes allowed by the last Evaluate.
  bool CanScrollHorizontal() const { return horizontal_; }
  bool CanScrollVertical() const { return vertical_; }

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::EventToken token_;
  bool horizontal_ = false;
  bool vertical_ = false;
};

}  // namespace game
