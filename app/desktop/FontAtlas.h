#pragma once
// The interface's two typefaces (regular and bold) baked once into one 8-bit coverage bitmap for
// the GPU, with the metrics a text layout needs. Text, digits, Latin-1 and a few symbol blocks
// (arrows, geometric shapes, misc symbols, dingbats: the glyphs that stand in for icons) are
// baked; anything else falls back to '?'. Sizes here are in baked pixels: scale by
// (wanted size / BakeSize()).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// Which typeface a glyph comes from.
enum class FontFace { Regular = 0, Bold = 1 };

/// One baked glyph: its box around the pen (at the baseline, y up) and where it lies in the atlas.
struct Glyph {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  ///< box relative to the pen, baked pixels, y up
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  ///< atlas coordinates 0..1; v0 is the glyph's top row
  float advance = 0;                     ///< pen movement after the glyph
  int fontGlyph = 0;                     ///< the typeface's own glyph number (for kerning)
  int face = 0;                          ///< the FontFace it was baked from
};

class FontAtlas {
 public:
  FontAtlas();
  ~FontAtlas();
  FontAtlas(FontAtlas&&) noexcept;
  FontAtlas& operator=(FontAtlas&&) noexcept;

  /// The first existing `fileName` in the usual font folders, or empty when there is none.
  static std::filesystem::path FindFontFile(std::string_view fileName);

  /// Reads both typefaces and bakes them at `bakeSize` pixels (ascent to descent); false with a
  /// reason in `error` when a file is missing, unreadable or not a font, or the atlas is full.
  bool Load(const std::filesystem::path& regular, const std::filesystem::path& bold,
            std::string& error, int bakeSize = 64);
  /// True after a successful Load.
  bool IsLoaded() const { return !pixels_.empty(); }

  /// The glyph for a code point; the regular face stands in for a bold glyph it lacks, and '?'
  /// for one neither has. Only valid while loaded.
  const Glyph& Find(FontFace face, char32_t codepoint) const;
  /// Extra pen movement between two glyphs of the same face, in baked pixels.
  float Kerning(FontFace face, const Glyph& left, const Glyph& right) const;
  /// Height above the baseline of the face's tallest letters, baked pixels.
  float Ascent(FontFace face) const;
  /// Depth below the baseline (negative), baked pixels.
  float Descent(FontFace face) const;
  /// Gap between one line's descent and the next line's ascent, baked pixels.
  float LineGap(FontFace face) const;
  /// The pixel height the glyphs were baked at.
  float BakeSize() const { return static_cast<float>(bakeSize_); }

  /// The atlas bitmap: Width() x Height() bytes, first row at the top.
  std::span<const uint8_t> Pixels() const { return pixels_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  struct Face;
  bool Bake(std::string& error);

  std::unique_ptr<Face> faces_[2];
  std::vector<uint8_t> pixels_;
  int width_ = 0;
  int height_ = 0;
  int bakeSize_ = 64;
};

}  // namespace desktop
