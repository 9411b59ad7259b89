/*
 * Keeps a grid of colour icons in one RGBA bitmap and hands out the cell of each by name. The
 * bitmap comes either from Load, which opens a font and starts with clear pixels, or from Adopt,
 * which takes a finished one. Find then looks the name up and, on a miss, parses it and has Render
 * fill the next free cell. New pixels set dirty_ and outdate the mipmap levels; the uploader reads
 * UsedLevels first and calls MarkUploaded afterwards, which drops them.
 */
#include "app/desktop/IconAtlas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>
#include <utility>

// The browser build has no FreeType (none ships for its compiler here): its sprites keep their
// shapes and glyphs, as on a desktop without the icon font.
#ifndef __EMSCRIPTEN__
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace desktop {

#ifndef __EMSCRIPTEN__
namespace {

// A clear border around each icon keeps its neighbours out of the smaller mipmap levels.
constexpr int kBorder = 4;
// 144 - 2 * 4 = 136 pixels are left for the icon itself.
constexpr int kInner = IconAtlas::kCellSize - 2 * kBorder;

FT_Face AsFace(void* face) {
  return static_cast<FT_Face>(face);
}

}  // namespace

struct IconAtlas::FreeType {
  FT_Library library = nullptr;
  ~FreeType() {
    if (library) FT_Done_FreeType(library);
  }
};

IconAtlas::IconAtlas() = default;

// The face must go before its library: this body runs first, and freeType_ is destroyed after it
// as a member.
IconAtlas::~IconAtlas() {
  if (face_) FT_Done_Face(AsFace(face_));
}
#else
struct IconAtlas::FreeType {};

IconAtlas::IconAtlas() = default;

IconAtlas::~IconAtlas() = default;
#endif

std::filesystem::path IconAtlas::FindIconFont() {
  static const char* const kFiles[] = {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                                       "/usr/share/fonts/noto/NotoColorEmoji.ttf",
                                       "/usr/share/fonts/google-noto-emoji/NotoColorEmoji.ttf",
                                       "/usr/local/share/fonts/NotoColorEmoji.ttf"};
  for (const char* file : kFiles) {
    // The error_code overload turns a failed lookup into "not found" instead of an exception.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return {};
}

std::optional<char32_t> IconAtlas::ParseCodePoint(std::string_view icon) {
  if (icon.size() > 2 && (icon[0] == 'U' || icon[0] == 'u') && icon[1] == '+')
    icon.remove_prefix(2);
  // Only the first code point is drawn: a variation selector after it changes nothing here.
  icon = icon.substr(0, icon.find('-'));
  // Six hex digits reach at most 0xFFFFFF, so the sum below cannot overflow before the range
  // check.
  if (icon.empty() || icon.size() > 6) return std::nullopt;
  char32_t value = 0;
  for (char c : icon) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const int digit = std::isdigit(static_cast<unsigned char>(c))
                          ? c - '0'
                          : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    // "1F4B0" grows as 0x1, 0x1F, 0x1F4, 0x1F4B, 0x1F4B0.
    value = value * 16 + static_cast<char32_t>(digit);
  }
  if (value == 0 || value > 0x10FFFF) return std::nullopt;
  return value;
}

#ifdef __EMSCRIPTEN__
bool IconAtlas::Load(const std::filesystem::path&, std::string& error) {
  error = "colour icons are not drawn in the browser";
  return false;
}

std::optional<IconCell> IconAtlas::Render(char32_t) {
  return std::nullopt;
}
#else
bool IconAtlas::Load(const std::filesystem::path& font, std::string& error) {
  // An open face is kept, whatever path is passed. A failed Load leaves face_ null, so another
  // attempt starts over with a new library.
  if (face_) return true;
  freeType_ = std::make_unique<FreeType>();
  if (FT_Init_FreeType(&freeType_->library) != 0) {
    error = "FreeType could not start";
    return false;
  }
  FT_Face face = nullptr;
  if (font.empty() || FT_New_Face(freeType_->library, font.c_str(), 0, &face) != 0) {
    error = "cannot open the icon font " + font.string();
    return false;
  }
  if (!FT_HAS_COLOR(face)) {
    FT_Done_Face(face);
    error = font.string() + " has no colour glyphs";
    return false;
  }
  // Colour bitmap fonts come in fixed sizes; the first is the one they ship.
  if (face->num_fixed_sizes > 0)
    FT_Select_Size(face, 0);
  else
    FT_Set_Pixel_Sizes(face, 0, kInner);
  // Set only once the colour check has passed, because IsLoaded reads it.
  face_ = face;
  // 1728 x 1152 pixels of 4 bytes, all transparent, so the borders around icons need no drawing.
  pixels_.assign(static_cast<size_t>(Width()) * Height() * 4, 0);
  return true;
}

#endif

bool IconAtlas::Adopt(std::vector<uint8_t> pixels,
                      const std::map<std::string, IconCell, std::less<>>& cells) {
  // Checked before anything changes, so a refused bitmap leaves the atlas as it was.
  if (pixels.size() != static_cast<size_t>(Width()) * Height() * 4) return false;
  pixels_ = std::move(pixels);
  cells_.clear();
  for (const auto& [name, cell] : cells) cells_.emplace(name, cell);
  used_ = cells_.size();
  usedRows_ = 0;
  for (const auto& [name, cell] : cells) {
    // Cells lie on whole pixels: v1 times the height is the icon's bottom row.
    const auto bottom = static_cast<int>(std::lround(cell.v1 * static_cast<float>(Height())));
    // Rounds up to whole rows of cells: an icon ending at pixel 266 gives (266 + 143) / 144 = 2
    // rows.
    usedRows_ = std::max(usedRows_, std::min(kRows, (bottom + kCellSize - 1) / kCellSize));
  }
  dirty_ = true;
  levelsCurrent_ = false;
  adopted_ = true;
  return true;
}

void IconAtlas::MarkUploaded() {
  dirty_ = false;
  levels_ = {};
  levelsCurrent_ = false;
}

const std::vector<MipLevel>& IconAtlas::UsedLevels() {
  if (!levelsCurrent_) {
    // With no icons the used height is 0 and the chain comes back empty. The returned reference
    // shows new content after the next rebuild or MarkUploaded.
    levels_ = BuildMipChain(pixels_.data(), Width(), UsedHeight(), 4);
    levelsCurrent_ = true;
  }
  return levels_;
}

std::map<std::string, IconCell, std::less<>> IconAtlas::Cells() const {
  std::map<std::string, IconCell, std::less<>> out;
  // Names that failed are stored without a cell and are left out here.
  for (const auto& [name, cell] : cells_)
    if (cell) out.emplace(name, *cell);
  return out;
}

const IconCell* IconAtlas::Find(std::string_view icon) {
  if (!IsLoaded()) return nullptr;
  auto it = cells_.find(icon);
  if (it == cells_.end()) {
    const std::optional<char32_t> codePoint = ParseCodePoint(icon);
    std::optional<IconCell> cell = codePoint ? Render(*codePoint) : std::nullopt;
    // An empty result is stored too, which is what stops a retry. Map nodes do not move, so
    // pointers returned earlier stay valid as icons are added; Adopt clears the map and ends them.
    it = cells_.emplace(std::string(icon), cell).first;
  }
  return it->second ? &*it->second : nullptr;
}

#ifndef __EMSCRIPTEN__
std::optional<IconCell> IconAtlas::Render(char32_t codePoint) {
  // used_ is both the count and the index of the next free cell, so 96 means full.
  if (!face_ || used_ >= static_cast<size_t>(kColumns * kRows)) return std::nullopt;
  FT_Face face = AsFace(face_);
  const FT_UInt index = FT_Get_Char_Index(face, codePoint);
  // Index 0 is FreeType's answer for a character the font does not map.
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return std::nullopt;
  if (face->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    return std::nullopt;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // An outline rendered in normal mode arrives as grey coverage, not BGRA, and is refused here.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0)
    return std::nullopt;

  const int srcW = static_cast<int>(bitmap.width), srcH = static_cast<int>(bitmap.rows);
  // Larger strikes are boxed down to fit the cell, keeping their shape.
  const float scale = std::min(1.0f, static_cast<float>(kInner) / std::max(srcW, srcH));
  // A 272 x 136 strike has scale 0.5 and becomes 136 x 68; the lower bound of 1 keeps a very thin
  // one from vanishing.
  const int dstW = std::max(1, static_cast<int>(srcW * scale));
  const int dstH = std::max(1, static_cast<int>(srcH * scale));
  // Cells fill row by row: used_ = 14 is column 2, row 1.
  const int column = static_cast<int>(used_) % kColumns, row = static_cast<int>(used_) / kColumns;
  const int x0 = column * kCellSize + (kCellSize - dstW) / 2;
  const int y0 = row * kCellSize + (kCellSize - dstH) / 2;
  for (int y = 0; y < dstH; ++y) {
    for (int x = 0; x < dstW; ++x) {
      // Average the source pixels this one covers (premultiplied, so averaging is right).
      const int sx0 = x * srcW / dstW, sx1 = std::max(sx0 + 1, (x + 1) * srcW / dstW);
      // For 272 source columns shrunk to 136, x = 5 averages columns 10 and 11.
      const int sy0 = y * srcH / dstH, sy1 = std::max(sy0 + 1, (y + 1) * srcH / dstH);
      float b = 0, g = 0, r = 0, a = 0;
      for (int sy = sy0; sy < sy1; ++sy) {
        // Rows are stepped by pitch, since a FreeType row may be longer than its pixels.
        const unsigned char* src = bitmap.buffer + sy * bitmap.pitch + sx0 * 4;
        for (int sx = sx0; sx < sx1; ++sx, src += 4) {
          b += src[0];
          g += src[1];
          r += src[2];
          a += src[3];
        }
      }
      const float n = static_cast<float>((sx1 - sx0) * (sy1 - sy0));
      uint8_t* dst = &pixels_[(static_cast<size_t>(y0 + y) * Width() + x0 + x) * 4];
      // The renderer blends straight alpha: undo the font's premultiplication.
      const float unmul = a > 0.0f ? 255.0f / a : 0.0f;
      // Source order is BGRA, the atlas is RGBA. Sums serve without dividing by n, which cancels
      // out: over 4 pixels, r = 200 and a = 510 give 200 * 255 / 510 = 100, while alpha is 510 /
      // 4, stored as 127.
      dst[0] = static_cast<uint8_t>(std::min(255.0f, r * unmul));
      dst[1] = static_cast<uint8_t>(std::min(255.0f, g * unmul));
      dst[2] = static_cast<uint8_t>(std::min(255.0f, b * unmul));
      dst[3] = static_cast<uint8_t>(a / n);
    }
  }
  // Advanced only after drawing, so the early returns above use up no cell.
  ++used_;
  usedRows_ = std::max(usedRows_, row + 1);
  dirty_ = true;
  levelsCurrent_ = false;
  const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
  return IconCell{x0 / w, y0 / h, (x0 + dstW) / w, (y0 + dstH) / h, dstW, dstH};
}
#endif

}  // namespace desktop
