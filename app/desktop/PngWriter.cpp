/*
 * Mirrors a pixel buffer top to bottom in place and encodes a top-first RGBA buffer as PNG; both
 * turn down non-positive sizes and buffers too small for them.
 */
#include "app/desktop/PngWriter.h"

#include <stb_image_write.h>

#include <algorithm>

namespace desktop {

void FlipRows(std::vector<uint8_t>& pixels, int width, int height, int channels) {
  if (width <= 0 || height <= 0 || channels <= 0) return;
  const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
  if (pixels.size() < stride * static_cast<size_t>(height)) return;
  // The indices walk inwards swapping whole rows: with height 5, rows 0 and 4 trade places, then 1
  // and 3, and row 2 stays.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(
        pixels.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(top)),
        pixels.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(top + 1)),
        pixels.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(bottom)));
}

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgbaTopFirst) {
  if (width <= 0 || height <= 0) return false;
  if (rgbaTopFirst.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    return false;
  return stbi_write_png(file.string().c_str(), width, height, 4, rgbaTopFirst.data(), width * 4) !=
         0;
}

}  // namespace desktop
