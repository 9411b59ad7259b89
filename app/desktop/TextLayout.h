#pragma once
// Lays out a label's rich-text runs as glyph quads in screen pixels: lines broken at '\n' and,
// when a line is wider than the box, at the last space (or mid-word for a word wider than the
// box); lines aligned in the box by the label's anchor. Text may overflow the box vertically.

#include <cstdint>
#include <span>
#include <vector>

#include "app/desktop/FontAtlas.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace desktop {

/// One glyph to draw: a screen rectangle (pixels, y up) and its part of the font atlas.
struct GlyphQuad {
  engine::Rect rect;
  engine::Vector2 uvMin;  ///< atlas coordinates at the rect's left and TOP edge
  engine::Vector2 uvMax;  ///< atlas coordinates at the rect's right and BOTTOM edge
  engine::Color color;
};

/// Where and how a label is laid out.
struct TextBox {
  engine::Rect rect;  ///< screen pixels, origin bottom-left
  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
  float pixelsPerUnit = 1.0f;  ///< canvas scale: run sizes are in canvas units
  bool wrap = true;
  float alpha = 1.0f;  ///< multiplied into every run's colour
};

class TextLayout {
 public:
  /// Uses `font` (which must outlive this layout and be loaded).
  explicit TextLayout(const FontAtlas& font) : font_(font) {}

  /// Appends the quads of `runs` laid out in `box` to `out` and returns the text block's size in
  /// pixels (widest line, total height). Reuses its buffers: no allocation once warmed up.
  engine::Vector2 Layout(std::span<const engine::TextRun> runs, const TextBox& box,
                         std::vector<GlyphQuad>& out);

 private:
  struct Item {
    const Glyph* glyph;  // nullptr for a line break
    char32_t codepoint;
    float scale;  // pixels per baked pixel
    float advance;
    uint32_t run;
  };
  struct Line {
    size_t begin, end;
    float width, ascent, descent, gap;
  };

  void Collect(std::span<const engine::TextRun> runs, float pixelsPerUnit);
  void BreakLines(float maxWidth, bool wrap);
  void Measure(Line& line, float fallbackScale) const;

  const FontAtlas& font_;
  std::vector<Item> items_;
  std::vector<Line> lines_;
};

/// The next code point of UTF-8 `text` from `pos` (advanced past it); U+FFFD for a bad byte.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

}  // namespace desktop
