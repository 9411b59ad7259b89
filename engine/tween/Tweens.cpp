/*
 * Builds tweens by taking a slot from the current runtime's TweenManager, filling in its duration
 * and track, and handing back a handle. Value and transform tweens go through MakeValue, rotations
 * through MakeRotationTrack, and timelines start from an empty sequence slot. Nothing is read from
 * the getters here; the start value is taken later, when the tween starts. Transform tweens also
 * store the transform's object as target, because their getters and setters hold only a raw
 * pointer to the transform.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSlot.h"

namespace engine {
namespace {

// The target is the game object, not the transform, so the tween's life is tied to the object that
// owns it. hasTarget must be set too, as it tells a bound slot from one that never had a target.
void Bind(TweenSlot& slot, Transform& transform) {
  slot.target = Ref<Object>(transform.gameObject());
  slot.hasTarget = true;
}

}  // namespace

TweenManager& Tweens::Manager() {
  return Runtime::Current().Service<TweenManager>();
}

// T picks the alternative stored in TweenTrack, so a new value type must be added to that variant
// before it can be tweened. The slot is filled before its handle goes out, and start stays at its
// default until the tween starts.
template <class T>
Tween Tweens::MakeValue(TweenGetter<T> getter, TweenSetter<T> setter, T endValue, float duration) {
  TweenManager& manager = Manager();
  TweenSlot& slot = manager.Allocate(false);
  // Negative durations become 0, and so does NaN, since std::max keeps its first argument when the
  // comparison fails.
  slot.duration = std::max(0.0f, duration);
  ValueTrack<T> track;
  track.getter = std::move(getter);
  track.setter = std::move(setter);
  track.end = endValue;
  slot.track = std::move(track);
  return manager.HandleOf(slot);
}

Tween Tweens::To(TweenGetter<float> getter, TweenSetter<float> setter, float endValue,
                 float duration) {
  return MakeValue<float>(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, Vector2 endValue,
                 float duration) {
  return MakeValue<Vector2>(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, Vector3 endValue,
                 float duration) {
  return MakeValue<Vector3>(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(TweenGetter<Color> getter, TweenSetter<Color> setter, Color endValue,
                 float duration) {
  return MakeValue<Color>(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::Value(float from, float to, float duration, TweenSetter<float> setter) {
  // There is no getter to read, so From has to supply the start value.
  return MakeValue<float>(nullptr, std::move(setter), to, duration).From(from);
}

Tween Tweens::Move(Transform& transform, Vector3 endValue, float duration) {
  Transform* t = &transform;
  Tween tween = MakeValue<Vector3>([t] { return t->Position(); },
                                   [t](Vector3 v) { t->SetPosition(v); }, endValue, duration);
  // MakeValue knows nothing of transforms, so the target is added through the fresh handle's slot.
  // Without it the lambdas could outlive the transform they point to.
  Bind(*TweenManager::Lookup(tween), transform);
  return tween;
}

Tween Tweens::MoveLocal(Transform& transform, Vector3 endValue, float duration) {
  Transform* t = &transform;
  Tween tween = MakeValue<Vector3>([t] { return t->LocalPosition(); },
                                   [t](Vector3 v) { t->SetLocalPosition(v); }, endValue, duration);
  Bind(*TweenManager::Lookup(tween), transform);
  return tween;
}

Tween Tweens::MoveY(Transform& transform, float endY, float duration) {
  Transform* t = &transform;
  Tween tween = MakeValue<float>([t] { return t->Position().y; },
                                 [t](float y) {
                                   // Reads the position afresh on each step and replaces only y,
                                   // so changes other code makes to x and z between steps are
                                   // kept.
                                   Vector3 p = t->Position();
                                   p.y = y;
                                   t->SetPosition(p);
                                 },
                                 endY, duration);
  Bind(*TweenManager::Lookup(tween), transform);
  return tween;
}

namespace {

// Both rotation tracks read and write the transform's world or local rotation.
template <class Track>
void BindRotation(Track& track, Transform& transform, bool world) {
  // Captures the pointer by value, because the lambdas outlive this call and its reference
  // parameter.
  Transform* t = &transform;
  if (world) {
    track.getter = [t] { return t->Rotation(); };
    track.setter = [t](Quaternion q) { t->SetRotation(q); };
  } else {
    track.getter = [t] { return t->LocalRotation(); };
    track.setter = [t](Quaternion q) { t->SetLocalRotation(q); };
  }
}

}  // namespace

// Track decides how the turn is interpolated, and End must be assignable to its end field: a
// Quaternion for RotationTrack, a Vector3 for EulerTrack. The slot is at hand here, so it is bound
// directly without a lookup.
template <class Track, class End>
Tween Tweens::MakeRotationTrack(Transform& transform, bool world, End end, float duration) {
  TweenManager& manager = Manager();
  TweenSlot& slot = manager.Allocate(false);
  slot.duration = std::max(0.0f, duration);
  Track track;
  BindRotation(track, transform, world);
  track.end = end;
  slot.track = std::move(track);
  Bind(slot, transform);
  return manager.HandleOf(slot);
}

Tween Tweens::MakeRotation(Transform& transform, bool world, Quaternion endValue, float duration) {
  // Normalizing lets callers pass a quaternion of another length; the track then ends on a unit
  // rotation.
  return MakeRotationTrack<RotationTrack>(transform, world, endValue.Normalized(), duration);
}

Tween Tweens::MakeEuler(Transform& transform, bool world, Vector3 endEuler, float duration) {
  return MakeRotationTrack<EulerTrack>(transform, world, endEuler, duration);
}

Tween Tweens::Rotate(Transform& transform, Quaternion endValue, float duration) {
  return MakeRotation(transform, true, endValue, duration);
}

Tween Tweens::Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
  // Fast turns the angles into a quaternion, which drops whole turns: from rotation 0, an end of
  // 360 about y does not move. The other mode keeps the raw angles, so the same end gives a full
  // turn.
  return mode == RotateMode::Fast
             ? MakeRotation(transform, true, Quaternion::Euler(endEuler), duration)
             : MakeEuler(transform, true, endEuler, duration);
}

Tween Tweens::RotateLocal(Transform& transform, Quaternion endValue, float duration) {
  return MakeRotation(transform, false, endValue, duration);
}

Tween Tweens::RotateLocal(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
  return mode == RotateMode::Fast
             ? MakeRotation(transform, false, Quaternion::Euler(endEuler), duration)
             : MakeEuler(transform, false, endEuler, duration);
}

Tween Tweens::Scale(Transform& transform, Vector3 endValue, float duration) {
  Transform* t = &transform;
  Tween tween = MakeValue<Vector3>([t] { return t->LocalScale(); },
                                   [t](Vector3 v) { t->SetLocalScale(v); }, endValue, duration);
  Bind(*TweenManager::Lookup(tween), transform);
  return tween;
}

Tween Tweens::ScaleUniform(Transform& transform, float endScale, float duration) {
  return Scale(transform, Vector3{endScale, endScale, endScale}, duration);
}

Tween Tweens::Sequence() {
  TweenManager& manager = Manager();
  // Passing true marks the slot as a sequence, which CanBuild requires before anything can be
  // added.
  return manager.HandleOf(manager.Allocate(true));
}

Tween Tweens::DelayedCall(float delay, TweenCallback callback) {
  // The interval must come first, because the callback is placed at the sequence's current end. A
  // delay of 2 makes the length 2 and fires the callback at 2; a negative delay adds nothing, so
  // it sits at 0.
  return Sequence().AppendInterval(delay).AppendCallback(std::move(callback));
}

}  // namespace engine
