#pragma once
// Creating tweens on the current runtime's TweenManager:
//
//   Tweens::Move(ship.transform(), {x, -10.0f, z}, 2.0f);             // world position
//   Tweens::To([&] { return bar.value; }, [&](float v) { bar.value = v; }, 1.0f, 0.5f)
//       .SetTarget(bar).OnComplete([&] { ShowNext(); });
//   Tweens::Sequence()
//       .Append(Tweens::ScaleUniform(icon, 0.7f, 0.2f))
//       .Append(Tweens::ScaleUniform(icon, 1.1f, 0.2f))
//       .Append(Tweens::ScaleUniform(icon, 1.0f, 0.1f));
//
// Value tweens read their start value when they start, ease with the manager's default ease
// unless given one, and stop quietly once their target is destroyed. Transform tweens are bound
// to the transform's object. Durations below 0 count as 0 (the end value is set at once).

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class TweenManager;

/// How a rotation tween given Euler angles turns.
enum class RotateMode {
  Fast,           ///< along the shorter arc to the end rotation (360 is the same as 0)
  FastBeyond360,  ///< through the Euler angles, so 360 degrees is a full turn
};

class Tweens {
 public:
  Tweens() = delete;

  /// The current runtime's tween manager.
  static TweenManager& Manager();

  // --- values through a getter and a setter ---
  /// Tweens a value from what `getter` returns at the start to `endValue`.
  static Tween To(TweenGetter<float> getter, TweenSetter<float> setter, float endValue,
                  float duration);
  /// Tweens a 2D value the same way.
  static Tween To(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, Vector2 endValue,
                  float duration);
  /// Tweens a 3D value the same way.
  static Tween To(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, Vector3 endValue,
                  float duration);
  /// Tweens a colour channelwise (alpha included).
  static Tween To(TweenGetter<Color> getter, TweenSetter<Color> setter, Color endValue,
                  float duration);
  /// Tweens a number from `from` to `to`, handing each value to `setter` (progress tweens).
  static Tween Value(float from, float to, float duration, TweenSetter<float> setter);

  // --- transforms (bound to the transform's object) ---
  /// World position.
  static Tween Move(Transform& transform, Vector3 endValue, float duration);
  /// Local position.
  static Tween MoveLocal(Transform& transform, Vector3 endValue, float duration);
  /// World height only; X and Z stay free for other code.
  static Tween MoveY(Transform& transform, float endY, float duration);
  /// World rotation along the shorter arc.
  static Tween Rotate(Transform& transform, Quaternion endValue, float duration);
  /// World rotation to Euler degrees.
  static Tween Rotate(Transform& transform, Vector3 endEuler, float duration,
                      RotateMode mode = RotateMode::Fast);
  /// Local rotation along the shorter arc.
  static Tween RotateLocal(Transform& transform, Quaternion endValue, float duration);
  /// Local rotation to Euler degrees.
  static Tween RotateLocal(Transform& transform, Vector3 endEuler, float duration,
                           RotateMode mode = RotateMode::Fast);
  /// Local scale.
  static Tween Scale(Transform& transform, Vector3 endValue, float duration);
  /// Local scale to (s, s, s).
  static Tween ScaleUniform(Transform& transform, float endScale, float duration);

  // --- timelines ---
  /// An empty sequence to fill with Append, Join, Insert, intervals and callbacks.
  static Tween Sequence();
  /// Calls `callback` after `delay` seconds (a sequence of an interval and the callback).
  static Tween DelayedCall(float delay, TweenCallback callback);

 private:
  template <class T>
  static Tween MakeValue(TweenGetter<T> getter, TweenSetter<T> setter, T endValue, float duration);
  static Tween MakeRotation(Transform& transform, bool world, Quaternion endValue, float duration);
  static Tween MakeEuler(Transform& transform, bool world, Vector3 endEuler, float duration);
  template <class Track, class End>
  static Tween MakeRotationTrack(Transform& transform, bool world, End end, float duration);
};

}  // namespace engine
