/*
 * Carries out calls on a tween handle by changing the pooled slot the handle points to. The handle
 * holds only three numbers, so each method first asks TweenManager::Lookup for the slot, and a
 * null result turns setters into no-ops and queries into false or 0. Settings are written straight
 * into the slot, where later playback reads them, while Kill and the sequence builders pass the
 * slot to the manager that Lookup reports. Setters return the same handle even when they refuse
 * with a warning, so a chain always continues.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSlot.h"

namespace engine {
namespace {

// Returns true when the caller must leave the slot alone. A sequence item keeps its own start and
// span for its child, so delay or loops changed on the child afterwards would no longer match
// them.
bool RefuseNested(const TweenSlot& slot, const char* what) {
  if (slot.parent == kNoSlot) return false;
  Log::Warning(std::string("Tween: ") + what + " refused: the tween belongs to a sequence");
  return true;
}

// Needs the slot's track to be exactly ValueTrack<T>. Rotation and Euler tracks are other types,
// so From(Vector3) on an Euler tween ends in the warning.
template <class T>
void SetFrom(TweenSlot* slot, const T& value) {
  if (!slot) return;
  auto* track = std::get_if<ValueTrack<T>>(&slot->track);
  if (!track) {
    Log::Warning("Tween: From refused: the value has another type than the tween's");
    return;
  }
  // Playback sets started just before it reads the start value, so From is still accepted during
  // the delay.
  if (slot->started) {
    Log::Warning("Tween: From refused: the tween has already started");
    return;
  }
  track->start = value;
  // Makes CaptureStart keep this value instead of calling the getter.
  track->hasFrom = true;
}

}  // namespace

bool Tween::IsActive() const {
  return TweenManager::Lookup(*this) != nullptr;
}

bool Tween::IsPlaying() const {
  TweenManager* manager = nullptr;
  TweenSlot* slot = TweenManager::Lookup(*this, &manager);
  // AfterRoutines checks the paused flag of top-level slots only, so a nested tween has to answer
  // for its outermost sequence.
  return slot && !manager->RootOf(*slot).paused;
}

float Tween::Elapsed() const {
  const TweenSlot* slot = TweenManager::Lookup(*this);
  // The position counts the delay too: with a delay of 0.5, position 0.2 reads as 0 and position
  // 2.0 as 1.5.
  return slot ? static_cast<float>(std::max(0.0, slot->position - slot->delay)) : 0.0f;
}

float Tween::Duration() const {
  const TweenSlot* slot = TweenManager::Lookup(*this);
  return slot ? static_cast<float>(slot->duration) : 0.0f;
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenSlot* slot = TweenManager::Lookup(*this)) {
    if (slot->isSequence) {
      Log::Warning("Tween: SetEase refused: sequences play linearly, ease their tweens");
    } else {
      slot->ease = ease;
      // Playback prefers the curve while useCurve is set, so the later of the two SetEase calls
      // wins.
      slot->useCurve = false;
    }
  }
  return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
  if (TweenSlot* slot = TweenManager::Lookup(*this)) {
    if (slot->isSequence) {
      Log::Warning("Tween: SetEase refused: sequences play linearly, ease their tweens");
    } else {
      slot->curve = curve;
      slot->useCurve = true;
    }
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (TweenSlot* slot = TweenManager::Lookup(*this)) {
    if (RefuseNested(*slot, "SetDelay")) return *this;
    // The position already moves during the delay, so a partly waited delay can no longer be
    // changed.
    if (slot->started || slot->position > 0.0) {
      Log::Warning("Tween: SetDelay refused: the tween has already started");
      return *this;
    }
    slot->delay = std::max(0.0f, seconds);
  }
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (TweenSlot* slot = TweenManager::Lookup(*this)) {
    if (RefuseNested(*slot, "SetLoops")) return *this;
    // Any negative count becomes -1, the endless mark: -5 gives -1, 0 gives 1, 3 stays 3.
    slot->loops = loops < 0 ? -1 : std::max(1, loops);
    slot->loopType = type;
  }
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  if (TweenSlot* slot = TweenManager::Lookup(*this)) slot->unscaled = unscaled;
  return *this;
}

Tween Tween::SetTarget(Ref<Object> target) const {
  if (TweenSlot* slot = TweenManager::Lookup(*this)) {
    // An empty reference unbinds; a reference to an object already destroyed still binds, so
    // the tween stops instead of running on captured state of a dead object.
    slot->hasTarget = !(target.GetHandle() == Handle{});
    slot->target = target;
  }
  return *this;
}

Tween Tween::From(float value) const {
  SetFrom(TweenManager::Lookup(*this), value);
  return *this;
}

Tween Tween::From(Vector2 value) const {
  SetFrom(TweenManager::Lookup(*this), value);
  return *this;
}

Tween Tween::From(Vector3 value) const {
  SetFrom(TweenManager::Lookup(*this), value);
  return *this;
}

Tween Tween::From(Color value) const {
  SetFrom(TweenManager::Lookup(*this), value);
  return *this;
}

Tween Tween::OnComplete(TweenCallback callback) const {
  // There is one callback per slot: a second call replaces the first.
  if (TweenSlot* slot = TweenManager::Lookup(*this)) slot->onComplete = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) const {
  if (TweenSlot* slot = TweenManager::Lookup(*this)) slot->onUpdate = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) const {
  TweenManager* manager = nullptr;
  // The manager refuses nested tweens itself, so there is no RefuseNested here. A completing kill
  // made while this tween is being played is only noted, and carried out once that playback step
  // returns.
  if (TweenSlot* slot = TweenManager::Lookup(*this, &manager)) manager->Kill(*slot, complete);
}

void Tween::Pause() const {
  // A paused slot is skipped by the frame pass, so its delay stops counting as well. Kill(true)
  // still plays it to its end.
  if (TweenSlot* slot = TweenManager::Lookup(*this))
    if (!RefuseNested(*slot, "Pause")) slot->paused = true;
}

void Tween::Play() const {
  if (TweenSlot* slot = TweenManager::Lookup(*this))
    if (!RefuseNested(*slot, "Play")) slot->paused = false;
}

Tween Tween::Append(Tween tween) const {
  TweenManager* manager = nullptr;
  // Parents and children refer to each other by index into one pool, so a tween of another manager
  // is passed on as null, just like a spent one.
  if (TweenSlot* slot = TweenManager::Lookup(*this, &manager))
    manager->AddTween(*slot, tween.manager_ == manager_ ? TweenManager::Lookup(tween) : nullptr,
                      -1.0, false, "Append");
  return *this;
}

Tween Tween::Join(Tween tween) const {
  TweenManager* manager = nullptr;
  // Differs from Append only in the join flag; the time is the same -1.0.
  if (TweenSlot* slot = TweenManager::Lookup(*this, &manager))
    manager->AddTween(*slot, tween.manager_ == manager_ ? TweenManager::Lookup(tween) : nullptr,
                      -1.0, true, "Join");
  return *this;
}

Tween Tween::Insert(float atTime, Tween tween) const {
  TweenManager* manager = nullptr;
  // Clamped because AddTween takes a negative time as "at the end": Insert(-0.5f, tween) must land
  // at 0.
  if (TweenSlot* slot = TweenManager::Lookup(*this, &manager))
    manager->AddTween(*slot, tween.manager_ == manager_ ? TweenManager::Lookup(tween) : nullptr,
                      std::max(0.0f, atTime), false, "Insert");
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  TweenManager* manager = nullptr;
  if (TweenSlot* slot = TweenManager::Lookup(*this, &manager)) manager->AddInterval(*slot, seconds);
  return *this;
}

Tween Tween::AppendCallback(TweenCallback callback) const {
  TweenManager* manager = nullptr;
  if (TweenSlot* slot = TweenManager::Lookup(*this, &manager))
    manager->AddCallback(*slot, std::move(callback), -1.0, "AppendCallback");
  return *this;
}

Tween Tween::InsertCallback(float atTime, TweenCallback callback) const {
  TweenManager* manager = nullptr;
  // The same clamp keeps a negative time from being taken for the -1.0 that AppendCallback passes.
  if (TweenSlot* slot = TweenManager::Lookup(*this, &manager))
    manager->AddCallback(*slot, std::move(callback), std::max(0.0f, atTime), "InsertCallback");
  return *this;
}

}  // namespace engine
