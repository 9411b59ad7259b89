#pragma once
// Colour icons for the interface, rendered from a colour emoji font (Noto Color Emoji, OFL,
// Debian package fonts-noto-color-emoji) through FreeType. A sprite names its icon by code
// point ("icon": "1F4B0"); the first time a sprite is drawn its icon is rendered into the next
// free cell of one RGBA bitmap, which the renderer uploads again when it has changed. A missing
// font, an unknown code point or a full bitmap leave the sprite to its shape and glyph.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop/MipChain.h"

namespace desktop {

/// Where one icon lies in the bitmap, and its pixel size there.
struct IconCell {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  ///< 0..1; v0 is the icon's top row
  int width = 0, height = 0;
  /// Width over height.
  float Aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
};

class IconAtlas {
 public:
  /// Cells of the bitmap: columns x rows, each kCellSize pixels square with a clear border.
  static constexpr int kColumns = 12;
  static constexpr int kRows = 8;
  static constexpr int kCellSize = 144;

  IconAtlas();
  ~IconAtlas();
  IconAtlas(const IconAtlas&) = delete;
  IconAtlas& operator=(const IconAtlas&) = delete;

  /// The colour emoji font in the usual font folders, or empty when it is not installed.
  static std::filesystem::path FindIconFont();
  /// "1F4B0" or "U+1F4B0" (hex; a "-FE0F" style suffix is ignored) as a code point.
  static std::optional<char32_t> ParseCodePoint(std::string_view icon);

  /// Opens the font; false with a reason in `error` when it is missing or has no colour glyphs.
  bool Load(const std::filesystem::path& font, std::string& error);
  bool IsLoaded() const { return face_ != nullptr || adopted_; }
  /// Takes icons rendered earlier (BakedIcons: the browser build has no font renderer): the
  /// bitmap, Width() x Height() RGBA, and each icon's cell. Icons not among them stay missing.
  /// False when the bitmap is not of the atlas's size.
  bool Adopt(std::vector<uint8_t> pixels,
             const std::map<std::string, IconCell, std::less<>>& cells);
  /// The icons rendered so far with their cells.
  std::map<std::string, IconCell, std::less<>> Cells() const;

  /// The cell of `icon`, rendering it on first use; nullptr when the font lacks it, the name is
  /// not a code point or the bitmap is full (each failure is remembered, not retried).
  const IconCell* Find(std::string_view icon);

  /// The bitmap: Width() x Height() RGBA pixels (straight alpha), first row at the top.
  std::span<const uint8_t> Pixels() const { return pixels_; }
  int Width() const { return kColumns * kCellSize; }
  int Height() const { return kRows * kCellSize; }
  /// True when icons were added since the last MarkUploaded().
  bool IsDirty() const { return dirty_; }
  /// Also drops the levels (UsedLevels): the texture has them now.
  void MarkUploaded();
  /// The smaller levels (BuildMipChain) of the used rows, the part the renderer uploads: built
  /// on the first call after icons arrive and kept until more do, so that they can be made
  /// ahead, off the thread that uploads them.
  const std::vector<MipLevel>& UsedLevels();
  /// Number of icons rendered so far.
  size_t Count() const { return used_; }
  /// Rows of pixels from the top that hold every icon so far, in whole rows of cells (0 while
  /// there is none): the part of the bitmap worth uploading.
  int UsedHeight() const { return usedRows_ * kCellSize; }

 private:
  struct FreeType;
  std::optional<IconCell> Render(char32_t codePoint);

  std::unique_ptr<FreeType> freeType_;
  void* face_ = nullptr;  // FT_Face, kept out of this header
  std::vector<uint8_t> pixels_;
  std::map<std::string, std::optional<IconCell>, std::less<>> cells_;
  size_t used_ = 0;
  int usedRows_ = 0;
  bool dirty_ = false;
  bool adopted_ = false;
  std::vector<MipLevel> levels_;  // UsedLevels, while levelsCurrent_
  bool levelsCurrent_ = false;
};

}  // namespace desktop
