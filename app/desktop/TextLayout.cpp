/*
 * Turns runs of styled text into positioned glyph rectangles for a box. Layout drives the passes
 * in order: Collect flattens the runs into items_, BreakLines cuts these into index ranges in
 * lines_, Measure sizes each line, and the last loop places the quads. Both lists are members
 * refilled on each call, so one object cannot lay out two texts at once.
 */
#include "app/desktop/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using engine::Rect;
using engine::TextAnchor;
using engine::TextRun;
using engine::Vector2;

// Needs pos inside the text and moves it on by at least one byte, so a caller's loop ends. A
// malformed sequence yields U+FFFD and skips just its first byte. For E2 82 AC the lead gives 2,
// the next byte makes it 0x82 and the last 0x20AC, with pos moved by 3.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int length = 1;
  char32_t c = lead;
  if (lead >= 0xF0 && lead < 0xF8) {
    length = 4;
    c = lead & 0x07;
  } else if (lead >= 0xE0) {
    // Leads of 0xF8 and above also land here, and length 0 marks them as invalid.
    length = lead < 0xF0 ? 3 : 0;
    c = lead & 0x0F;
  } else if (lead >= 0xC2) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0x80) {
    length = 0;  // continuation byte or overlong lead
  }
  if (length == 0 || pos + static_cast<size_t>(length) > text.size()) {
    ++pos;
    return lead < 0x80 ? c : U'\uFFFD';
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + static_cast<size_t>(i));
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return U'\uFFFD';
    }
    c = (c << 6) | (next & 0x3F);
  }
  pos += static_cast<size_t>(length);
  return c;
}

void TextLayout::Collect(std::span<const TextRun> runs, float pixelsPerUnit) {
  items_.clear();
  for (uint32_t r = 0; r < runs.size(); ++r) {
    const TextRun& run = runs[r];
    const FontFace face = run.bold ? FontFace::Bold : FontFace::Regular;
    // A size that is not a positive number becomes 0: the characters stay in the list but take no
    // width and are not drawn.
    const float size = std::isfinite(run.size) && run.size > 0.0f ? run.size : 0.0f;
    const float scale = size * pixelsPerUnit / font_.BakeSize();
    const Glyph* previous = nullptr;
    for (size_t pos = 0; pos < run.text.size();) {
      const char32_t c = DecodeUtf8(run.text, pos);
      if (c == U'\r') continue;
      if (c == U'\n') {
        // The null glyph marks a forced break for BreakLines. The scale is kept because an empty
        // line has no other source for its height.
        items_.push_back({nullptr, c, scale, 0.0f, r});
        previous = nullptr;
        continue;
      }
      const Glyph& glyph = font_.Find(face, c == U'\t' ? U' ' : c);
      float advance = glyph.advance;
      if (previous) advance += font_.Kerning(face, *previous, glyph);
      items_.push_back({&glyph, c == U'\t' ? U' ' : c, scale, advance * scale, r});
      previous = &glyph;
    }
  }
}

// Lines are half-open ranges that leave out the newline or space they broke at. With advances of
// 10 and a width of 45, "ab cd ef" overflows at 'd' (40 + 10), breaks at the space before 'c', and
// ends as "ab", "cd" and "ef".
void TextLayout::BreakLines(float maxWidth, bool wrap) {
  lines_.clear();
  const size_t npos = static_cast<size_t>(-1);
  size_t start = 0;
  size_t space = npos;  // last space on the current line: the preferred break
  float x = 0.0f;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (!item.glyph) {
      lines_.push_back({start, i, 0, 0, 0, 0});
      start = i + 1;
      space = npos;
      x = 0.0f;
      continue;
    }
    // A glyph wider than the box still gets placed at the start of a line, because there is no
    // breaking before the first item. Spaces may run past the edge without causing a break.
    if (wrap && i > start && item.codepoint != U' ' && x + item.advance > maxWidth) {
      if (space != npos) {
        lines_.push_back({start, space, 0, 0, 0, 0});
        start = space + 1;
      } else {
        lines_.push_back({start, i, 0, 0, 0, 0});
        start = i;
      }
      space = npos;
      x = 0.0f;
      // Items between the break and this one have moved to the new line, so their width is counted
      // again.
      for (size_t k = start; k < i; ++k) x += items_[k].advance;
    }
    if (item.codepoint == U' ') space = i;
    x += item.advance;
  }
  // Added even when it is empty, as after a final newline, so lines_ always has a last element for
  // Layout to read.
  lines_.push_back({start, items_.size(), 0, 0, 0, 0});
}

