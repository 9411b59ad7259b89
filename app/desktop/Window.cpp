#include "app/desktop/Window.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdlib>

#include "app/desktop/StartupClock.h"
#ifndef __EMSCRIPTEN__
#include "app/desktop/X11Map.h"
#endif
#include "engine/core/Log.h"

namespace desktop {
namespace {

using engine::KeyCode;

KeyCode MapKey(int key) {
  if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - GLFW_KEY_A));
  if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - GLFW_KEY_0));
  if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - GLFW_KEY_F1));
  switch (key) {
    case GLFW_KEY_UP:
      return KeyCode::UpArrow;
    case GLFW_KEY_DOWN:
      return KeyCode::DownArrow;
    case GLFW_KEY_LEFT:
      return KeyCode::LeftArrow;
    case GLFW_KEY_RIGHT:
      return KeyCode::RightArrow;
    case GLFW_KEY_SPACE:
      return KeyCode::Space;
    case GLFW_KEY_ENTER:
      return KeyCode::Return;
    case GLFW_KEY_ESCAPE:
      return KeyCode::Escape;
    case GLFW_KEY_TAB:
      return KeyCode::Tab;
    case GLFW_KEY_BACKSPACE:
      return KeyCode::Backspace;
    case GLFW_KEY_GRAVE_ACCENT:
      return KeyCode::BackQuote;
    case GLFW_KEY_LEFT_SHIFT:
      return KeyCode::LeftShift;
    case GLFW_KEY_RIGHT_SHIFT:
      return KeyCode::RightShift;
    case GLFW_KEY_LEFT_CONTROL:
      return KeyCode::LeftControl;
    case GLFW_KEY_RIGHT_CONTROL:
      return KeyCode::RightControl;
    case GLFW_KEY_LEFT_ALT:
      return KeyCode::LeftAlt;
    case GLFW_KEY_RIGHT_ALT:
      return KeyCode::RightAlt;
    default:
      return KeyCode::None;
  }
}

// GLFW's description of its last error, when it keeps one (the browser's GLFW does not).
std::string LastGlfwError() {
#ifdef __EMSCRIPTEN__
  return {};
#else
  const char* description = nullptr;
  glfwGetError(&description);
  return description ? description : "";
#endif
}

}  // namespace

Window::~Window() {
  if (window_) glfwDestroyWindow(window_);
  if (ownsGlfw_) glfwTerminate();
}

Window& Window::From(GLFWwindow* window) {
  return *static_cast<Window*>(glfwGetWindowUserPointer(window));
}

double Window::Seconds() {
  return glfwGetTime();
}

void Window::WaitEvents(double seconds) {
  glfwWaitEventsTimeout(seconds);
}

engine::Vector2 Window::ToFramebuffer(double x, double y) const {
  // Cursor positions are in window coordinates (top-left origin); on high-density screens the
  // framebuffer has more pixels than the window has units.
  int w = 1, h = 1;
  glfwGetWindowSize(window_, &w, &h);
  const double sx = w > 0 ? static_cast<double>(fbWidth_) / w : 1.0;
  const double sy = h > 0 ? static_cast<double>(fbHeight_) / h : 1.0;
  return {static_cast<float>(x * sx), static_cast<float>(fbHeight_ - y * sy)};
}

bool Window::Connect(std::string& error) {
  if (ownsGlfw_) return true;
  glfwSetErrorCallback(nullptr);
#ifndef __EMSCRIPTEN__
  // Xlib's own input method reads the locale's whole compose table (thousands of sequences)
  // when GLFW opens it, some 5 ms of start-up for dead keys and compose sequences that the game,
  // which takes no typed text, never uses. It gets an empty table unless the player chose one;
  // the variable is gone again before anything is started from the game (a web link).
  const bool composeChosen = std::getenv("XCOMPOSEFILE") != nullptr;
  if (!composeChosen) setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
  const bool started = glfwInit() == GLFW_TRUE;
#ifndef __EMSCRIPTEN__
  if (!composeChosen) unsetenv("XCOMPOSEFILE");
#endif
  if (!started) {
    error = "cannot start GLFW (is there a display?): " + LastGlfwError();
    return false;
  }
  ownsGlfw_ = true;
  return true;
}

