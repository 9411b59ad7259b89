#pragma once
// Keeps the running routines of one runtime and resumes them at their points of the frame.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class FrameClock;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameClock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Takes the routine, runs it at once to its first wait, and returns its handle (which reads
  /// as finished at once when the routine never waited).
  RoutineHandle Start(Routine routine, Component* owner);
  /// Stops a routine; its frame is destroyed as soon as it is not running.
  void Stop(RoutineHandle handle);
  /// Stops every routine owned by `owner`.
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  /// Number of routines not yet finished or stopped.
  size_t Count() const;

  /// Frame loop: resumes every routine whose wait is over, except end-of-frame waits.
  void RunFrame();
  /// Frame loop: resumes the routines waiting for the end of the frame.
  void RunEndOfFrame();
  /// Destroys every routine (runtime shutdown).
  void Clear();

  const FrameClock& Clock() const { return clock_; }

 private:
  struct Entry {
    Routine::Handle handle;
    uint64_t id = 0;
    Component* owner = nullptr;
    bool running = false;
    bool finished = false;  // done or stopped
  };

  bool Ready(const Entry& entry, bool endOfFrame) const;
  void Resume(Entry& entry);
  void Finish(Entry& entry);
  void ResumeWaitersOf(uint64_t id);
  void Compact();

  const FrameClock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<uint64_t, Entry*> byId_;
  uint64_t lastId_ = 0;
  int passDepth_ = 0;
};

}  // namespace engine
