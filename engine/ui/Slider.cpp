/*
 * Keeps a value within two bounds and shows it by moving the anchors of the fill and handle rects.
 * Set clamps a new value, compares it with the old one, redraws and then notifies, so listeners
 * see visuals that are up to date. A drag becomes a value through the slider's own screen rect.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

float& AxisOf(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

float Slider::ClampValue(float value) const {
  const float lo = std::min(minValue_, maxValue_);
  const float hi = std::max(minValue_, maxValue_);
  float v = Mathf::Clamp(value, lo, hi);
  if (wholeNumbers_) {
    // Round to the nearest whole number that still lies within the bounds (if there is one).
    float whole = std::round(v);
    if (whole < lo) whole = std::ceil(lo);
    if (whole > hi) whole = std::floor(hi);
    // Bounds 0.2 to 0.8 hold no whole number: 0.3 rounds to 0, goes up to 1, then back to 0, which
    // fails this test, so 0.3 stays.
    if (whole >= lo && whole <= hi) v = whole;
  }
  return v;
}

void Slider::Set(float value, bool notify) {
  if (std::isnan(value)) return;
  const float v = ClampValue(value);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Raise(value_);
}

void Slider::SetMinValue(float min) {
  if (!std::isfinite(min)) return;
  minValue_ = min;
  Set(value_, true);
  // Set redraws only when the value changes, but a new bound moves the handle even for the same
  // value: 5 in 0 to 10 sits at 0.5, in -10 to 10 at 0.75.
  UpdateVisuals();
}

void Slider::SetMaxValue(float max) {
  if (!std::isfinite(max)) return;
  maxValue_ = max;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) {
  if (std::isnan(t)) return;
  SetValue(Mathf::Lerp(minValue_, maxValue_, t));
}

bool Slider::Reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

int Slider::Axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0
                                                                                                : 1;
}

float Slider::ValueAtScreenPoint(Vector2 screenPoint) const {
  const auto* rt = GetComponent<RectTransform>();
  if (!rt) return value_;
  const Rect r = rt->ComputeRect();
  // On a rect that starts at 100 and is 200 wide, a point at 150 gives 0.25, or 0.75 when
  // reversed; points beyond the ends are clamped.
  float t = Axis() == 0 ? (r.width > 0.0f ? (screenPoint.x - r.x) / r.width : 0.0f)
                        : (r.height > 0.0f ? (screenPoint.y - r.y) / r.height : 0.0f);
  t = Mathf::Clamp01(t);
  if (Reversed()) t = 1.0f - t;
  return Mathf::Lerp(minValue_, maxValue_, t);
}

void Slider::OnDragAt(Vector2 screenPoint, Vector2 delta) {
  // The value follows the point where the drag ends, not the distance moved.
  SetValue(ValueAtScreenPoint(screenPoint + delta));
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  const int axis = Axis();
  if (RectTransform* fill = fillRect.Get()) {
    // At t 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the other axis keeps its
    // anchors.
    AxisOf(fill->anchorMin, axis) = Reversed() ? 1.0f - t : 0.0f;
    AxisOf(fill->anchorMax, axis) = Reversed() ? 1.0f : t;
  }
  if (RectTransform* handle = handleRect.Get()) {
    const float at = Reversed() ? 1.0f - t : t;
    AxisOf(handle->anchorMin, axis) = at;
    AxisOf(handle->anchorMax, axis) = at;
  }
}

void Slider::Awake() {
  Selectable::Awake();
  // Non-finite bounds must be replaced first, because the value is clamped against them next.
  if (!std::isfinite(minValue_)) minValue_ = 0.0f;
  if (!std::isfinite(maxValue_)) maxValue_ = 1.0f;
  // Content may hold a value outside the bounds; bring it in quietly.
  value_ = std::isnan(value_) ? minValue_ : ClampValue(value_);
  UpdateVisuals();
}

void Slider::Fields(FieldVisitor& v) {
  SelectableFields(v);
  v.Field("minValue", minValue_);
  v.Field("maxValue", maxValue_);
  v.Field("value", value_);
  v.Field("wholeNumbers", wholeNumbers_);
  v.Field("direction", direction);
  v.Field("fillRect", fillRect);
  v.Field("handleRect", handleRect);
}

}  // namespace engine
