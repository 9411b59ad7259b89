#pragma once
// Touches, mouse and keys, as the app (or a test) reports them, read as one snapshot per frame.
//
// Rules:
//  - Feeding calls (SetTouches, PressMouse, SetKey ...) may come at any time; they take effect
//    at the next frame's input phase (the start of Runtime::Frame), so every component of a
//    frame reads the same state. A press and release between two frames still shows as a
//    Began touch (Ended in the frame after) and as both a button-down and a button-up.
//  - Touch phases come from comparing a frame's fingers with the last frame's (by finger id).
//  - With mouse touches on (the default), a held mouse button is also a finger with id
//    kMouseFingerId, so code that counts touches works with a mouse.
//  - Joysticks that follow touches are fed here, after the snapshot and before any Update: a
//    joystick takes the first new touch inside its area that the pointer blocker lets through
//    (the app installs one that reports points over the interface) and lets go when it lifts.
//  - Sending the app to the background cancels every finger and the mouse button.

#include <bitset>
#include <functional>
#include <span>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Runtime.h"

namespace engine {

class Joystick;

class Input : public RuntimeService {
 public:
  /// Finger id of the mouse when it stands in for a touch.
  static constexpr int kMouseFingerId = 1000;

  /// Created by Runtime::Service; starts with nothing held.
  explicit Input(Runtime& runtime);

  /// The input of the current runtime (created on first use).
  static Input& Current();

  // --- feeding (app and tests) ---
  /// The fingers on the screen now; fingers not listed are lifted.
  void SetTouches(std::span<const TouchPoint> fingers);
  /// Every finger lifted.
  void ClearTouches() { SetTouches({}); }
  /// Puts down mouse button `button` (0 left, 1 right, 2 middle) at `position`.
  void PressMouse(Vector2 position, int button = 0);
  /// Moves the mouse pointer.
  void MoveMouse(Vector2 position);
  /// Lifts mouse button `button`.
  void ReleaseMouse(int button = 0);
  /// A key went down (true) or up (false).
  void SetKey(KeyCode key, bool down);
  /// Whether the left mouse button also counts as a finger (default true).
  void SetMouseTouches(bool enabled) { mouseTouches_ = enabled; }
  /// Installs the test "is this screen point over the interface?"; joysticks ignore presses
  /// where it says yes. Empty removes it.
  void SetPointerBlocker(std::function<bool(Vector2)> blocker) { blocker_ = std::move(blocker); }

  // --- reading (the current frame) ---
  /// Fingers of this frame, Ended and Canceled ones included.
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  /// Finger `index` (0..TouchCount()-1); out of range gives a default touch.
  const Touch& GetTouch(int index) const;
  /// Every finger of this frame, in the order they were first seen.
  std::span<const Touch> Touches() const { return touches_; }
  /// The finger with this id in this frame, or nullptr.
  const Touch* FindTouch(int fingerId) const;
  /// Mouse button held / went down this frame / went up this frame.
  bool GetMouseButton(int button) const;
  /// Mouse button went down since the last frame.
  bool GetMouseButtonDown(int button) const;
  /// Mouse button went up since the last frame.
  bool GetMouseButtonUp(int button) const;
  /// Mouse pointer in screen pixels.
  Vector2 MousePosition() const { return mousePosition_; }
  /// Key held / went down this frame / went up this frame.
  bool GetKey(KeyCode key) const;
  /// Key went down since the last frame.
  bool GetKeyDown(KeyCode key) const;
  /// Key went up since the last frame.
  bool GetKeyUp(KeyCode key) const;
  /// Steering from WASD and the arrows: (right - left, up - down), each -1, 0 or 1.
  Vector2 KeyboardAxes() const;
  /// True when the pointer blocker says the point is over the interface.
  bool IsPointerBlocked(Vector2 screenPoint) const;

  // --- joysticks (Joystick only) ---
  /// Starts routing touches to `joystick` (from its OnEnable).
  void AddJoystick(Joystick& joystick);
  /// Stops routing touches to `joystick` (from its OnDisable).
  void RemoveJoystick(Joystick& joystick);

  void BeginFrame() override;
  void ApplicationPause(bool paused) override;

 private:
  static constexpr int kMouseButtons = 3;
  static bool Valid(KeyCode key) {
    return static_cast<int>(key) > 0 && static_cast<size_t>(key) < kKeyCodeCount;
  }
  static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }
  static const TouchPoint* FindPoint(std::span<const TouchPoint> points, int fingerId);
  bool IsDownNow(int fingerId) const;
  void CommitTouches();
  void FeedJoysticks();

  std::vector<TouchPoint> fingers_;    // as fed, current
  std::vector<TouchPoint> quick_;      // put down and lifted again since the last frame
  std::vector<TouchPoint> fedPoints_;  // scratch: fingers plus the mouse
  std::vector<Touch> touches_;         // this frame
  std::vector<Touch> nextTouches_;     // scratch, swapped with touches_
  std::vector<Joystick*> joysticks_;
  std::function<bool(Vector2)> blocker_;

  std::bitset<kKeyCodeCount> keysFed_, keysPressed_, keysReleased_;
  std::bitset<kKeyCodeCount> keys_, keysDown_, keysUp_;
  bool mouseFed_[kMouseButtons] = {};
  bool mousePressed_[kMouseButtons] = {};
  bool mouseReleased_[kMouseButtons] = {};
  bool mouse_[kMouseButtons] = {};
  bool mouseDown_[kMouseButtons] = {};
  bool mouseUp_[kMouseButtons] = {};
  Vector2 mouseFedPosition_;
  Vector2 mousePosition_;
  bool mouseTouches_ = true;
  bool cancel_ = false;
};

}  // namespace engine
