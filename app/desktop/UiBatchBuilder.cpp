/*
 * Turns a frame's draw items into one vertex list and one index list, in paint order. Images,
 * labels and the joystick all end in AddQuad, which clips a rectangle, notes it when it is the
 * largest opaque one so far, and appends four corners and six indices. Clear has to start each
 * frame, because the buffers and the opaque rectangle otherwise carry over. The screen given to
 * Clear also decides whether a full cover may discard the quads before it.
 */
#include "app/desktop/UiBatchBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Joystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace desktop {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

constexpr float kHalfPi = 1.57079632679f;

// Rectangles that only touch do not intersect: x 0..10 against x 10..15 gives x0 = x1 = 10 and
// false. On false, `out` is left as it was.
bool Intersect(const Rect& a, const Rect& b, Rect& out) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

// A glyph over a sprite stays readable: dark on light colours, white on dark ones.
Color GlyphColorOn(Color background) {
  // Green weighs most, as it does to the eye. Yellow (1, 1, 0) gives 0.886 and a dark glyph, pure
  // red gives 0.299 and a white one.
  const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return luminance > 0.6f ? Color{0.12f, 0.1f, 0.08f, 1.0f} : Color::White();
}

}  // namespace

// None has no outline of its own and falls back to Rect; AddImage tests for None first, so it
// draws no background for it.
UiShape UiBatchBuilder::ShapeOf(engine::SpriteShape shape) {
  switch (shape) {
    case engine::SpriteShape::Rect:
      return UiShape::Rect;
    case engine::SpriteShape::RoundedRect:
      return UiShape::RoundedRect;
    case engine::SpriteShape::Circle:
      return UiShape::Ellipse;
    case engine::SpriteShape::Diamond:
      return UiShape::Diamond;
    case engine::SpriteShape::Triangle:
      return UiShape::Triangle;
    case engine::SpriteShape::None:
      break;
  }
  return UiShape::Rect;
}

void UiBatchBuilder::Clear(Rect screen) {
  vertices_.clear();
  indices_.clear();
  screen_ = screen;
  // Left in place, last frame's cover would keep Covers true for a frame that has none.
  opaque_ = {};
}

// Tests a single rectangle, so two opaque halves side by side do not count as a cover. The width
// test keeps the reset state from covering an empty screen at the origin.
bool UiBatchBuilder::Covers(Rect screen) const {
  return opaque_.width > 0.0f && opaque_.x <= screen.x && opaque_.y <= screen.y &&
         opaque_.x + opaque_.width >= screen.x + screen.width &&
         opaque_.y + opaque_.height >= screen.y + screen.height;
}

