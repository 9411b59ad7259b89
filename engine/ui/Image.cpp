/*
 * Finds the sprite behind a name and computes which part of a rect the image covers. SetSprite and
 * Fields mark the lookup stale, and GetSprite repeats it on demand. DrawRect goes through
 * GetSprite for the aspect; FilledRect needs only the fill settings.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Image::SetSprite(std::string_view name) {
  if (name == spriteName_) return;
  spriteName_ = name;
  spriteResolved_ = false;
  sprite_ = nullptr;
}

const Sprite* Image::GetSprite() const {
  // The flag, not the pointer, tells whether the lookup is done, so a missing sprite's nullptr is
  // kept too and not searched for again.
  if (!spriteResolved_) {
    sprite_ = spriteName_.empty() ? nullptr : runtime().Service<UiSystem>().FindSprite(spriteName_);
    spriteResolved_ = true;
  }
  return sprite_;
}

float Image::ClampedFill() const {
  return std::isnan(fillAmount) ? 0.0f : Mathf::Clamp01(fillAmount);
}

Rect Image::FilledRect(Rect rect) const {
  const float f = ClampedFill();
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      const float w = rect.width * f;
      // Origin 1 keeps the right edge fixed: width 200 at fill 0.25 gives w 50, starting at rect.x
      // + 150.
      return {fillOrigin == 1 ? rect.x + rect.width - w : rect.x, rect.y, w, rect.height};
    }
    case FillMethod::Vertical: {
      const float h = rect.height * f;
      return {rect.x, fillOrigin == 1 ? rect.y + rect.height - h : rect.y, rect.width, h};
    }
    case FillMethod::None:
    case FillMethod::Radial360:
      break;
  }
  return rect;
}

Rect Image::DrawRect(Rect rect) const {
  if (!preserveAspect) return rect;
  const Sprite* sprite = GetSprite();
  const float aspect = sprite ? sprite->Aspect() : 1.0f;
  if (rect.width <= 0.0f || rect.height <= 0.0f || aspect <= 0.0f) return rect;
  // Too wide a rect loses width: 200 by 100 at aspect 1 becomes 100 by 100, moved right by 50.
  if (rect.width / rect.height > aspect) {
    const float w = rect.height * aspect;
    return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
  }
  const float h = rect.width / aspect;
  return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
}

void Image::Fields(FieldVisitor& v) {
  GraphicFields(v);
  v.Field("sprite", spriteName_);
  v.Field("fillMethod", fillMethod);
  v.Field("fillAmount", fillAmount);
  v.Field("fillOrigin", fillOrigin);
  v.Field("fillClockwise", fillClockwise);
  v.Field("preserveAspect", preserveAspect);
  // Reading writes spriteName_ without SetSprite, so the old lookup must be dropped here.
  if (v.IsReading()) spriteResolved_ = false;
}

}  // namespace engine
