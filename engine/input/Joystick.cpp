/*
 * Keeps pointer, script and keyboard input as separate raw vectors and picks one only when an axis
 * is read. Writers store values unshaped; Value selects the source and Shaped limits it, so a new
 * dead zone applies to input already stored. Enabling registers the stick with the Input service
 * and disabling removes it.
 */
#include "engine/input/Joystick.h"

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

Joystick* Joystick::Find(std::string_view objectName) {
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!runtime) return nullptr;
  // Shared by all calls, so two threads must not search at once.
  static std::vector<Joystick*> found;  // reused: looked up by name from game code
  found.clear();
  runtime->GetScene().FindObjectsOfType(found, true);
  Joystick* inactive = nullptr;
  for (Joystick* j : found) {
    if (j->gameObject().Name() != objectName) continue;
    if (j->gameObject().ActiveInHierarchy()) return j;
    if (!inactive) inactive = j;
  }
  return inactive;
}

bool Joystick::IsHeld() const {
  if (!IsActiveAndEnabled()) return false;
  // Tests the raw keyboard value, so a push inside the dead zone counts as held although the axes
  // read zero.
  return pointerHeld_ || scripted_ || keyboardRaw_ != Vector2::Zero();
}

void Joystick::SetDeadZone(float fraction) {
  deadZone_ = fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
}

void Joystick::SetRestPosition(Vector2 pixels) {
  restPosition_ = pixels;
  // Drag measures from base_, so moving it mid-hold would make the offset jump; Release picks up
  // the new position.
  if (!pointerHeld_) base_ = pixels;
}

bool Joystick::AreaContains(Vector2 screenPoint) const {
  if (area_.width <= 0.0f || area_.height <= 0.0f) return true;
  return area_.Contains(screenPoint);
}

Vector2 Joystick::HandlePosition() const {
  if (!pointerHeld_) return base_;
  return base_ + Vector2::ClampMagnitude(pointerRaw_, 1.0f) * handleRange_;
}

bool Joystick::Press(Vector2 screenPoint) {
  return PressTouch(kNoFinger, screenPoint);
}

bool Joystick::PressTouch(int fingerId, Vector2 screenPoint) {
  if (!IsActiveAndEnabled() || pointerHeld_ || !AreaContains(screenPoint)) return false;
  pointerHeld_ = true;
  finger_ = fingerId;
  base_ = floating_ ? screenPoint : restPosition_;
  // Needs pointerHeld_ and base_ set first. A fixed stick pressed 75 px right of its base, with
  // range 150, starts at (0.5, 0); a floating one starts at zero.
  Drag(screenPoint);
  return true;
}

void Joystick::Drag(Vector2 screenPoint) {
  if (!pointerHeld_) return;
  pointerRaw_ = (screenPoint - base_) / handleRange_;
}

void Joystick::Release() {
  pointerHeld_ = false;
  finger_ = kNoFinger;
  pointerRaw_ = Vector2::Zero();
  base_ = restPosition_;
}

void Joystick::SetAxes(float horizontal, float vertical, bool holdAtZero) {
  if (!IsActiveAndEnabled()) return;
  scriptRaw_ = {horizontal, vertical};
  scripted_ = holdAtZero || scriptRaw_ != Vector2::Zero();
}

void Joystick::SetKeyboardAxes(float horizontal, float vertical) {
  if (!IsActiveAndEnabled()) return;
  keyboardRaw_ = {horizontal, vertical};
}

Vector2 Joystick::Shaped(Vector2 raw) const {
  // NaN from a broken feed must not reach the ship's heading.
  if (!(raw.x == raw.x) || !(raw.y == raw.y)) return Vector2::Zero();
  const Vector2 clamped = Vector2::ClampMagnitude(raw, 1.0f);
  // No rescaling past the dead zone: at 0.1, length 0.09 gives zero but 0.2 stays 0.2.
  return clamped.Magnitude() < deadZone_ ? Vector2::Zero() : clamped;
}

Vector2 Joystick::Value() const {
  if (!IsActiveAndEnabled()) return Vector2::Zero();
  // A pointer resting in the dead zone still returns here, so it masks script and keyboard.
  if (pointerHeld_) return Shaped(pointerRaw_);
  if (scripted_) return Shaped(scriptRaw_);
  return Shaped(keyboardRaw_);
}

void Joystick::OnEnable() {
  base_ = restPosition_;
  runtime().Service<Input>().AddJoystick(*this);
}

void Joystick::OnDisable() {
  Release();
  scriptRaw_ = keyboardRaw_ = Vector2::Zero();
  scripted_ = false;
  if (Input* input = runtime().FindService<Input>()) input->RemoveJoystick(*this);
}

void Joystick::Fields(FieldVisitor& v) {
  Vector2 areaMin = area_.Min();
  Vector2 areaSize = area_.Size();
  v.Field("handleRange", handleRange_);
  v.Field("deadZone", deadZone_);
  v.Field("floating", floating_);
  v.Field("restPosition", restPosition_);
  v.Field("areaMin", areaMin);
  v.Field("areaSize", areaSize);
  v.Field("followTouches", followTouches_);
  if (v.IsReading()) {
    // Field wrote straight into the members, so the setters reapply their limits.
    SetHandleRange(handleRange_);
    SetDeadZone(deadZone_);
    area_ = {areaMin.x, areaMin.y, areaSize.x, areaSize.y};
    if (!pointerHeld_) base_ = restPosition_;
  }
}

}  // namespace engine