// `rect` is the area to draw and carries the atlas coordinates, while `shapeRect` is the whole
// shape the shader measures distances in. They differ for a partly filled bar.
void UiBatchBuilder::AddQuad(Rect rect, Rect shapeRect, Vector2 uvMin, Vector2 uvMax, Color color,
                             UiShape shape, const Rect* clip, const RadialFill* radial,
                             float radius) {
  // Written as a negated comparison so that a NaN alpha is rejected too.
  if (!(color.a > 0.0f) || rect.width <= 0.0f || rect.height <= 0.0f) return;
  Rect drawn = rect;
  if (clip && !Intersect(rect, *clip, drawn)) return;
  // A plain rectangle at full alpha hides all behind it (the shader gives it full coverage).
  if (shape == UiShape::Rect && !radial && color.a >= 1.0f &&
      drawn.width * drawn.height > opaque_.width * opaque_.height) {
    // The clipped part is stored, since the rest of the rectangle hides nothing.
    opaque_ = drawn;
    // Nothing drawn before a cover over the whole screen shows: the GPU need not shade it.
    if (screen_.width > 0.0f && Covers(screen_)) {
      // This must happen before `first` is read below, so that the cover's own indices start at 0
      // again.
      vertices_.clear();
      indices_.clear();
    }
  }
  const Vector2 centre = shapeRect.Center();
  const Vector2 half = shapeRect.Size() * 0.5f;
  float fill = 1.0f, start = 0.0f, dir = 1.0f;
  if (radial) {
    // clamp would let NaN through, so it is turned into an empty fill first.
    fill = std::isnan(radial->amount) ? 0.0f : std::clamp(radial->amount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    // Bottom, right, top, left edge middles, as angles from the centre (y up).
    static constexpr float kStarts[4] = {-kHalfPi, 0.0f, kHalfPi, 2.0f * kHalfPi};
    start = kStarts[std::clamp(radial->origin, 0, 3)];
    dir = radial->clockwise ? 1.0f : -1.0f;
  }
  // Interpolates over the unclipped rectangle, so a clipped glyph is cut and not squeezed: with x
  // 100..120 mapped to u 0.2..0.4, a left edge clipped to 110 gets 0.3.
  const auto u = [&](float x) { return uvMin.x + (uvMax.x - uvMin.x) * (x - rect.x) / rect.width; };
  // uvMin.y belongs to the top edge.
  const auto v = [&](float y) {
    return uvMax.y + (uvMin.y - uvMax.y) * (y - rect.y) / rect.height;
  };
  const uint32_t first = static_cast<uint32_t>(vertices_.size());
  const float xs[4] = {drawn.x, drawn.x + drawn.width, drawn.x + drawn.width, drawn.x};
  const float ys[4] = {drawn.y, drawn.y, drawn.y + drawn.height, drawn.y + drawn.height};
  for (int i = 0; i < 4; ++i) {
    // The offset is taken from the whole shape's centre even for clipped corners, which keeps
    // curves in place. From `half` onwards the values are equal at all four corners.
    vertices_.push_back({xs[i], ys[i], u(xs[i]), v(ys[i]), color.r, color.g, color.b, color.a,
                         xs[i] - centre.x, ys[i] - centre.y, half.x, half.y,
                         static_cast<float>(shape), radius, fill, start, dir});
  }
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiBatchBuilder::AddShape(Rect rect, Color color, UiShape shape, const Rect* clip,
                              const RadialFill* radial, float radius) {
  // A rounded rectangle without a radius gets a fifth of its shorter side: 100 x 40 gives 8
  // pixels.
  if (shape == UiShape::RoundedRect && radius <= 0.0f)
    radius = std::min(rect.width, rect.height) * 0.2f;
  AddQuad(rect, rect, {0, 0}, {0, 0}, color, shape, clip, radial, radius);
}

void UiBatchBuilder::AddText(std::span<const engine::TextRun> runs, const TextBox& box,
                             const Rect* clip) {
  // Layout appends, so the previous label's glyphs would be drawn again without this.
  glyphs_.clear();
  layout_.Layout(runs, box, glyphs_);
  for (const GlyphQuad& g : glyphs_)
    AddQuad(g.rect, g.rect, g.uvMin, g.uvMax, g.color, UiShape::Glyph, clip, nullptr, 0.0f);
}

void UiBatchBuilder::AddImage(const engine::Image& image, const engine::DrawItem& item) {
  const Rect* clip = item.clipped ? &item.clip : nullptr;
  const engine::Sprite* sprite = image.GetSprite();
  const Rect rect = image.DrawRect(item.rect);
  Color color = image.color;
  if (sprite) color = color * sprite->color;
  color.a *= item.alpha;

  RadialFill radial;
  // A pie is cut by angle in the shader. The shader's icon branch returns before that cut, so pie
  // images skip their icon and use the shape.
  const bool pie = image.fillMethod == engine::FillMethod::Radial360;
  if (pie) radial = {image.ClampedFill(), image.fillOrigin, image.fillClockwise};
  const Rect filled = image.FilledRect(rect);
  // An icon keeps its own colours; the image's tint only fades it.
  if (sprite && !pie && AddIcon(*sprite, rect, filled, color.a, clip)) return;
  // An image without a sprite is a plain rectangle; a sprite of shape None shows only its glyph.
  if (!sprite || sprite->shape != engine::SpriteShape::None) {
    const UiShape shape = sprite ? ShapeOf(sprite->shape) : UiShape::Rect;
    // A bar fill shows part of the whole shape, so the shape is cut, not squeezed.
    const float radius =
        shape == UiShape::RoundedRect ? std::min(rect.width, rect.height) * 0.2f : 0.0f;
    AddQuad(filled, rect, {0, 0}, {0, 0}, color, shape, clip, pie ? &radial : nullptr, radius);
  }
  if (sprite && !sprite->glyph.empty() && rect.height > 0.0f) {
    glyphRun_.resize(1);
    engine::TextRun& run = glyphRun_[0];
    run.text = sprite->glyph;
    // With no shape behind it the glyph is treated as lying on black, which makes it white.
    run.color = GlyphColorOn(sprite->shape == engine::SpriteShape::None ? Color::Black() : color);
    // The image's alpha is already complete here, so the text box below uses 1 to avoid applying
    // it twice.
    run.color.a = color.a;
    run.size = std::min(rect.height, rect.width) * 0.6f;
    run.bold = true;
    TextBox box{rect, engine::TextAnchor::MiddleCenter, 1.0f, false, 1.0f};
    // The glyph is part of the fill: a half-filled bar shows half its glyph.
    Rect glyphClip = filled;
    if (clip && !Intersect(filled, *clip, glyphClip)) return;
    AddText(glyphRun_, box, &glyphClip);
  }
}

// True means the icon has been dealt with, even if clipping left nothing to draw; false lets
// AddImage fall back to the sprite's shape.
bool UiBatchBuilder::AddIcon(const engine::Sprite& sprite, Rect rect, Rect filled, float alpha,
                             const Rect* clip) {
  if (sprite.icon.empty() || !icons_) return false;
  const IconCell* cell = icons_->Find(sprite.icon);
  if (!cell) return false;
  // Fitted inside the rectangle at the icon's own aspect, centred.
  Rect box = rect;
  const float aspect = cell->Aspect();
  // A square icon in a 200 x 100 rectangle becomes 100 x 100, moved right by 50. The aspect test
  // in the other branch guards the division.
  if (box.width > box.height * aspect) {
    box.width = box.height * aspect;
    box.x = rect.x + (rect.width - box.width) * 0.5f;
  } else if (aspect > 0.0f) {
    box.height = box.width / aspect;
    box.y = rect.y + (rect.height - box.height) * 0.5f;
  }
  Rect cut = filled;
  if (clip && !Intersect(filled, *clip, cut)) return true;
  AddQuad(box, box, {cell->u0, cell->v0}, {cell->u1, cell->v1}, {1, 1, 1, alpha}, UiShape::Icon,
          &cut, nullptr, 0.0f);
  return true;
}

void UiBatchBuilder::AddLabel(const engine::Text& text, const engine::DrawItem& item) {
  TextBox box;
  box.rect = item.rect;
  box.alignment = text.alignment;
  // Run sizes are in canvas units while the item's rectangle is used as pixels, so only the text
  // needs the scale.
  box.pixelsPerUnit = item.canvas ? item.canvas->ScaleFactor() : 1.0f;
  box.alpha = item.alpha;
  AddText(text.ParseRuns(), box, item.clipped ? &item.clip : nullptr);
}

void UiBatchBuilder::AddDrawList(std::span<const engine::DrawItem> items) {
  for (const engine::DrawItem& item : items) {
    // An item that is neither an image nor a text adds nothing.
    if (const engine::Image* image = item.AsImage())
      AddImage(*image, item);
    else if (const engine::Text* text = item.AsText())
      AddLabel(*text, item);
  }
}

void UiBatchBuilder::AddJoystick(const engine::Joystick& stick) {
  if (!stick.IsPointerHeld()) return;
  const float range = stick.HandleRange();
  const Vector2 base = stick.BasePosition();
  const Vector2 knob = stick.HandlePosition();
  // A range of 100 gives a knob radius of 45 and a ring 6 pixels thick; small sticks keep at least
  // 2 pixels of ring. Disc, ring and knob are added in that order so the knob lies on top.
  const float knobRadius = range * 0.45f;
  AddShape({base.x - range, base.y - range, range * 2, range * 2}, {0.1f, 0.15f, 0.25f, 0.25f},
           UiShape::Ellipse);
  AddShape({base.x - range, base.y - range, range * 2, range * 2}, {1, 1, 1, 0.55f}, UiShape::Ring,
           nullptr, nullptr, std::max(2.0f, range * 0.06f));
  AddShape({knob.x - knobRadius, knob.y - knobRadius, knobRadius * 2, knobRadius * 2},
           {1, 1, 1, 0.7f}, UiShape::Ellipse);
}

}  // namespace desktop