bool Window::Open(const std::string& title, int width, int height, bool visible,
                  std::string& error) {
  if (!Connect(error)) return false;
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  // No multisampling: the software driver under Xvfb spends over 100 ms setting it up before
  // the first frame, and the interface smooths its own edges in its shader.
  glfwWindowHint(GLFW_SAMPLES, 0);
#ifdef __EMSCRIPTEN__
  // An opaque canvas: the interface leaves partly transparent alpha that the page would show
  // through.
  glfwWindowHint(GLFW_ALPHA_BITS, 0);
#endif
#ifdef __EMSCRIPTEN__
  glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
#else
  // Made hidden and mapped below without GLFW's wait for the display server to report it
  // visible (a round trip of several ms on a busy machine).
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  // The context comes through EGL where it can: the same driver, but GLX has GLFW weigh every
  // one of the hundreds of configurations the software driver offers (some 25 ms of the first
  // frame's 100 under Xvfb). Where EGL is missing or refuses, GLX as before.
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
  window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  if (!window_) glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_NATIVE_CONTEXT_API);
#endif
  if (!window_) window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  if (!window_) {
    error = "cannot open an OpenGL window: " + LastGlfwError();
    return false;
  }
#ifndef __EMSCRIPTEN__
  if (visible) MapWithoutWaiting();
#endif
  glfwMakeContextCurrent(window_);
  glfwSwapInterval(1);  // a steady frame rate, paced by the display
  glfwGetFramebufferSize(window_, &fbWidth_, &fbHeight_);
  glfwSetWindowUserPointer(window_, this);

  glfwSetFramebufferSizeCallback(window_, [](GLFWwindow* w, int fw, int fh) {
    Window& self = From(w);
    self.fbWidth_ = fw;
    self.fbHeight_ = fh;
    if (self.listener_) self.listener_->OnResize(fw, fh);
  });
  glfwSetWindowFocusCallback(window_, [](GLFWwindow* w, int focused) {
    if (WindowListener* l = From(w).listener_) l->OnFocus(focused == GLFW_TRUE);
  });
  glfwSetWindowIconifyCallback(window_, [](GLFWwindow* w, int iconified) {
    if (WindowListener* l = From(w).listener_) l->OnMinimize(iconified == GLFW_TRUE);
  });
  glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int) {
    Window& self = From(w);
    if (button != GLFW_MOUSE_BUTTON_LEFT || !self.listener_) return;
    double x = 0, y = 0;
    glfwGetCursorPos(w, &x, &y);
    self.listener_->OnMouseButton(action == GLFW_PRESS, self.ToFramebuffer(x, y));
  });
  glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) {
    Window& self = From(w);
    if (self.listener_) self.listener_->OnMouseMove(self.ToFramebuffer(x, y));
  });
  glfwSetKeyCallback(window_, [](GLFWwindow* w, int key, int, int action, int) {
    if (action == GLFW_REPEAT) return;
    const KeyCode code = MapKey(key);
    if (code == KeyCode::None) return;
    if (WindowListener* l = From(w).listener_) l->OnKey(code, action == GLFW_PRESS);
  });
  glfwSetWindowCloseCallback(window_, [](GLFWwindow* w) {
    if (WindowListener* l = From(w).listener_) l->OnCloseRequest();
  });
  return true;
}

void Window::Resize(int width, int height) {
  if (width == fbWidth_ && height == fbHeight_) return;
  glfwSetWindowSize(window_, width, height);
  fbWidth_ = width;
  fbHeight_ = height;
  if (listener_) listener_->OnResize(width, height);
}

void Window::PollEvents() const {
  glfwPollEvents();
}

#ifndef __EMSCRIPTEN__
void Window::MapWithoutWaiting() {
  // GLFW's own show (which also gives the window the keyboard) follows the first frame; by then
  // it has only to focus.
  if (MapX11Window(window_))
    showAfterFirstFrame_ = true;
  else
    glfwShowWindow(window_);
}
#endif

void Window::SwapBuffers() {
  glfwSwapBuffers(window_);
  static bool firstShown = false;
  if (firstShown) return;
  firstShown = true;
  engine::Log::Debug("First frame shown " + std::to_string(StartupClock::Milliseconds()) +
                     " ms after the program started");
  if (showAfterFirstFrame_) glfwShowWindow(window_);
  showAfterFirstFrame_ = false;
}

bool Window::ShouldClose() const {
  return glfwWindowShouldClose(window_) == GLFW_TRUE;
}

}  // namespace desktop
