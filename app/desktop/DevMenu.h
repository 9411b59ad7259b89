#pragma once
// The developer menu (--dev-menu; F1 or a three-finger touch opens and closes it): a Dear ImGui
// window over the game showing the wallet and granting currencies.

#include <string>

#include "app/desktop/DevMenuModel.h"

struct GLFWwindow;

namespace desktop {

class DevMenu {
 public:
  DevMenu() = default;
  ~DevMenu();
  DevMenu(const DevMenu&) = delete;
  DevMenu& operator=(const DevMenu&) = delete;

  /// Sets Dear ImGui up on the window (after the window's own callbacks, which it chains to).
  bool Init(GLFWwindow* window, std::string& error);
  void Toggle() { open_ = !open_; }
  bool IsOpen() const { return open_; }
  /// Builds and draws the menu for this frame when open.
  void Draw(DevMenuModel& model);
  /// True while the menu is open and the pointer is over it (the game must not see the press).
  bool WantsPointer() const;
  /// True while a text field of the menu has the keyboard.
  bool WantsKeyboard() const;

 private:
  bool initialised_ = false;
  bool open_ = false;
  int amount_ = 100;
};

}  // namespace desktop
