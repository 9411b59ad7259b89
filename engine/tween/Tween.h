#pragma once
// Handle to a running tween or sequence: a small value, generation-checked like Ref, so it is
// safe to keep and to call after the tween finished or was killed (calls on a spent handle do
// nothing and queries read as "not active").
//
// Setters return the handle, for chains:
//   Tweens::Move(transform, end, 2.0f).SetEase(Ease::InQuad).SetDelay(0.5f).OnComplete(done);
//
// Usage rules:
//  - A tween starts by itself on the next tween phase; its start value is read from its getter
//    when it starts playing (after its delay), so a chain of tweens on one value continues from
//    wherever the previous one left it.
//  - Timing (delay, loops) is fixed once the tween has started or was put into a sequence.
//  - A tween inside a sequence belongs to that sequence: control (Kill, Pause, Play) the sequence.
//  - Sequences are built before they start; Append and friends are refused once it plays.

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallback.h"

namespace engine {

class AnimationCurve;
class TweenManager;

/// How a looping tween begins its next loop.
enum class LoopType {
  Restart,  ///< jumps back to the start value
  Yoyo,     ///< plays backwards on every other loop
};

class Tween {
 public:
  /// A handle to no tween.
  Tween() = default;

  // --- state ---
  /// The tween exists: not finished, not killed (a tween in a live sequence counts as active).
  bool IsActive() const;
  /// Active and not paused (also while waiting out its delay).
  bool IsPlaying() const;
  /// Seconds played since the tween started, loops included, its delay not included.
  float Elapsed() const;
  /// Seconds of one loop (for a sequence: the end of its last item); 0 for a spent handle.
  float Duration() const;

  // --- settings ---
  /// Ease of a value tween (the manager's default ease applies otherwise). Sequences play
  /// linearly; an ease set on them is refused.
  Tween SetEase(Ease ease) const;
  /// Uses `curve` over [0, 1] as the ease: progress in, fraction of the way out.
  Tween SetEase(const AnimationCurve& curve) const;
  /// Waits `seconds` of (game or real) time before starting.
  Tween SetDelay(float seconds) const;
  /// Plays `loops` times (-1: forever); 0 and 1 both mean once.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  /// Advances on real time instead of game time, so the time scale does not slow or freeze it
  /// (inside a sequence the sequence's clock counts).
  Tween SetUnscaled(bool unscaled = true) const;
  /// Binds the tween to `target`: once the target is destroyed the tween stops quietly (no more
  /// setter calls, no OnComplete). Transform tweens are bound to their object already.
  Tween SetTarget(Ref<Object> target) const;
  /// Starts from `value` instead of reading the current value (the type must match the tween's).
  Tween From(float value) const;
  Tween From(Vector2 value) const;  ///< see From(float)
  Tween From(Vector3 value) const;  ///< see From(float)
  Tween From(Color value) const;    ///< see From(float)
  /// Called once when the tween completes (also through Kill(true)); never after a plain kill.
  Tween OnComplete(TweenCallback callback) const;
  /// Called after every change of the tween's value (or a sequence's time).
  Tween OnUpdate(TweenCallback callback) const;

  // --- control ---
  /// Stops the tween. With `complete`, first jumps to the end (end value, the remaining sequence
  /// callbacks in order, OnComplete); an endless loop ends at the end of a forward pass.
  void Kill(bool complete = false) const;
  /// Holds the tween where it is (a tween inside a sequence: pause the sequence).
  void Pause() const;
  /// Lets a paused tween go on.
  void Play() const;

  // --- sequences (refused, with a warning, on other tweens) ---
  // Items that start or end at the same moment run in the order they were added; callbacks
  // run on forward passes only (not on the way back of a yoyo loop).
  /// Puts `tween` at the end of the sequence.
  Tween Append(Tween tween) const;
  /// Puts `tween` at the start of the last tween, interval or callback added (0 when empty).
  Tween Join(Tween tween) const;
  /// Puts `tween` at `atTime` seconds into the sequence.
  Tween Insert(float atTime, Tween tween) const;
  /// Adds `seconds` of nothing at the end.
  Tween AppendInterval(float seconds) const;
  /// Calls `callback` at the current end of the sequence.
  Tween AppendCallback(TweenCallback callback) const;
  /// Calls `callback` when the sequence reaches `atTime` seconds.
  Tween InsertCallback(float atTime, TweenCallback callback) const;

  /// Same as IsActive().
  explicit operator bool() const { return IsActive(); }
  /// The same tween (spent handles of a reused record differ by generation).
  friend bool operator==(const Tween&, const Tween&) = default;

 private:
  friend class TweenManager;
  Tween(uint32_t manager, uint32_t slot, uint32_t generation)
      : manager_(manager), slot_(slot), generation_(generation) {}

  uint32_t manager_ = 0;  // 0: none
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
