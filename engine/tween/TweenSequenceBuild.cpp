// Building sequences: where each appended, joined or inserted item goes on the timeline.

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

// Nested sequences are refused because the parent's item already stored this sequence's span, so
// later growth would not reach it. This also rules out cycles: a sequence held by another cannot
// take that one in.
bool TweenManager::CanBuild(const TweenSlot& sequence, const char* what) const {
  if (!sequence.isSequence) {
    Log::Warning(std::string("Tween: ") + what + " works on sequences only");
    return false;
  }
  if (sequence.started || sequence.position > 0.0 || sequence.parent != kNoSlot) {
    Log::Warning(std::string("Tween: ") + what +
                 " refused: the sequence has started or sits inside another sequence");
    return false;
  }
  return true;
}

void TweenManager::AddTween(TweenSlot& sequence, TweenSlot* child, double atTime, bool join,
                            const char* what) {
  if (!CanBuild(sequence, what)) return;
  // The null test comes first because the later ones read the child. A refusal leaves both slots
  // untouched.
  const char* refusal = nullptr;
  if (!child)
    refusal = "the tween is gone";
  else if (child == &sequence)
    refusal = "a sequence cannot hold itself";
  else if (child->parent != kNoSlot)
    refusal = "the tween is already in a sequence";
  else if (child->started || child->position > 0.0)
    refusal = "the tween has already started";
  else if (child->loops < 0)
    refusal = "an endless tween would never let the sequence end";
  if (refusal) {
    Log::Warning(std::string("Tween: ") + what + " refused: " + refusal);
    return;
  }
  // A negative atTime means append, while 0 is a real insert at the beginning. After appending a 2
  // s tween at 0, a joined 3 s tween also starts at 0, and the next append lands at 3.
  const double start = join ? sequence.lastStart : (atTime >= 0.0 ? atTime : sequence.duration);
  // Loops are finite here, so delay 0.5, duration 1 and 2 loops give 2.5.
  const double span = child->delay + child->duration * child->loops;
  SequenceItem item;
  item.start = start;
  item.span = span;
  item.child = child->index;
  sequence.items.push_back(std::move(item));
  sequence.lastStart = start;
  sequence.duration = std::max(sequence.duration, start + span);
  child->parent = sequence.index;
  child->paused = false;  // the sequence's own pause governs it now
}

void TweenManager::AddCallback(TweenSlot& sequence, TweenCallback callback, double atTime,
                               const char* what) {
  if (!CanBuild(sequence, what)) return;
  SequenceItem item;
  item.start = atTime >= 0.0 ? atTime : sequence.duration;
  item.child = kNoSlot;
  item.callback = std::move(callback);
  // A later join starts together with this callback.
  sequence.lastStart = item.start;
  sequence.duration = std::max(sequence.duration, item.start);
  sequence.items.push_back(std::move(item));
}

void TweenManager::AddInterval(TweenSlot& sequence, double seconds) {
  if (!CanBuild(sequence, "AppendInterval")) return;
  // A join after an interval starts where the interval does: at length 2, adding 1 s puts a join
  // at 2 and an append at 3.
  sequence.lastStart = sequence.duration;
  sequence.duration += std::max(0.0, seconds);
}

}  // namespace engine
