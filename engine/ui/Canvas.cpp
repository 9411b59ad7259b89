/*
 * Works out how many pixels one canvas unit covers. The outermost canvas above decides: a nested
 * one passes the question up, so its own scale settings have no effect. ScaleFactor uses the
 * current screen size, while ComputeScaleFactor accepts any size.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
  for (const Transform* t = transform().Parent(); t; t = t->Parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

const Canvas& Canvas::RootCanvas() const {
  const Canvas* root = this;
  // Keeps climbing after a match, so the last canvas found, the outermost, wins.
  for (const Transform* t = transform().Parent(); t; t = t->Parent())
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return *root;
}

float Canvas::ComputeScaleFactor(Vector2 screenSize) const {
  const Canvas& root = RootCanvas();
  // Recurses at most once, since a root's RootCanvas is itself.
  if (&root != this) return root.ComputeScaleFactor(screenSize);
  float factor = scaleFactor;
  if (scaleMode == CanvasScaleMode::ScaleWithScreenSize) {
    const Vector2 ref = referenceResolution;
    // Sizes of 0 or less have no usable ratio or logarithm.
    if (ref.x <= 0.0f || ref.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f) return 1.0f;
    // Blending in log space treats halving and doubling alike, so a 0.5 match on a screen twice
    // as wide but just as tall scales by sqrt(2), not by 1.5.
    const float match =
        Mathf::Clamp01(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f);
    const float logWidth = std::log2(screenSize.x / ref.x);
    const float logHeight = std::log2(screenSize.y / ref.y);
    factor = std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match));
  }
  // Also catches a zero, negative or NaN scaleFactor from the constant mode.
  return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

float Canvas::ScaleFactor() const {
  return ComputeScaleFactor(runtime().Service<UiSystem>().ScreenSize());
}

void Canvas::Fields(FieldVisitor& v) {
  v.Field("sortingOrder", sortingOrder);
  v.Field("overrideSorting", overrideSorting);
  v.Field("scaleMode", scaleMode);
  v.Field("referenceResolution", referenceResolution);
  v.Field("matchWidthOrHeight", matchWidthOrHeight);
  v.Field("scaleFactor", scaleFactor);
}

}  // namespace engine
