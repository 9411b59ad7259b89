/*
 * Collects raw touches, mouse buttons and keys as they arrive and publishes them once per frame.
 * Feeding calls touch only the fed and pending data; BeginFrame copies it into the state the
 * getters read, so answers stay the same within a frame. Touch phases come from comparing the
 * previous frame's touches with the fed fingers, and the result then drives the registered
 * joysticks. Presses and releases are latched apart from the held state, so a tap shorter than a
 * frame is still reported.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/input/Joystick.h"

namespace engine {

Input::Input(Runtime&) {}

Input& Input::Current() {
  return Runtime::Current().Service<Input>();
}

// ---------------------------------------------------------------------------------------------
// Feeding

const TouchPoint* Input::FindPoint(std::span<const TouchPoint> points, int fingerId) {
  for (const TouchPoint& p : points)
    if (p.fingerId == fingerId) return &p;
  return nullptr;
}

bool Input::IsDownNow(int fingerId) const {
  const Touch* t = FindTouch(fingerId);
  // An ended or canceled touch stays listed for one frame, but its finger no longer counts as
  // down.
  return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

void Input::SetTouches(std::span<const TouchPoint> fingers) {
  // A finger that came and went between two frames must still be seen once.
  for (const TouchPoint& old : fingers_)
    if (!FindPoint(fingers, old.fingerId) && !IsDownNow(old.fingerId) &&
        !FindPoint(quick_, old.fingerId))
      quick_.push_back(old);
  fingers_.assign(fingers.begin(), fingers.end());
}

void Input::PressMouse(Vector2 position, int button) {
  mouseFedPosition_ = position;
  // A repeated press of a held button adds no second down event, though the position above is
  // still taken.
  if (!ValidButton(button) || mouseFed_[button]) return;
  mouseFed_[button] = true;
  mousePressed_[button] = true;
}

void Input::MoveMouse(Vector2 position) {
  mouseFedPosition_ = position;
}

void Input::ReleaseMouse(int button) {
  if (!ValidButton(button) || !mouseFed_[button]) return;
  mouseFed_[button] = false;
  mouseReleased_[button] = true;
}

void Input::SetKey(KeyCode key, bool down) {
  if (!Valid(key)) return;
  const size_t k = static_cast<size_t>(key);
  // Only changes pass, so key repeat does not produce further down events.
  if (keysFed_[k] == down) return;
  keysFed_[k] = down;
  (down ? keysPressed_ : keysReleased_)[k] = true;
}

// ---------------------------------------------------------------------------------------------
// Reading

const Touch& Input::GetTouch(int index) const {
  // Gives an out-of-range index a valid reference to return.
  static const Touch none{};
  if (index < 0 || index >= TouchCount()) return none;
  return touches_[static_cast<size_t>(index)];
}

const Touch* Input::FindTouch(int fingerId) const {
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool Input::GetMouseButton(int button) const {
  return ValidButton(button) && mouse_[button];
}
bool Input::GetMouseButtonDown(int button) const {
  return ValidButton(button) && mouseDown_[button];
}
bool Input::GetMouseButtonUp(int button) const {
  return ValidButton(button) && mouseUp_[button];
}

bool Input::GetKey(KeyCode key) const {
  return Valid(key) && keys_[static_cast<size_t>(key)];
}
bool Input::GetKeyDown(KeyCode key) const {
  return Valid(key) && keysDown_[static_cast<size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) const {
  return Valid(key) && keysUp_[static_cast<size_t>(key)];
}

Vector2 Input::KeyboardAxes() const {
  // Opposite keys cancel out: D with A gives 1 - 1 = 0, while D with RightArrow still gives 1.
  // Diagonals are not normalized, so W with D yields (1, 1).
  const auto axis = [this](KeyCode plusA, KeyCode plusB, KeyCode minusA, KeyCode minusB) {
    const float plus = GetKey(plusA) || GetKey(plusB) ? 1.0f : 0.0f;
    const float minus = GetKey(minusA) || GetKey(minusB) ? 1.0f : 0.0f;
    return plus - minus;
  };
  return {axis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow),
          axis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow)};
}

bool Input::IsPointerBlocked(Vector2 screenPoint) const {
  return blocker_ && blocker_(screenPoint);
}

// ---------------------------------------------------------------------------------------------
// Joysticks

void Input::AddJoystick(Joystick& joystick) {
  // A duplicate would be fed twice per frame. Only the pointer is kept, so a joystick has to be
  // removed before it is destroyed.
  if (std::find(joysticks_.begin(), joysticks_.end(), &joystick) == joysticks_.end())
    joysticks_.push_back(&joystick);
}

void Input::RemoveJoystick(Joystick& joystick) {
  joysticks_.erase(std::remove(joysticks_.begin(), joysticks_.end(), &joystick), joysticks_.end());
}

void Input::FeedJoysticks() {
  // Looks at every registered joystick, including inactive ones, so one finger never presses two
  // sticks.
  const auto claimed = [this](int fingerId) {
    for (const Joystick* j : joysticks_)
      if (j->TouchFingerId() == fingerId) return true;
    return false;
  };
  for (size_t i = 0; i < joysticks_.size(); ++i) {
    Joystick& joystick = *joysticks_[i];
    if (!joystick.IsActiveAndEnabled() || !joystick.FollowsTouches()) continue;
    const int finger = joystick.TouchFingerId();
    if (finger != Joystick::kNoFinger) {
      const Touch* t = FindTouch(finger);
      // A finger missing from the list counts as lifted, otherwise the stick would stay held.
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)
        joystick.Release();
      else if (t->phase == TouchPhase::Moved)
        joystick.Drag(t->position);
      // A stick that had a finger takes no new one in the same frame, even if it was just
      // released.
      continue;
    }
    if (joystick.IsPointerHeld()) continue;  // pressed by a script
    for (const Touch& t : touches_) {
      // Only a touch that began this frame can press a stick; a finger sliding in from elsewhere
      // is ignored. Where areas overlap, the stick registered first wins.
      if (t.phase != TouchPhase::Began || claimed(t.fingerId)) continue;
      if (!joystick.AreaContains(t.position) || IsPointerBlocked(t.position)) continue;
      joystick.PressTouch(t.fingerId, t.position);
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Frame

void Input::CommitTouches() {
  fedPoints_.assign(fingers_.begin(), fingers_.end());
  // The held left button joins the list as one more finger, so touch code also works with a mouse.
  if (mouseTouches_ && mouseFed_[0]) fedPoints_.push_back({kMouseFingerId, mouseFedPosition_});
  if (mouseTouches_ && !mouseFed_[0] && mousePressed_[0] && !IsDownNow(kMouseFingerId))
    quick_.push_back({kMouseFingerId, mouseFedPosition_});

  nextTouches_.clear();
  for (const Touch& t : touches_) {
    // Finished touches were visible for their one frame and are dropped here.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    // While canceling, each live touch is treated as having no fed point, which leads to the
    // Canceled phase below.
    const TouchPoint* p = cancel_ ? nullptr : FindPoint(fedPoints_, t.fingerId);
    if (p) {
      // A touch at (10, 5) now fed at (13, 5) gets delta (3, 0) and Moved; an unchanged position
      // gives Stationary.
      const Vector2 delta = p->position - t.position;
      nextTouches_.push_back(
          {t.fingerId, p->position, delta,
           delta == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved});
    } else {
      nextTouches_.push_back({t.fingerId, t.position, Vector2::Zero(),
                              cancel_ ? TouchPhase::Canceled : TouchPhase::Ended});
    }
  }
  // Skips a finger that already has an entry, so an id appears once per frame even if it is both
  // fed and in quick_.
  const auto begin = [this](const TouchPoint& p) {
    for (const Touch& t : nextTouches_)
      if (t.fingerId == p.fingerId) return;
    nextTouches_.push_back({p.fingerId, p.position, Vector2::Zero(), TouchPhase::Began});
  };
  // Nothing begins in a canceling frame; a finger still fed begins in the next one.
  if (!cancel_) {
    for (const TouchPoint& p : fedPoints_) begin(p);
    // A quick tap gets Began now and, having no fed point next frame, Ended then.
    for (const TouchPoint& p : quick_) begin(p);
  }
  // Swapping keeps both buffers' storage for later frames.
  std::swap(touches_, nextTouches_);
  quick_.clear();
  cancel_ = false;
}

void Input::BeginFrame() {
  CommitTouches();
  keys_ = keysFed_;
  // A key tapped between two frames reads as down and up in the same frame, while GetKey stays
  // false.
  keysDown_ = keysPressed_;
  keysUp_ = keysReleased_;
  keysPressed_.reset();
  keysReleased_.reset();
  for (int b = 0; b < kMouseButtons; ++b) {
    mouse_[b] = mouseFed_[b];
    mouseDown_[b] = mousePressed_[b];
    mouseUp_[b] = mouseReleased_[b];
    mousePressed_[b] = mouseReleased_[b] = false;
  }
  mousePosition_ = mouseFedPosition_;
  // Runs after CommitTouches because the sticks act on this frame's phases.
  FeedJoysticks();
}

void Input::ApplicationPause(bool paused) {
  if (!paused) return;
  // Fingers and buttons held when the app went away are not held when it comes back.
  cancel_ = true;
  fingers_.clear();
  quick_.clear();
  // Held keys get a release event, so code waiting for key-up is not left hanging. This must
  // precede the reset of keysFed_, which would erase which keys were held.
  keysReleased_ |= keysFed_;
  keysFed_.reset();
  keysPressed_.reset();
  for (int b = 0; b < kMouseButtons; ++b) {
    if (mouseFed_[b]) mouseReleased_[b] = true;
    // Unseen presses are dropped, while pending releases survive until the next BeginFrame.
    mouseFed_[b] = mousePressed_[b] = false;
  }
}

}  // namespace engine
