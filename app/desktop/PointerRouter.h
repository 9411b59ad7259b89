#pragma once
// Turns the window's pointer and key events into the game's input. Mouse and touch take the same
// path: every pointer goes to the engine's Input (which hands new presses that are not over the
// interface to the floating "Movement" joystick), and a pointer that went down on the interface
// presses the widget it lifts on (UiSystem::ClickAt) or, once it moves far enough, drags the
// slider or scroll view it went down on until it lifts (UiSystem::BeginDrag / EndDrag). WASD
// and the arrows steer through the joystick's keyboard axes. F1 or a third finger on the screen
// asks for the developer menu.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Selectable.h"

namespace desktop {

class PointerRouter {
 public:
  /// Pointer id of the mouse (the engine's mouse finger).
  static constexpr int kMousePointer = 1000;
  /// Pixels a pointer may wander before a press turns into a drag.
  static constexpr float kDragThreshold = 12.0f;

  /// Feeds `runtime`'s Input and UiSystem, and installs the "over the interface" test that keeps
  /// the joystick off widgets.
  explicit PointerRouter(engine::Runtime& runtime);
  ~PointerRouter();
  PointerRouter(const PointerRouter&) = delete;
  PointerRouter& operator=(const PointerRouter&) = delete;

  // --- pointers (screen pixels, origin bottom-left) ---
  void MouseDown(engine::Vector2 point);
  void MouseMove(engine::Vector2 point);
  void MouseUp(engine::Vector2 point);
  void TouchDown(int fingerId, engine::Vector2 point);
  void TouchMove(int fingerId, engine::Vector2 point);
  void TouchUp(int fingerId, engine::Vector2 point);
  /// Lifts every pointer without pressing anything (focus lost, pause).
  void CancelAll();
  /// Pointers down now (mouse included).
  int PointerCount() const { return static_cast<int>(pointers_.size()); }

  // --- keys ---
  /// A key went down or up; F1 going down asks for the developer menu.
  void Key(engine::KeyCode key, bool down);
  /// (right - left, up - down) from WASD and the arrows, each -1, 0 or 1.
  engine::Vector2 KeyboardAxes() const;
  /// Hands KeyboardAxes to the "Movement" joystick; call once a frame before the frame runs.
  void ApplyKeyboardAxes();

  /// True once per request for the developer menu since the last call.
  bool TakeDevMenuRequest();

 private:
  struct Pointer {
    int id;
    engine::Vector2 start;
    engine::Vector2 last;
    engine::Ref<engine::Selectable> pressed;  // the widget under the press, if any
    bool overUi;
    bool dragging;
  };

  Pointer* FindPointer(int id);
  void Down(int id, engine::Vector2 point);
  void Move(int id, engine::Vector2 point);
  void Up(int id, engine::Vector2 point, bool cancelled);
  void FeedTouches();

  engine::Runtime& runtime_;
  std::vector<Pointer> pointers_;
  std::vector<engine::TouchPoint> fingers_;  // touches only; the mouse goes in separately
  bool keys_[static_cast<int>(engine::KeyCode::Count)] = {};
  bool devMenuRequested_ = false;
};

}  // namespace desktop
