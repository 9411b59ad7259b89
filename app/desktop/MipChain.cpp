/*
 * Shrinks an image by repeated halving, averaging each level from the one before it instead of
 * from the full image. The source pointer and its size step down the chain until both sides are 1.
 * Levels made from two even sides take a short pass; the others take a general one that clamps its
 * sample positions.
 */
#include "app/desktop/MipChain.h"

#include <algorithm>

namespace desktop {

std::vector<MipLevel> BuildMipChain(const uint8_t* pixels, int width, int height, int channels) {
  std::vector<MipLevel> levels;
  // Unusable input gives an empty chain, as does a 1 x 1 image, which has no smaller level.
  if (!pixels || width < 1 || height < 1 || channels < 1) return levels;
  const uint8_t* source = pixels;
  int sw = width;
  int sh = height;
  while (sw > 1 || sh > 1) {
    MipLevel level;
    level.width = std::max(1, sw / 2);
    level.height = std::max(1, sh / 2);
    level.pixels.resize(static_cast<size_t>(level.width) * level.height * channels);
    const size_t stride = static_cast<size_t>(sw) * channels;
    if (sw % 2 == 0 && sh % 2 == 0) {
      // Even sides (the usual power-of-two atlas): no edge to clamp, one straight pass.
      const size_t rowBytes = static_cast<size_t>(level.width) * channels;
      for (int y = 0; y < level.height; ++y) {
        const uint8_t* row0 = source + static_cast<size_t>(2 * y) * stride;
        const uint8_t* row1 = row0 + stride;
        uint8_t* out = level.pixels.data() + static_cast<size_t>(y) * rowBytes;
        // The inner loop moves both rows on by one pixel and this step by another, so each output
        // pixel consumes two source columns.
        for (const uint8_t* end = out + rowBytes; out != end; row0 += channels, row1 += channels) {
          for (int c = 0; c < channels; ++c, ++out, ++row0, ++row1)
            *out =
                static_cast<uint8_t>((row0[0] + row0[channels] + row1[0] + row1[channels] + 2) / 4);
        }
      }
      levels.push_back(std::move(level));
      // Read from the stored level, because the move has emptied the local one.
      source = levels.back().pixels.data();
      sw = levels.back().width;
      sh = levels.back().height;
      continue;
    }
    for (int y = 0; y < level.height; ++y) {
      // A height of 1 clamps row 1 back to row 0, which then counts twice. A width of 5 gives 2
      // pixels, from columns 0 to 3.
      const uint8_t* row0 = source + static_cast<size_t>(std::min(2 * y, sh - 1)) * stride;
      const uint8_t* row1 = source + static_cast<size_t>(std::min(2 * y + 1, sh - 1)) * stride;
      uint8_t* out = level.pixels.data() + static_cast<size_t>(y) * level.width * channels;
      for (int x = 0; x < level.width; ++x) {
        const size_t a = static_cast<size_t>(std::min(2 * x, sw - 1)) * channels;
        const size_t b = static_cast<size_t>(std::min(2 * x + 1, sw - 1)) * channels;
        // Adding 2 before dividing by 4 rounds to nearest: 10, 11, 11, 11 sum to 43 and give 11,
        // not 10.
        for (int c = 0; c < channels; ++c)
          out[static_cast<size_t>(x) * channels + c] =
              static_cast<uint8_t>((row0[a + c] + row0[b + c] + row1[a + c] + row1[b + c] + 2) / 4);
      }
    }
    levels.push_back(std::move(level));
    const MipLevel& made = levels.back();
    source = made.pixels.data();
    sw = made.width;
    sh = made.height;
  }
  return levels;
}

}  // namespace desktop
