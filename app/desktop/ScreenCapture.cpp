#include "app/desktop/ScreenCapture.h"

#include <vector>

#include "app/desktop/GlHeaders.h"
#include "app/desktop/PngWriter.h"

namespace desktop {

bool CaptureFramebuffer(const std::filesystem::path& file, int width, int height,
                        std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "the window has no area to capture";
    return false;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The interface leaves partly transparent alpha behind; a screenshot is opaque.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  FlipRows(pixels, width, height, 4);  // GL reads bottom row first
  if (!WritePng(file, width, height, pixels)) {
    error = "cannot write \"" + file.string() + "\"";
    return false;
  }
  return true;
}

}  // namespace desktop
