#pragma once
// The browser page around the window: the canvas fills the page at the device's pixel ratio
// (portrait or landscape, following resizes and turns), every finger of the canvas's touch
// events goes to the window's listener, and the page being hidden or left pauses the game.

#include <functional>

#include "app/desktop/Window.h"

namespace web {

class CanvasLayer {
 public:
  /// The canvas's element selector in the page.
  static constexpr const char* kCanvas = "#canvas";

  /// The canvas's size in device pixels now (its CSS size times the pixel ratio).
  static void DevicePixels(int& width, int& height);

  /// Starts following the page for `window` (opened already). `visible` is called with false
  /// when the page is hidden or left, and true when it shows again.
  CanvasLayer(desktop::Window& window, std::function<void(bool visible)> visible);
  ~CanvasLayer();
  CanvasLayer(const CanvasLayer&) = delete;
  CanvasLayer& operator=(const CanvasLayer&) = delete;

  /// Sizes the canvas to the page again.
  void FitToPage();
  /// The page's visibility changed (from the browser's callbacks).
  void Visible(bool visible);
  /// A touch event of the browser: `kind` 0 start, 1 move, 2 end, 3 cancel; positions in CSS
  /// pixels from the canvas's top-left corner.
  void Touch(int kind, int finger, double cssX, double cssY);

 private:
  desktop::Window& window_;
  std::function<void(bool)> visible_;
  double cssWidth_ = 1.0;
  double cssHeight_ = 1.0;
};

}  // namespace web
