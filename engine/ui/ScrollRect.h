#pragma once
// A scroll view: moves its content rect inside a viewport. The normalised position is 0..1 per
// axis: x 0 shows the content's left edge and 1 its right edge; y 0 shows the bottom and 1 the
// top. An axis on which the content fits the viewport does not scroll and reads 0. There is no
// inertia or elastic overshoot: positions stay within the ends.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component {
 public:
  /// The moving rect (usually a child of the viewport).
  Ref<RectTransform> content;
  /// The visible window; none uses this object's own rect.
  Ref<RectTransform> viewport;
  /// The axes that drags move (setting the position from code works on both).
  bool horizontal = true;
  /// See horizontal.
  bool vertical = true;
  /// Raised with the new normalised position whenever it changes.
  Event<Vector2> onValueChanged;

  /// Where the content stands, 0..1 per axis (see the top of this file).
  Vector2 NormalizedPosition() const;
  /// Moves the content to the position, each axis clamped to 0..1 (NaN axes are left alone).
  void SetNormalizedPosition(Vector2 position);
  /// Sets one axis of the normalised position, keeping the other.
  void SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, NormalizedPosition().y});
  }
  /// Sets one axis of the normalised position, keeping the other.
  void SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({NormalizedPosition().x, y});
  }
  /// Moves the content with a drag of `delta` pixels on the enabled axes, stopping at the ends;
  /// true when an axis moved.
  bool Scroll(Vector2 delta);

  /// The viewport and content in screen pixels (an empty rect when there is no content).
  Rect ViewportRect() const;
  /// See ViewportRect.
  Rect ContentRect() const;
  /// How far the content reaches beyond the viewport per axis, in pixels (0 when it fits).
  Vector2 HiddenSize() const;

  /// Fields: content, viewport (object ids), horizontal, vertical.
  void Fields(FieldVisitor& v) override;

 private:
  void MoveContent(Vector2 delta);
};

}  // namespace engine
