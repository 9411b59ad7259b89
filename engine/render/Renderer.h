#pragma once
// Base of everything the desktop app draws in the 3D view: a colour, a shadow flag and named
// float properties of its material (the fog's "_Range", for instance). Plain state; headless
// runs only keep it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// A named float of a renderer's material.
struct MaterialFloat {
  std::string name;
  float value = 0.0f;
  /// Serialised as {"name": ..., "value": ...}.
  void Fields(FieldVisitor& v);
};

class Renderer : public Component {
 public:
  /// Base colour (alpha below 1 is drawn see-through).
  Color GetColor() const { return color_; }
  /// Changes the base colour.
  void SetColor(Color color) { color_ = color; }
  /// True when the app should draw its shadow (default false).
  bool CastShadows() const { return castShadows_; }
  /// Chooses whether it casts a shadow.
  void SetCastShadows(bool cast) { castShadows_ = cast; }
  /// Drawn at all: active and enabled.
  bool IsVisible() const { return IsActiveAndEnabled(); }

  /// Sets (or adds) a material float.
  void SetFloat(std::string_view name, float value);
  /// A material float, or `fallback` when it was never set.
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  /// True once the material float was set.
  bool HasFloat(std::string_view name) const;
  /// Every material float, in the order first set.
  const std::vector<MaterialFloat>& Floats() const { return floats_; }

  void Fields(FieldVisitor& v) override;

 private:
  std::vector<MaterialFloat> floats_;
  Color color_ = Color::White();
  bool castShadows_ = false;
};

}  // namespace engine
