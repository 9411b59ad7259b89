#pragma once
// Mapping a GLFW window on an X display without waiting for the server to report it visible.

struct GLFWwindow;

namespace desktop {

/// Asks the X server to map `window` and returns at once; false when the window is not on an X
/// display (nothing done then). The server handles the map before the first frame's image, which
/// the GL driver sends on the same connection, so the window is there when the frame arrives.
bool MapX11Window(GLFWwindow* window);

}  // namespace desktop
