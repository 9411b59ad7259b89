#pragma once
// Writing screenshots: GPU read-backs come bottom row first, PNG files want the top row first.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace desktop {

/// Reverses the order of the `height` rows of `width` x `channels` bytes in place.
void FlipRows(std::vector<uint8_t>& pixels, int width, int height, int channels);

/// Writes RGBA pixels given top row first as a PNG; false when the file cannot be written or
/// the buffer does not hold width x height pixels.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgbaTopFirst);

}  // namespace desktop
