#pragma once
// Mipmap levels built on the CPU with a 2x2 box filter. The software GL driver under Xvfb takes
// tens of milliseconds per glGenerateMipmap on a large atlas; this takes a few, so the first
// frame comes sooner and text and icons still shrink smoothly.

#include <cstdint>
#include <vector>

namespace desktop {

struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * channels, rows top to bottom
};

/// Levels 1 and down to 1 x 1 of a `width` x `height` image of `channels` bytes per pixel (level
/// 0 is the image itself, not repeated). Sides halve rounding down (an odd side leaves out its
/// last row or column); a side of 1 stays 1.
std::vector<MipLevel> BuildMipChain(const uint8_t* pixels, int width, int height, int channels);

}  // namespace desktop
