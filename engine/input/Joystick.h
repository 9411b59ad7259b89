#pragma once
// The on-screen joystick. The game steers with the one on the object named "Movement".
//
// Rules:
//  - Input sources, first that applies wins: a pointer holding the stick (a touch routed by
//    Input, or Press/Drag called directly), then scripted axes (SetAxes, for bots and scripts),
//    then keyboard axes (SetKeyboardAxes, fed by the app every frame).
//  - A pointer's offset from the stick's base, divided by the handle range (pixels), is the raw
//    input; its length is clamped to 1, and inputs shorter than the dead zone read as zero
//    (the stick stays held). Scripted and keyboard axes go through the same clamp and dead zone.
//  - A floating stick moves its base to where the press lands; a fixed one keeps its base.
//    Presses outside the area (pixels; an empty area is the whole screen) are refused.
//  - Disabling the component or its object (e.g. when the app is paused) drops a held pointer
//    and clears every source, so all axes read zero; a disabled stick refuses input and reads
//    zero. A finger still down after re-enabling does not grab it again: only new presses do.

#include <string_view>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Joystick : public Component {
 public:
  /// Finger id of a stick held by no touch.
  static constexpr int kNoFinger = -1;

  /// The joystick on the object with this name in the current runtime's scene (active objects
  /// first, then inactive ones), or nullptr.
  static Joystick* Find(std::string_view objectName);

  // --- reading ---
  /// Horizontal axis, -1 (left) .. 1 (right).
  float Horizontal() const { return Value().x; }
  /// Vertical axis, -1 (down) .. 1 (up).
  float Vertical() const { return Value().y; }
  /// (Horizontal, Vertical); its length is Deflection().
  Vector2 Direction() const { return Value(); }
  /// How far the stick is pushed, 0..1.
  float Deflection() const { return Value().Magnitude(); }
  /// True while a pointer holds the stick, or scripted or keyboard axes are not zero.
  bool IsHeld() const;
  /// True while a pointer (touch or Press) holds the stick.
  bool IsPointerHeld() const { return pointerHeld_; }

  // --- pointer input (screen pixels, bottom-left origin) ---
  /// Grabs the stick at `screenPoint`; false when disabled, already held or outside the area.
  bool Press(Vector2 screenPoint);
  /// Moves a held pointer to `screenPoint`; ignored when not held.
  void Drag(Vector2 screenPoint);
  /// Lets go of the pointer; the stick centres.
  void Release();

  // --- other sources ---
  /// Scripted axes (bots, tutorials, scripts); (0, 0) stops scripting unless `holdAtZero`, which
  /// keeps the stick held at rest as a finger in the dead zone does.
  void SetAxes(float horizontal, float vertical, bool holdAtZero = false);
  /// Keyboard axes, used while neither a pointer nor a script holds the stick.
  void SetKeyboardAxes(float horizontal, float vertical);

  // --- geometry ---
  /// Pixels from the base at which the stick is fully pushed (> 0).
  float HandleRange() const { return handleRange_; }
  /// Sets the handle range; tiny or negative values are raised to a minimum.
  void SetHandleRange(float pixels) { handleRange_ = pixels > 1e-3f ? pixels : 1e-3f; }
  /// Fraction 0..1 of full deflection below which input reads as zero.
  float DeadZone() const { return deadZone_; }
  /// Sets the dead zone, clamped to 0..1.
  void SetDeadZone(float fraction);
  /// True when presses move the base to the press point.
  bool IsFloating() const { return floating_; }
  /// Chooses floating (true) or fixed (false).
  void SetFloating(bool floating) { floating_ = floating; }
  /// Where the base rests (and a fixed stick stays), in pixels.
  Vector2 RestPosition() const { return restPosition_; }
  /// Moves the resting base (at once unless a pointer holds the stick).
  void SetRestPosition(Vector2 pixels);
  /// Where presses are accepted, in pixels; a zero-size rectangle means the whole screen.
  Rect Area() const { return area_; }
  /// Sets where presses are accepted.
  void SetArea(Rect area) { area_ = area; }
  /// True when a press at `screenPoint` would be accepted by the area.
  bool AreaContains(Vector2 screenPoint) const;
  /// The base's centre in pixels (for drawing).
  Vector2 BasePosition() const { return base_; }
  /// The handle's centre in pixels (for drawing): base plus the clamped offset.
  Vector2 HandlePosition() const;

  // --- touch routing (Input) ---
  /// Whether Input routes touches to this stick (default true).
  bool FollowsTouches() const { return followTouches_; }
  /// Turns touch routing on or off (a held touch stays until lifted).
  void SetFollowsTouches(bool follow) { followTouches_ = follow; }
  /// The finger holding the stick, or kNoFinger.
  int TouchFingerId() const { return finger_; }
  /// Input only: Press by finger `fingerId`.
  bool PressTouch(int fingerId, Vector2 screenPoint);

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 Shaped(Vector2 raw) const;
  Vector2 Value() const;

  Vector2 restPosition_{270.0f, 400.0f};
  Vector2 base_{270.0f, 400.0f};
  Vector2 pointerRaw_;
  Vector2 scriptRaw_;
  Vector2 keyboardRaw_;
  Rect area_;
  float handleRange_ = 150.0f;
  float deadZone_ = 0.1f;
  int finger_ = kNoFinger;
  bool floating_ = true;
  bool followTouches_ = true;
  bool pointerHeld_ = false;
  bool scripted_ = false;
};

}  // namespace engine
