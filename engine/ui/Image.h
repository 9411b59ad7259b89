#pragma once
// A sprite from an atlas (or a plain rectangle without one), tinted by its colour, optionally
// filled only in part for bars and round timers.

#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

/// How fillAmount cuts the image.
enum class FillMethod {
  None = 0,        ///< the whole image; fillAmount is ignored
  Horizontal = 1,  ///< a strip from the left (fillOrigin 0) or right (1) edge
  Vertical = 2,    ///< a strip from the bottom (fillOrigin 0) or top (1) edge
  Radial360 = 3,   ///< a pie from the bottom (0), right (1), top (2) or left (3) edge's middle
};

class Image : public Graphic {
 public:
  /// How fillAmount cuts the image (None: it does not).
  FillMethod fillMethod = FillMethod::None;
  /// Part shown, 0..1 (values outside are read as the nearest end).
  float fillAmount = 1.0f;
  /// Edge the fill starts from; see FillMethod.
  int fillOrigin = 0;
  /// Direction of a radial fill.
  bool fillClockwise = true;
  /// Draws the sprite at its own aspect ratio, centred in the rect.
  bool preserveAspect = false;

  /// Name of the sprite: "name" in the default atlas or "atlas/name"; empty draws a rectangle.
  const std::string& SpriteName() const { return spriteName_; }
  /// Changes the sprite by name; it is looked up again on the next GetSprite.
  void SetSprite(std::string_view name);
  /// The sprite record, looked up once per name; nullptr when unnamed or missing (logged once).
  const Sprite* GetSprite() const;

  /// fillAmount limited to 0..1 (NaN reads as 0).
  float ClampedFill() const;
  /// The part of `rect` a horizontal or vertical fill shows; `rect` itself for other methods.
  Rect FilledRect(Rect rect) const;
  /// `rect` shrunk to the sprite's aspect and centred when preserveAspect is on.
  Rect DrawRect(Rect rect) const;

  /// Fields: color, raycastTarget, sprite (name), fillMethod, fillAmount, fillOrigin,
  /// fillClockwise, preserveAspect.
  void Fields(FieldVisitor& v) override;

 private:
  std::string spriteName_;
  mutable const Sprite* sprite_ = nullptr;
  mutable bool spriteResolved_ = false;
};

}  // namespace engine

template <>
struct engine::EnumTraits<engine::FillMethod> {
  static constexpr EnumName kNames[] = {
      {0, "None"}, {1, "Horizontal"}, {2, "Vertical"}, {3, "Radial360"}};
};
