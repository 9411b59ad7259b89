#pragma once
// A value between a minimum and a maximum, shown by a fill rect (and an optional handle) that
// the slider keeps anchored to the value. Bars set it from code; the player drags it.

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// The direction in which the value grows on screen.
enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable {
 public:
  /// Raised with the new value whenever it changes (not by SetValueWithoutNotify).
  Event<float> onValueChanged;
  /// Stretched from the start edge to the value (its anchors along the axis are driven).
  Ref<RectTransform> fillRect;
  /// Placed at the value (its anchors along the axis are driven).
  Ref<RectTransform> handleRect;
  /// The way the value grows on screen (also the way presses and drags read).
  SliderDirection direction = SliderDirection::LeftToRight;

  /// Lower bound (may exceed MaxValue for a reversed range).
  float MinValue() const { return minValue_; }
  /// Upper bound.
  float MaxValue() const { return maxValue_; }
  /// Values are rounded to whole numbers.
  bool WholeNumbers() const { return wholeNumbers_; }
  /// The value, always within [min, max] and whole when asked.
  float Value() const { return value_; }
  /// Changing a bound or wholeNumbers brings the value back within the rules (and notifies).
  void SetMinValue(float min);
  /// See SetMinValue (non-finite bounds are ignored).
  void SetMaxValue(float max);
  /// See SetMinValue.
  void SetWholeNumbers(bool whole);
  /// Sets the value (clamped, rounded when whole; NaN ignored); raises onValueChanged on a change.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  /// Where the value lies between min and max, 0..1 (0 when they are equal).
  float NormalizedValue() const;
  /// Sets the value at fraction t (clamped to 0..1) of the way from min to max.
  void SetNormalizedValue(float t);
  /// The value that a press at this screen point stands for.
  float ValueAtScreenPoint(Vector2 screenPoint) const;

  /// A press jumps the value to the pointer; a drag follows it.
  void OnClickAt(Vector2 screenPoint) override { SetValue(ValueAtScreenPoint(screenPoint)); }
  bool TakesDrags() const override { return true; }
  /// Moves the value to the point where the drag now is.
  void OnDragAt(Vector2 screenPoint, Vector2 delta) override;
  /// Brings a value read from content within the bounds, quietly, and places the fill.
  void Awake() override;
  /// Fields: interactable, targetGraphic, minValue, maxValue, value, wholeNumbers, direction,
  /// fillRect, handleRect.
  void Fields(FieldVisitor& v) override;
  /// A reused slider has no listeners, as a new one (the rest of its state is fields).
  void ResetForReuse() { onValueChanged.Clear(); }

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  void UpdateVisuals();
  bool Reversed() const;
  int Axis() const;

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
};

}  // namespace engine

template <>
struct engine::EnumTraits<engine::SliderDirection> {
  static constexpr EnumName kNames[] = {
      {0, "LeftToRight"}, {1, "RightToLeft"}, {2, "BottomToTop"}, {3, "TopToBottom"}};
};
