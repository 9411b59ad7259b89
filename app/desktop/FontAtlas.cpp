/*
 * Bakes a regular and a bold TrueType face into one single-channel texture and answers glyph
 * lookups from it. Load reads and measures both fonts, then calls Bake, which packs the glyph
 * bitmaps, cuts off the empty rows and fills each face's lookup tables. The pixels and the
 * texture's size are stored only when all of that has worked. Find, Kerning and the metric getters
 * use faces_ unchecked, so they need a successful Load first.
 */
#include "app/desktop/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace desktop {
namespace {

// Blocks baked for every face; symbol blocks only where the face has the glyph.
constexpr std::pair<char32_t, char32_t> kRanges[] = {
    {0x20, 0x7E},      // ASCII
    {0xA0, 0xFF},      // Latin-1
    {0x2010, 0x2027},  // dashes, quotes, bullet, ellipsis
    {0x20AC, 0x20AC},  // euro
    {0x2190, 0x21FF},  // arrows
    {0x25A0, 0x25FF},  // geometric shapes
    {0x2600, 0x26FF},  // misc symbols (anchor, skull, stars, ...)
    {0x2700, 0x27BF},  // dingbats (checks, crosses, ...)
};

constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 2048;

// A file that cannot be opened and an empty one both give an empty vector, which Load reports as
// unreadable.
std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

struct FontAtlas::Face {
  // stb_truetype keeps a pointer into these bytes in info, so they must stay unchanged for as long
  // as the face is used.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float scale = 1.0f;
  float ascent = 0, descent = 0, lineGap = 0;
  std::array<int, 128> ascii{};  // glyph slot + 1 of ASCII code points, 0 when missing
  // Holds the plain slot without the added 1, since a missing glyph simply has no entry.
  std::unordered_map<char32_t, int> others;
  std::vector<Glyph> glyphs;

