#pragma once
// Keeps the running routines of one runtime and resumes them at their points of the frame.

#include <memory>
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

  Entry* Find(uint64_t id) const;
  std::unique_ptr<Entry> TakeEntry();
  bool Ready(const Entry& entry, bool endOfFrame) const;
  void Resume(Entry& entry);
  void Finish(Entry& entry);
  void ResumeWaitersOf(uint64_t id);
  void Compact();

  const FrameClock& clock_;
  // In start order, so ids increase along it and a lookup is a binary search. Entries are
  // boxed: a resumed routine may start others, growing the list under its reference.
  std::vector<std::unique_ptr<Entry>> entries_;
  // Finished entries kept for the next starts (bounded), so starting a routine does not allocate.
  std::vector<std::unique_ptr<Entry>> spare_;
  uint64_t lastId_ = 0;
  int passDepth_ = 0;
};

}  // namespace engine
