#pragma once
// The sea: a flat square at the object's height, centred on the object, drawn by the desktop
// app. The material float "_Range" (set by the game's lighthouse) is the radius around the world
// origin beyond which the app draws fog in the fog colour.

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class SeaSurface : public Renderer {
 public:
  /// Name of the material float holding the clear radius.
  static constexpr const char* kRangeProperty = "_Range";

  /// Side length of the square in world units.
  float Extent() const { return extent_; }
  /// Changes the side length; negative values become 0.
  void SetExtent(float extent) { extent_ = extent > 0.0f ? extent : 0.0f; }
  /// Colour of the fog beyond the clear radius.
  Color FogColor() const { return fogColor_; }
  /// Changes the fog colour.
  void SetFogColor(Color color) { fogColor_ = color; }
  /// The clear radius ("_Range"); without one the whole sea is clear (a negative value).
  float FogRange() const { return GetFloat(kRangeProperty, -1.0f); }

  void Fields(FieldVisitor& v) override;

 private:
  float extent_ = 2000.0f;
  Color fogColor_{0.75f, 0.8f, 0.85f, 1.0f};
};

}  // namespace engine
