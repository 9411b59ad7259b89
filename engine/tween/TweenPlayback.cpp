// Playing tweens along their timelines: value tweens, loops, and sequences with nested tweens
// and callbacks. Every callback may kill tweens or create new ones, so after each one the
// playback checks whether its root tween is still alive; records are recycled only once no
// playback is running.

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSlot.h"

namespace engine {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The ends are exact so that a finished tween sits exactly on its end value.
template <class T>
T Blend(const T& a, const T& b, float e) {
  if (e == 0.0f) return a;
  if (e == 1.0f) return b;
  if constexpr (std::is_same_v<T, float>) {
    return a + (b - a) * e;
  } else {
    return T::LerpUnclamped(a, b, e);
  }
}

// Linear progress within the current loop, flipped on the backward loops of a yoyo.
double LoopFraction(const TweenSlot& slot, double play) {
  if (slot.duration <= 0.0) return 1.0;
  double loop = std::floor(play / slot.duration);
  double local = play - loop * slot.duration;
  if (slot.loops >= 0 && loop >= slot.loops) {
    loop = slot.loops - 1;
    local = slot.duration;
  }
  const double f = std::clamp(local / slot.duration, 0.0, 1.0);
  return PlaysBackward(slot, static_cast<int64_t>(loop)) ? 1.0 - f : f;
}

}  // namespace

void TweenManager::Drive(TweenSlot& root, double position) {
  if (root.hasTarget && !root.target) {
    Retire(root);
    return;
  }
  ++busy_;
  const bool wasDriving = root.driving;
  root.driving = true;
  Goto(root, position, root);
  if (!root.retired && root.completeRequested) {
    // Goes to the end in one pass; asking again from inside that pass changes nothing.
    FinishLoops(root);
    Goto(root, FullSpan(root), root);
    root.completeRequested = false;
  }
  root.driving = wasDriving;
  if (!root.retired && !wasDriving && root.position >= FullSpan(root)) Retire(root);
  --busy_;
  if (busy_ == 0) FlushRetired();
}

void TweenManager::FinishLoops(TweenSlot& slot) {
  if (slot.loops >= 0) return;
  // An endless tween completes at the end of its current loop, on a forward pass.
  const double play = std::max(0.0, slot.position - slot.delay);
  const int64_t done = slot.duration > 0.0 ? static_cast<int64_t>(play / slot.duration) : 0;
  int64_t loops = done + 1;
  if (slot.loopType == LoopType::Yoyo && loops % 2 == 0) ++loops;
  slot.loops = static_cast<int>(std::min<int64_t>(loops, 0x7FFFFFFF));
}

void TweenManager::Goto(TweenSlot& slot, double position, TweenSlot& root) {
  if (slot.isSequence)
    GotoSequence(slot, position, root);
  else
    GotoValue(slot, position, root);
}

bool TweenManager::CaptureStart(TweenSlot& slot, TweenSlot& root) {
  std::visit(Overloaded{
                 [](std::monostate&) {},
                 [](RotationTrack& t) {
                   if (t.getter) t.start = t.getter();
                 },
                 [](EulerTrack& t) {
                   if (t.getter) t.start = t.getter().EulerAngles();
                 },
                 [](auto& t) {
                   if (!t.hasFrom && t.getter) t.start = t.getter();
                 },
             },
             slot.track);
  return !root.retired;
}

void TweenManager::Apply(TweenSlot& slot, float e) {
  std::visit(Overloaded{
                 [](std::monostate&) {},
                 [e](RotationTrack& t) {
                   if (!t.setter) return;
                   if (e == 0.0f || e == 1.0f)
                     t.setter(e == 0.0f ? t.start : t.end);
                   else
                     t.setter(Quaternion::SlerpUnclamped(t.start, t.end, e));
                 },
                 [e](EulerTrack& t) {
                   if (t.setter) t.setter(Quaternion::Euler(Blend(t.start, t.end, e)));
                 },
                 [e](auto& t) {
                   if (t.setter) t.setter(Blend(t.start, t.end, e));
                 },
             },
             slot.track);
}

void TweenManager::GotoValue(TweenSlot& slot, double position, TweenSlot& root) {
  const double full = FullSpan(slot);
  position = std::clamp(position, 0.0, full);
  slot.position = position;
  if (!slot.started) {
    if (position < slot.delay) return;
    slot.started = true;
    if (!CaptureStart(slot, root)) return;
  }
  const float f = static_cast<float>(LoopFraction(slot, std::max(0.0, position - slot.delay)));
  Apply(slot, slot.useCurve ? slot.curve.Evaluate(f) : EaseValue(slot.ease, f));
  if (root.retired) return;
  if (slot.onUpdate) {
    slot.onUpdate();
    if (root.retired) return;
  }
  if (position >= full && !slot.completeFired) {
    slot.completeFired = true;
    if (slot.onComplete) slot.onComplete();
  }
}