void TextLayout::Measure(Line& line, float fallbackScale) const {
  // Trailing spaces take no room where the line ends.
  size_t end = line.end;
  while (end > line.begin && items_[end - 1].codepoint == U' ') --end;
  line.width = 0.0f;
  for (size_t i = line.begin; i < end; ++i) line.width += items_[i].advance;
  float maxScale = 0.0f;
  // The largest text on the line sets its height, and trailing spaces count here although they add
  // no width.
  for (size_t i = line.begin; i < line.end; ++i) maxScale = std::max(maxScale, items_[i].scale);
  if (maxScale == 0.0f) maxScale = fallbackScale;
  line.ascent = font_.Ascent(FontFace::Regular) * maxScale;
  line.descent = font_.Descent(FontFace::Regular) * maxScale;
  line.gap = font_.LineGap(FontFace::Regular) * maxScale;
}

Vector2 TextLayout::Layout(std::span<const TextRun> runs, const TextBox& box,
                           std::vector<GlyphQuad>& out) {
  Collect(runs, box.pixelsPerUnit);
  // With nothing to place, out is left as it was; otherwise quads are appended to what it already
  // holds.
  if (items_.empty()) return {};
  BreakLines(box.rect.width, box.wrap);

  float height = 0.0f;
  float width = 0.0f;
  float fallback = items_.front().scale;
  for (Line& line : lines_) {
    // For a blank line this is the scale of its own newline; a last line past the end of the items
    // keeps the previous line's.
    if (line.begin < items_.size()) fallback = items_[line.begin].scale;
    Measure(line, fallback);
    height += line.ascent - line.descent + line.gap;
    width = std::max(width, line.width);
  }
  // The gap belongs between lines, so the last one's is taken off again.
  height -= lines_.back().gap;

  // Relies on the anchors being numbered row by row: 5 gives column 2 and row 1, the middle right.
  const int anchor = static_cast<int>(box.alignment);
  const int column = anchor % 3;  // 0 left, 1 centre, 2 right
  const int row = anchor / 3;     // 0 upper, 1 middle, 2 lower
  const Rect& r = box.rect;
  float top = r.y + r.height;
  if (row == 1) top = r.y + r.height * 0.5f + height * 0.5f;
  if (row == 2) top = r.y + height;

  for (const Line& line : lines_) {
    // Baseline and line start snap to whole pixels; within a line the pen keeps its fractions, so
    // rounding errors do not add up.
    const float baseline = std::round(top - line.ascent);
    float pen = r.x;
    if (column == 1) pen = r.x + (r.width - line.width) * 0.5f;
    if (column == 2) pen = r.x + r.width - line.width;
    pen = std::round(pen);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Item& item = items_[i];
      // Never null here, since newline items lie outside each line's range.
      const Glyph& g = *item.glyph;
      if (g.x1 > g.x0 && g.y1 > g.y0 && item.scale > 0.0f && item.codepoint != U' ') {
        const TextRun& run = runs[item.run];
        GlyphQuad quad;
        quad.rect = Rect::MinMaxRect({pen + g.x0 * item.scale, baseline + g.y0 * item.scale},
                                     {pen + g.x1 * item.scale, baseline + g.y1 * item.scale});
        quad.uvMin = {g.u0, g.v0};
        quad.uvMax = {g.u1, g.v1};
        quad.color = run.color.WithAlpha(run.color.a * box.alpha);
        out.push_back(quad);
      }
      // Advances for undrawn items too, which is how spaces make room.
      pen += item.advance;
    }
    top -= line.ascent - line.descent + line.gap;
  }
  return {width, height};
}

}  // namespace desktop
