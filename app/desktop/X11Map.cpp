#include "app/desktop/X11Map.h"

#include <X11/Xlib.h>

// GLFW's native access for X11, declared as in GLFW/glfw3native.h: that header also pulls in
// the Xrandr headers, which the build machines do not have.
extern "C" {
Display* glfwGetX11Display(void);
Window glfwGetX11Window(GLFWwindow* window);
}

namespace desktop {

bool MapX11Window(GLFWwindow* window) {
  Display* display = glfwGetX11Display();
  const Window handle = display ? glfwGetX11Window(window) : 0;
  if (!handle) return false;
  XMapWindow(display, handle);
  XFlush(display);
  return true;
}

}  // namespace desktop
