#pragma once
// Internal to engine/tween: the pooled record behind a Tween handle. Game code uses Tween,
// Tweens and TweenManager instead.

#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A value tweened between two values of T through a getter and a setter.
template <class T>
struct ValueTrack {
  TweenGetter<T> getter;
  TweenSetter<T> setter;
  T start{};
  T end{};
  bool hasFrom = false;  // start was given, the getter is not read
};

/// A rotation along the shorter arc.
struct RotationTrack {
  TweenGetter<Quaternion> getter;
  TweenSetter<Quaternion> setter;
  Quaternion start;
  Quaternion end;
};

/// A rotation through Euler angles, so turns of 360 degrees and more are kept.
struct EulerTrack {
  TweenGetter<Quaternion> getter;
  TweenSetter<Quaternion> setter;
  Vector3 start;
  Vector3 end;
};

using TweenTrack = std::variant<std::monostate, ValueTrack<float>, ValueTrack<Vector2>,
                                ValueTrack<Vector3>, ValueTrack<Color>, RotationTrack, EulerTrack>;

/// One entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
  double start = 0.0;
  double span = 0.0;   // the nested tween's delay plus all its loops; 0 for a callback
  uint32_t child = 0;  // slot of the nested tween; kNoSlot for a callback
  TweenCallback callback;
  double lastLocal = -1.0;  // the child's last time shown in this pass; < 0: not begun
  bool fired = false;       // the callback ran in this pass
};

inline constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

struct TweenSlot {
  uint32_t index = 0;
  uint32_t generation = 1;
  uint32_t parent = kNoSlot;  // owning sequence, kNoSlot at top level
  bool inUse = false;
  bool retired = false;  // killed or finished; handles already read it as gone
  bool lost = false;     // inside a sequence: its target died, it is skipped from now on
  bool paused = false;
  bool started = false;  // start values taken (sequences: timeline begun)
  bool completeFired = false;
  bool completeRequested = false;  // Kill(true) asked while the tween was being played
  bool driving = false;            // the tween is being played right now
  bool unscaled = false;
  bool isSequence = false;
  bool hasTarget = false;
  bool useCurve = false;
  int64_t createdFrame = 0;

  double delay = 0.0;
  double duration = 0.0;
  double position = 0.0;  // on the full timeline: delay, then every loop
  int loops = 1;          // -1: forever
  LoopType loopType = LoopType::Restart;

  Ease ease = Ease::OutQuad;
  AnimationCurve curve;
  Ref<Object> target;
  TweenCallback onComplete;
  TweenCallback onUpdate;

  TweenTrack track;

  // sequences
  std::vector<SequenceItem> items;
  double lastStart = 0.0;  // where Join puts the next tween
  int64_t loop = 0;        // loop being played
  double local = -1.0;     // time within that loop; < 0: the loop has not begun

  /// Releases callbacks and captured state; keeps vector capacity for the next tween.
  void Clear() {
    parent = kNoSlot;
    inUse = retired = lost = paused = started = completeFired = completeRequested = false;
    driving = unscaled = isSequence = hasTarget = useCurve = false;
    createdFrame = 0;
    delay = duration = position = 0.0;
    loops = 1;
    loopType = LoopType::Restart;
    ease = Ease::OutQuad;
    target.Reset();
    onComplete = nullptr;
    onUpdate = nullptr;
    track = std::monostate{};
    items.clear();
    lastStart = 0.0;
    loop = 0;
    local = -1.0;
  }
};

/// End of the full timeline: the delay plus every loop (infinite for endless loops).
inline double FullSpan(const TweenSlot& slot) {
  return slot.loops < 0 ? std::numeric_limits<double>::infinity()
                        : slot.delay + slot.duration * slot.loops;
}

/// Loop `loop` of `slot` plays backwards (the odd loops of a yoyo).
inline bool PlaysBackward(const TweenSlot& slot, int64_t loop) {
  return slot.loopType == LoopType::Yoyo && loop % 2 == 1;
}

}  // namespace engine