  // Returns -1 for a missing glyph. If every glyph from the space on is present, "A" has slot 33,
  // is stored as 34 and comes back as 33.
  int Slot(char32_t c) const {
    if (c < 128) return ascii[c] - 1;
    auto it = others.find(c);
    return it == others.end() ? -1 : it->second;
  }
};

// Defaulted here, where Face is complete, because destroying the faces needs its full definition.
FontAtlas::FontAtlas() = default;
FontAtlas::~FontAtlas() = default;
FontAtlas::FontAtlas(FontAtlas&&) noexcept = default;
FontAtlas& FontAtlas::operator=(FontAtlas&&) noexcept = default;

std::filesystem::path FontAtlas::FindFontFile(std::string_view fileName) {
  static const char* const kFolders[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                                         "/usr/share/fonts/dejavu", "/usr/local/share/fonts"};
  for (const char* folder : kFolders) {
    // With an error code the check does not throw on a missing folder; the search just goes on,
    // and the first match wins.
    std::error_code ec;
    std::filesystem::path candidate = std::filesystem::path(folder) / fileName;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

bool FontAtlas::Load(const std::filesystem::path& regular, const std::filesystem::path& bold,
                     std::string& error, int bakeSize) {
  pixels_.clear();
  bakeSize_ = bakeSize < 8 ? 8 : bakeSize;
  const std::filesystem::path* paths[2] = {&regular, &bold};
  for (int i = 0; i < 2; ++i) {
    auto face = std::make_unique<Face>();
    face->data = ReadFile(*paths[i]);
    if (face->data.empty()) {
      error = "cannot read the font file \"" + paths[i]->string() + "\"";
      return false;
    }
    const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
      error = "\"" + paths[i]->string() + "\" is not a TrueType font";
      return false;
    }
    // Scales font units so that ascent minus descent spans bakeSize_ pixels. With 1500 and -500
    // units at size 40 the scale is 0.02, the ascent 30 and the descent -10.
    face->scale = stbtt_ScaleForPixelHeight(&face->info, static_cast<float>(bakeSize_));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    face->ascent = static_cast<float>(ascent) * face->scale;
    face->descent = static_cast<float>(descent) * face->scale;
    face->lineGap = static_cast<float>(gap) * face->scale;
    faces_[i] = std::move(face);
  }
  return Bake(error);
}

bool FontAtlas::Bake(std::string& error) {
  std::vector<uint8_t> pixels(static_cast<size_t>(kAtlasWidth) * kAtlasHeight, 0);
  stbtt_pack_context pack;
  // The 2 is the padding in pixels between glyphs, so filtering does not pull in a neighbour's
  // edge.
  if (!stbtt_PackBegin(&pack, pixels.data(), kAtlasWidth, kAtlasHeight, 0, 2, nullptr)) {
    error = "cannot start packing the font atlas";
    return false;
  }
  std::vector<int> codepoints[2];
  std::vector<stbtt_packedchar> packed[2];
  bool ok = true;
  for (int f = 0; f < 2 && ok; ++f) {
    Face& face = *faces_[f];
    // Bold only needs what text uses; symbols come from the regular face.
    for (auto [first, last] : kRanges) {
      // Stops at the arrows, which relies on kRanges being in ascending order.
      if (f == 1 && first >= 0x2190) break;
      // The question mark is packed even if the font lacks it, because Find falls back on its
      // slot.
      for (char32_t c = first; c <= last; ++c)
        if (stbtt_FindGlyphIndex(&face.info, static_cast<int>(c)) != 0 || c == U'?')
          codepoints[f].push_back(static_cast<int>(c));
    }
    // Sized before its address is handed over; entry i then belongs to code point i.
    packed[f].resize(codepoints[f].size());
    stbtt_pack_range range{};
    range.font_size = static_cast<float>(bakeSize_);
    range.array_of_unicode_codepoints = codepoints[f].data();
    range.num_chars = static_cast<int>(codepoints[f].size());
    range.chardata_for_range = packed[f].data();
    ok = stbtt_PackFontRanges(&pack, face.data.data(), 0, &range, 1) != 0;
  }
  stbtt_PackEnd(&pack);
  if (!ok) {
    error = "the font atlas is too small for the baked glyphs";
    return false;
  }
  // The glyphs fill about a third of the packing area from the top: the rows below them are cut
  // off, so the texture, its smaller levels and their upload are a third the size. One clear row
  // stays under the lowest glyph for the filtering, and the height a multiple of 4 for the levels.
  int used = 0;
  for (const auto& face : packed)
    for (const stbtt_packedchar& p : face) used = std::max(used, static_cast<int>(p.y1));
  // Rounds up to a multiple of 4 after adding the clear row: 701 used rows need 702 and become
  // 704.
  const int height = std::min(kAtlasHeight, (used + 1 + 3) / 4 * 4);
  // Rows are stored from the top at full width, so shrinking the buffer drops just the bottom
  // ones.
  pixels.resize(static_cast<size_t>(kAtlasWidth) * height);
  for (int f = 0; f < 2; ++f) {
    Face& face = *faces_[f];
    face.glyphs.clear();
    face.ascii.fill(0);
    face.others.clear();
    for (size_t i = 0; i < codepoints[f].size(); ++i) {
      const stbtt_packedchar& p = packed[f][i];
      Glyph g;
      g.x0 = p.xoff;
      g.x1 = p.xoff2;
      // Packed offsets grow downwards from the baseline and glyph ones upwards, so they swap and
      // change sign: -20 and 5 become a bottom of -5 and a top of 20.
      g.y0 = -p.yoff2;
      g.y1 = -p.yoff;
      g.u0 = static_cast<float>(p.x0) / kAtlasWidth;
      g.u1 = static_cast<float>(p.x1) / kAtlasWidth;
      // Divided by the cut height, not kAtlasHeight: row 352 of 704 is 0.5.
      g.v0 = static_cast<float>(p.y0) / static_cast<float>(height);
      g.v1 = static_cast<float>(p.y1) / static_cast<float>(height);
      g.advance = p.xadvance;
      g.fontGlyph = stbtt_FindGlyphIndex(&face.info, codepoints[f][i]);
      g.face = f;
      const int slot = static_cast<int>(face.glyphs.size());
      face.glyphs.push_back(g);
      const auto c = static_cast<char32_t>(codepoints[f][i]);
      if (c < 128)
        face.ascii[c] = slot + 1;
      else
        face.others.emplace(c, slot);
    }
  }
  pixels_ = std::move(pixels);
  width_ = kAtlasWidth;
  height_ = height;
  return true;
}

// Tries the wanted face, then the regular one, then the wanted face's question mark, which Bake
// puts in both faces, so there is a glyph to return for every code point.
const Glyph& FontAtlas::Find(FontFace face, char32_t codepoint) const {
  const Face& wanted = *faces_[static_cast<int>(face)];
  if (int slot = wanted.Slot(codepoint); slot >= 0) return wanted.glyphs[static_cast<size_t>(slot)];
  const Face& regular = *faces_[0];
  if (int slot = regular.Slot(codepoint); slot >= 0)
    return regular.glyphs[static_cast<size_t>(slot)];
  return wanted.glyphs[static_cast<size_t>(wanted.Slot(U'?'))];
}

float FontAtlas::Kerning(FontFace face, const Glyph& left, const Glyph& right) const {
  // A glyph borrowed from the other face has no kerning pairs with this one.
  if (left.face != static_cast<int>(face) || right.face != left.face) return 0.0f;
  // The pair's adjustment comes in font units, so the face's scale turns it into pixels at the
  // baked size.
  const Face& f = *faces_[static_cast<int>(face)];
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&f.info, left.fontGlyph, right.fontGlyph)) *
         f.scale;
}

float FontAtlas::Ascent(FontFace face) const {
  return faces_[static_cast<int>(face)]->ascent;
}
float FontAtlas::Descent(FontFace face) const {
  return faces_[static_cast<int>(face)]->descent;
}
float FontAtlas::LineGap(FontFace face) const {
  return faces_[static_cast<int>(face)]->lineGap;
}

}  // namespace desktop
