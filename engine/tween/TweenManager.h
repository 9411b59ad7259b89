#pragma once
// The tween system: plays value tweens, transform tweens and sequences once a frame, after the
// routines and before LateUpdate, on game time (a time scale of 0 freezes them) or, per tween,
// on real time. Create tweens through Tweens (engine/tween/Tweens.h); this service owns them.
//
// Rules:
//  - A tween created during a frame's Update or routines starts in that frame's tween phase
//    without advancing; time counts from the next frame. Tweens created from tween callbacks
//    start in the next frame.
//  - A tween bound to a target (transform tweens, SetTarget) stops quietly once the target is
//    destroyed. Inside a sequence only that tween is skipped; the sequence plays on.
//  - Scene loads kill every tween except those whose target lives on a persistent object
//    (DontDestroyOnLoad): bind a tween (for a sequence: the sequence itself) to such an object
//    to keep it across loads.
//  - Tween records are pooled; a steady stream of tweens allocates nothing per frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

struct TweenSlot;

class TweenManager : public RuntimeService {
 public:
  /// Made by Runtime::Service<TweenManager>() (Tweens::Manager() does that).
  explicit TweenManager(Runtime& runtime);
  /// Tweens go without callbacks; their handles read as gone.
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// Ease given to value tweens created from now on (OutQuad until changed).
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
  Ease DefaultEase() const { return defaultEase_; }

  /// Kills every tween (see Tween::Kill); returns how many top-level tweens were killed.
  int KillAll(bool complete = false);
  /// Kills the top-level tweens bound to `target`; returns how many.
  int KillTarget(Ref<Object> target, bool complete = false);
  /// Some top-level tween bound to `target` is active.
  bool IsTweening(Ref<Object> target) const;
  /// Top-level tweens alive (tweens inside sequences are not counted).
  int ActiveCount() const;

  // --- runtime hooks ---
  /// Plays every top-level tween by this frame's game (or real) time.
  void AfterRoutines(float deltaTime) override;
  /// Kills the tweens that the old scene's objects own (see the rules above).
  void BeforeSceneUnload() override;

 private:
  friend class Tween;
  friend class Tweens;

  struct Entry {
    uint32_t index;
    uint32_t generation;
  };

  // pool and handles (TweenManager.cpp)
  static TweenSlot* Lookup(const Tween& handle, TweenManager** manager = nullptr);
  TweenSlot& Allocate(bool isSequence);
  Tween HandleOf(const TweenSlot& slot) const;
  TweenSlot& Slot(uint32_t index) { return *pool_[index]; }
  TweenSlot& RootOf(TweenSlot& slot);
  void Retire(TweenSlot& slot);
  void FlushRetired();
  void Kill(TweenSlot& slot, bool complete);
  bool Live(const Entry& entry) const;

  // sequence building (TweenSequenceBuild.cpp)
  bool CanBuild(const TweenSlot& sequence, const char* what) const;
  /// `atTime` < 0 puts the item at the end; `join` puts it with the last item added.
  void AddTween(TweenSlot& sequence, TweenSlot* child, double atTime, bool join, const char* what);
  void AddCallback(TweenSlot& sequence, TweenCallback callback, double atTime, const char* what);
  void AddInterval(TweenSlot& sequence, double seconds);

  // playback (TweenPlayback.cpp)
  void Drive(TweenSlot& root, double position);
  void Goto(TweenSlot& slot, double position, TweenSlot& root);
  void GotoValue(TweenSlot& slot, double position, TweenSlot& root);
  void GotoSequence(TweenSlot& slot, double position, TweenSlot& root);
  bool PlaySegment(TweenSlot& sequence, double goal, TweenSlot& root);
  bool ShowItemsAt(TweenSlot& sequence, double time, bool forward, TweenSlot& root);
  void BeginLoop(TweenSlot& sequence);
  void Rewind(TweenSlot& slot);
  void FinishLoops(TweenSlot& slot);
  bool CaptureStart(TweenSlot& slot, TweenSlot& root);
  void Apply(TweenSlot& slot, float eased);

  Runtime& runtime_;
  uint32_t id_ = 0;
  Ease defaultEase_ = Ease::OutQuad;
  std::vector<std::unique_ptr<TweenSlot>> pool_;  // records never move while in use
  std::vector<uint32_t> free_;                    // free records last used by value tweens
  std::vector<uint32_t> freeSequences_;           // free records last used by sequences
  std::vector<uint32_t> retired_;                 // waiting until no tween is being played
  std::vector<Entry> active_;                     // top-level tweens in creation order
  int busy_ = 0;                                  // depth of playback in progress
};

}  // namespace engine
