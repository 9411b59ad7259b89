#pragma once
// The game's window: a GLFW window with an OpenGL 3.3 core context and vertical sync, turning
// GLFW's callbacks into calls on a listener in framebuffer pixels with the origin at the
// bottom-left (the engine's screen convention). GLFW reports no touches on X11; a platform that
// has them (the browser's canvas) calls the listener's touch methods the same way.

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

struct GLFWwindow;

namespace desktop {

/// What the window tells the app. Every call comes from Window::PollEvents.
class WindowListener {
 public:
  virtual ~WindowListener() = default;
  /// The framebuffer changed size (0 x 0 while minimised).
  virtual void OnResize(int width, int height) = 0;
  virtual void OnFocus(bool focused) = 0;
  virtual void OnMinimize(bool minimized) = 0;
  virtual void OnMouseButton(bool down, engine::Vector2 point) = 0;
  virtual void OnMouseMove(engine::Vector2 point) = 0;
  /// A finger went down, moved, lifted, or was taken away by the system (`cancelled`).
  virtual void OnTouchDown(int finger, engine::Vector2 point) = 0;
  virtual void OnTouchMove(int finger, engine::Vector2 point) = 0;
  virtual void OnTouchUp(int finger, engine::Vector2 point, bool cancelled) = 0;
  virtual void OnKey(engine::KeyCode key, bool down) = 0;
  virtual void OnCloseRequest() = 0;
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Starts GLFW and its display connection (Open does it when not done yet); false with a reason
  /// in `error`. GLFW sets the process's character locale here, so threads that read the locale
  /// start after this.
  bool Connect(std::string& error);
  /// Opens the window (hidden when `visible` is false) and makes its context current; false with
  /// a reason in `error`.
  bool Open(const std::string& title, int width, int height, bool visible, std::string& error);
  /// Delivers pending events to the listener.
  void PollEvents() const;
  /// Shows the drawn frame (waits for the display's refresh while vertical sync is on).
  void SwapBuffers();
  void SetListener(WindowListener* listener) { listener_ = listener; }
  WindowListener* Listener() const { return listener_; }
  /// Gives the drawing surface a new size in pixels and tells the listener (the browser's canvas,
  /// which follows the page rather than a window manager).
  void Resize(int width, int height);
  bool ShouldClose() const;
  int FramebufferWidth() const { return fbWidth_; }
  int FramebufferHeight() const { return fbHeight_; }
  GLFWwindow* Handle() const { return window_; }
  /// Seconds since GLFW started.
  static double Seconds();
  /// Sleeps until an event arrives or `seconds` pass (for a minimised window).
  static void WaitEvents(double seconds);

 private:
  static Window& From(GLFWwindow* window);
  engine::Vector2 ToFramebuffer(double x, double y) const;
#ifndef __EMSCRIPTEN__
  void MapWithoutWaiting();
#endif

  GLFWwindow* window_ = nullptr;
  WindowListener* listener_ = nullptr;
  int fbWidth_ = 0;
  int fbHeight_ = 0;
  bool ownsGlfw_ = false;
  bool showAfterFirstFrame_ = false;  // mapped without GLFW's show (MapWithoutWaiting)
};

}  // namespace desktop