void TweenManager::GotoSequence(TweenSlot& slot, double position, TweenSlot& root) {
  const double full = FullSpan(slot);
  position = std::clamp(position, 0.0, full);
  if (!slot.started) {
    if (position < slot.delay) {
      slot.position = position;
      return;
    }
    slot.started = true;
    if (slot.loops < 0 && slot.duration <= 0.0) slot.loops = 1;  // would spin in place forever
    slot.loop = 0;
    BeginLoop(slot);
  }

  const double d = slot.duration;
  const double play = std::max(0.0, position - slot.delay);
  int64_t targetLoop = 0;
  double targetLocal = 0.0;
  if (d > 0.0) {
    double loop = std::floor(play / d);
    double local = play - loop * d;
    if (slot.loops >= 0 && loop >= slot.loops) {
      loop = slot.loops - 1;
      local = d;
    }
    targetLoop = static_cast<int64_t>(loop);
    targetLocal = PlaysBackward(slot, targetLoop) ? d - local : local;
  }

  if (position >= slot.position) {
    for (;;) {
      const bool last = slot.loop >= targetLoop;
      const double goal = last ? targetLocal : (PlaysBackward(slot, slot.loop) ? 0.0 : d);
      if (!PlaySegment(slot, goal, root)) return;
      if (last) break;
      // A long frame over many short loops plays only the last ones (parity kept for yoyo).
      if (targetLoop - slot.loop > 2) slot.loop += (targetLoop - slot.loop - 2) & ~int64_t{1};
      ++slot.loop;
      BeginLoop(slot);
    }
  } else {
    // Only a yoyo of an enclosing sequence plays a sequence backwards; callbacks stay silent.
    for (;;) {
      const bool last = slot.loop <= targetLoop;
      const double goal = last ? targetLocal : (PlaysBackward(slot, slot.loop) ? d : 0.0);
      if (!PlaySegment(slot, goal, root)) return;
      if (last || slot.loop == 0) break;
      --slot.loop;
      slot.local = PlaysBackward(slot, slot.loop) ? 0.0 : d;
    }
  }

  slot.position = position;
  if (slot.onUpdate) {
    slot.onUpdate();
    if (root.retired) return;
  }
  if (position >= full && !slot.completeFired) {
    slot.completeFired = true;
    if (slot.onComplete) slot.onComplete();
  }
}

void TweenManager::BeginLoop(TweenSlot& slot) {
  if (PlaysBackward(slot, slot.loop)) {
    slot.local = slot.duration;  // items keep their end states and play back from there
    return;
  }
  slot.local = -1.0;  // nothing of this loop shown yet, so items at time 0 run too
  for (SequenceItem& item : slot.items) {
    item.lastLocal = -1.0;
    item.fired = false;
    if (item.child != kNoSlot) Rewind(Slot(item.child));
  }
}

void TweenManager::Rewind(TweenSlot& slot) {
  slot.completeFired = false;
  slot.position = 0.0;
  if (!slot.isSequence) return;  // start values stay as first read
  slot.loop = 0;
  BeginLoop(slot);
}

bool TweenManager::PlaySegment(TweenSlot& slot, double goal, TweenSlot& root) {
  const bool forward = goal >= slot.local;
  // Step from one item boundary to the next, so starts, ends and callbacks happen in time
  // order even when one frame crosses several of them.
  for (;;) {
    double next = goal;
    for (const SequenceItem& item : slot.items) {
      const double edges[2] = {item.start, item.start + item.span};
      for (double edge : edges) {
        if (forward ? (edge > slot.local && edge < next) : (edge < slot.local && edge > next))
          next = edge;
      }
    }
    slot.local = next;
    if (!ShowItemsAt(slot, next, forward, root)) return false;
    if (next == goal) return true;
  }
}

bool TweenManager::ShowItemsAt(TweenSlot& slot, double time, bool forward, TweenSlot& root) {
  for (size_t i = 0; i < slot.items.size(); ++i) {
    SequenceItem& item = slot.items[i];
    if (item.child == kNoSlot) {
      if (forward && !item.fired && time >= item.start) {
        item.fired = true;
        if (item.callback) {
          item.callback();
          if (root.retired) return false;
        }
      }
      continue;
    }
    TweenSlot& child = Slot(item.child);
    if (child.lost) continue;
    if (child.hasTarget && !child.target) {
      child.lost = true;  // its object is gone: skip it quietly, the rest plays on
      continue;
    }
    if (item.lastLocal < 0.0 && !(forward && time >= item.start)) continue;
    const double local = std::clamp(time - item.start, 0.0, item.span);
    if (local == item.lastLocal) continue;
    item.lastLocal = local;
    Goto(child, local, root);
    if (root.retired) return false;
  }
  return true;
}

}  // namespace engine
