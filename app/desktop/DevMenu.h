#pragma once
// The developer menu (--dev-menu; F1 or a three-finger touch opens and closes it): a Dear ImGui
// window over the game with one tab per page: the wallet, the ship's stats, the island's
// buildings, the island (live mission, timers, voyages and jumps), the adverts' outcome and the
// scene inspector. It fits the window in portrait and landscape, with text and buttons sized for
// a finger.

#include <string>

#include "app/desktop/DevInspectorPage.h"
#include "app/desktop/DevMenuModel.h"
#include "engine/math/Vector2.h"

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
  /// `point` is in framebuffer pixels, origin bottom-left: a touch lands where the pointer was
  /// not a frame ago, so the menu's rectangle is checked as well as its hover state.
  bool WantsPointer(engine::Vector2 point) const;
  /// True while a text field of the menu has the keyboard.
  bool WantsKeyboard() const;

 private:
  void DrawWallet(DevMenuModel& model);
  void DrawShip(DevMenuModel& model);
  void DrawBuildings(DevMenuModel& model);
  void DrawIsland(DevMenuModel& model);
  void DrawAdverts();
  /// A "-" and a "+" button on one line; returns -1, +1 or 0.
  static int Stepper(const char* id);

  bool initialised_ = false;
  bool open_ = false;
  int amount_ = 100;
  int jumpTo_ = -1;     // island number the jump button goes to; -1 until first shown
  std::string status_;  // what the last action did
  float rect_[4] = {};  // the window last drawn: left, top, right, bottom (menu coordinates)
  DevInspectorPage inspector_;
};

}  // namespace desktop
