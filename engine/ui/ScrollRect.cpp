/*
 * Moves a content rect inside a viewport and reports how far along it stands. The position is not
 * stored but worked out from the two rects in screen pixels each time. Scroll turns a drag into a
 * target position and passes it to SetNormalizedPosition, which clamps it, shifts the content
 * through MoveContent and raises the event.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace engine {

Rect ScrollRect::ViewportRect() const {
  if (const RectTransform* view = viewport.Get()) return view->ComputeRect();
  if (const auto* own = GetComponent<RectTransform>()) return own->ComputeRect();
  return {};
}

Rect ScrollRect::ContentRect() const {
  const RectTransform* c = content.Get();
  return c ? c->ComputeRect() : Rect{};
}

Vector2 ScrollRect::HiddenSize() const {
  const Rect view = ViewportRect();
  const Rect c = ContentRect();
  return {std::max(0.0f, c.width - view.width), std::max(0.0f, c.height - view.height)};
}

Vector2 ScrollRect::NormalizedPosition() const {
  const Rect view = ViewportRect();
  const Rect c = ContentRect();
  const Vector2 hidden = HiddenSize();
  // With the viewport at x 0, the content at -60 and 300 pixels hidden, x reads 0.2. The test on
  // hidden also avoids dividing by zero.
  return {hidden.x > 0.0f ? Mathf::Clamp01((view.x - c.x) / hidden.x) : 0.0f,
          hidden.y > 0.0f ? Mathf::Clamp01((view.y - c.y) / hidden.y) : 0.0f};
}

void ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* c = content.Get();
  if (!c || (delta.x == 0.0f && delta.y == 0.0f)) return;
  c->SetScreenPosition(c->ScreenPosition() + delta);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  if (!content) return;
  const Vector2 before = NormalizedPosition();
  const Rect view = ViewportRect();
  const Rect c = ContentRect();
  const Vector2 hidden = HiddenSize();
  // Position 0.5 with 300 pixels hidden and the viewport at 0 wants the content at -150; from -60
  // that is a delta of -90.
  Vector2 delta;
  // The content's lower-left corner lies `position * hidden` below and left of the viewport's.
  if (!std::isnan(position.x) && hidden.x > 0.0f)
    delta.x = (view.x - Mathf::Clamp01(position.x) * hidden.x) - c.x;
  if (!std::isnan(position.y) && hidden.y > 0.0f)
    delta.y = (view.y - Mathf::Clamp01(position.y) * hidden.y) - c.y;
  MoveContent(delta);
  const Vector2 after = NormalizedPosition();
  // The position is read back from the rects, so listeners get what the layout gives, and no event
  // when nothing moved.
  if (after != before) onValueChanged.Raise(after);
}

bool ScrollRect::Scroll(Vector2 delta) {
  if (!content) return false;
  const Vector2 hidden = HiddenSize();
  const Vector2 now = NormalizedPosition();
  // Content moving up (positive y) shows what lies lower, so the position falls.
  Vector2 target = now;
  // A drag of 30 pixels over 300 hidden ones lowers the position by 0.1; a disabled axis keeps its
  // current value.
  if (horizontal && hidden.x > 0.0f && std::isfinite(delta.x))
    target.x = now.x - delta.x / hidden.x;
  if (vertical && hidden.y > 0.0f && std::isfinite(delta.y)) target.y = now.y - delta.y / hidden.y;
  SetNormalizedPosition(target);
  return NormalizedPosition() != now;
}

void ScrollRect::Fields(FieldVisitor& v) {
  v.Field("content", content);
  v.Field("viewport", viewport);
  v.Field("horizontal", horizontal);
  v.Field("vertical", vertical);
}

}  // namespace engine
