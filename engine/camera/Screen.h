#pragma once
// The size of the window or device screen in pixels, which cameras project onto. Headless runs
// keep the 1080x1920 portrait default; the desktop app sets the real size on every resize.

#include "engine/math/Vector2.h"
#include "engine/scene/Runtime.h"

namespace engine {

class Screen : public RuntimeService {
 public:
  /// Default portrait phone size used when no app reports one.
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  /// Created by Runtime::Service with the default size.
  explicit Screen(Runtime&) {}

  /// Width in pixels (always at least 1).
  int Width() const { return width_; }
  /// Height in pixels (always at least 1).
  int Height() const { return height_; }
  /// (Width, Height) as floats.
  Vector2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  /// Width over height.
  float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
  /// Sets the size; values below 1 (a minimised window) are ignored so projections stay finite.
  void SetSize(int width, int height) {
    if (width < 1 || height < 1) return;
    width_ = width;
    height_ = height;
  }

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
};

}  // namespace engine
