/*
 * Keeps a renderer's material floats in a small list searched by name, and passes its state to the
 * field visitor.
 */
#include "engine/render/Renderer.h"

#include "engine/content/FieldVisitor.h"

namespace engine {

void MaterialFloat::Fields(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("value", value);
}

// Overwrites in place when the name is known, so the order of first setting survives later
// changes.
void Renderer::SetFloat(std::string_view name, float value) {
  for (MaterialFloat& f : floats_) {
    if (f.name == name) {
      f.value = value;
      return;
    }
  }
  floats_.push_back({std::string(name), value});
}

float Renderer::GetFloat(std::string_view name, float fallback) const {
  for (const MaterialFloat& f : floats_)
    if (f.name == name) return f.value;
  return fallback;
}

// Tells a float set to 0 from one never set, which GetFloat's default fallback cannot.
bool Renderer::HasFloat(std::string_view name) const {
  for (const MaterialFloat& f : floats_)
    if (f.name == name) return true;
  return false;
}

void Renderer::Fields(FieldVisitor& v) {
  v.Field("color", color_);
  v.Field("castShadows", castShadows_);
  v.Field("floats", floats_);
}

}  // namespace engine
