#pragma once
// Screenshots of the frame just drawn (before it is shown), written as PNG.

#include <filesystem>
#include <string>

namespace desktop {

/// Reads the `width` x `height` back buffer and writes it to `file`; false with a reason.
bool CaptureFramebuffer(const std::filesystem::path& file, int width, int height,
                        std::string& error);

}  // namespace desktop
