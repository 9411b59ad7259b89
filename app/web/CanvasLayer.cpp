/*
 * Connects the browser's resize, visibility and touch events to one window. The callbacks are
 * plain functions, so they reach the object through a file-level pointer that the constructor sets
 * and the destructor clears. A resize measures the canvas in CSS pixels and sizes the window in
 * device pixels. Touches are then scaled by the ratio of those two sizes, so both must come from
 * the same fit.
 */
#include "app/web/CanvasLayer.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace web {
namespace {

// The layer that receives the events. There is room for one at a time, and events arriving while
// this is null are dropped.
CanvasLayer* g_layer = nullptr;

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
  if (g_layer) g_layer->FitToPage();
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (g_layer) g_layer->Visible(!event->hidden);
  return EM_FALSE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
  if (!g_layer) return EM_FALSE;
  const int kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? 0
                   : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? 1
                   : type == EMSCRIPTEN_EVENT_TOUCHEND  ? 2
                                                        : 3;
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The list also holds fingers that merely rest on the screen. Without this check, lifting one
    // of two fingers would report both as up.
    if (!touch.isChanged) continue;
    g_layer->Touch(kind, static_cast<int>(touch.identifier), static_cast<double>(touch.targetX),
                   static_cast<double>(touch.targetY));
  }
  return EM_TRUE;  // no scrolling, zooming or imitated mouse events on the canvas
}

}  // namespace

// Exported under a C name so the script's pagehide listener can call it. That listener stays on
// the page after the layer is gone, hence the null check.
extern "C" EMSCRIPTEN_KEEPALIVE void seven_web_page_hidden() {
  if (g_layer) g_layer->Visible(false);
}

void CanvasLayer::DevicePixels(int& width, int& height) {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  // Rounded to the nearest pixel: 411 CSS pixels at a ratio of 2.625 are 1078.875, so 1079. A
  // canvas without a size still gives 1, not 0.
  width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
}

CanvasLayer::CanvasLayer(desktop::Window& window, std::function<void(bool)> visible)
    : window_(window), visible_(std::move(visible)) {
  g_layer = this;
  // The window library reads touches as presses of the mouse at the last cursor position; the
  // fingers come from the touch events below instead.
  EM_ASM({
    var canvas = Module['canvas'];
    canvas.removeEventListener('touchstart', GLFW.onMouseButtonDown, true);
    canvas.removeEventListener('touchmove', GLFW.onMousemove, true);
    canvas.removeEventListener('touchend', GLFW.onMouseButtonUp, true);
    canvas.removeEventListener('touchcancel', GLFW.onMouseButtonUp, true);
    window.addEventListener(
        'pagehide', function() { Module._seven_web_page_hidden(); });
  });
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnResize);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
  // The first fit is done by hand, since loading the page need not raise a resize event. Until it
  // runs, the CSS size is the placeholder 1 by 1 and touches would be scaled wrongly.
  FitToPage();
}

CanvasLayer::~CanvasLayer() {
  // Registering a null callback removes the earlier one.
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, nullptr);
  g_layer = nullptr;
}

void CanvasLayer::FitToPage() {
  emscripten_get_element_css_size(kCanvas, &cssWidth_, &cssHeight_);
  int width = 1, height = 1;
  DevicePixels(width, height);
  window_.Resize(width, height);
}

void CanvasLayer::Visible(bool visible) {
  if (visible_) visible_(visible);
}

void CanvasLayer::Touch(int kind, int finger, double cssX, double cssY) {
  desktop::WindowListener* listener = window_.Listener();
  // A canvas with no CSS size would mean dividing by zero below, so its touches are dropped.
  if (!listener || cssWidth_ <= 0 || cssHeight_ <= 0) return;
  // Device pixels with the origin at the bottom-left, as the window's mouse positions.
  const double sx = window_.FramebufferWidth() / cssWidth_;
  const double sy = window_.FramebufferHeight() / cssHeight_;
  // With a 400 by 800 CSS canvas and an 800 by 1600 framebuffer, a touch at (100, 200) becomes
  // (200, 1600 - 400) = (200, 1200).
  const engine::Vector2 point{static_cast<float>(cssX * sx),
                              static_cast<float>(window_.FramebufferHeight() - cssY * sy)};
  switch (kind) {
    case 0:
      listener->OnTouchDown(finger, point);
      break;
    case 1:
      listener->OnTouchMove(finger, point);
      break;
    default:
      // End and cancel both lift the finger; the last argument is true for a cancel.
      listener->OnTouchUp(finger, point, kind == 3);
      break;
  }
}

}  // namespace web
