#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/time/FrameClock.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  auto entry = std::make_unique<Entry>();
  entry->handle = handle;
  entry->id = ++lastId_;
  entry->owner = owner;
  handle.promise().scheduler = this;
  handle.promise().owner = owner;
  Entry& ref = *entry;
  byId_[ref.id] = &ref;
  entries_.push_back(std::move(entry));
  Resume(ref);
  return RoutineHandle{ref.id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = byId_.find(handle.id);
  if (it == byId_.end() || it->second->finished) return;
  Finish(*it->second);
}

void RoutineScheduler::StopAll(const Component* owner) {
  // Index loop: finishing one routine may resume waiters that start further routines.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.owner == owner && !entry.finished) Finish(entry);
  }
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  auto it = byId_.find(handle.id);
  return it != byId_.end() && !it->second->finished;
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

bool RoutineScheduler::Ready(const Entry& entry, bool endOfFrame) const {
  const RoutineWait& wait = entry.handle.promise().wait;
  using Kind = RoutineWait::Kind;
  if (endOfFrame) return wait.kind == Kind::EndOfFrame;
  switch (wait.kind) {
    case Kind::None:
      return true;
    case Kind::GameSeconds:
      return clock_.Time() >= wait.until;
    case Kind::RealSeconds:
      return clock_.UnscaledTime() >= wait.until;
    case Kind::NextFrame:
      return clock_.FrameCount() > wait.frame;
    case Kind::EndOfFrame:
      return false;
    case Kind::Until:
      return wait.condition && wait.condition();
    case Kind::Routine:
      return !IsRunning(RoutineHandle{wait.routine});
  }
  return false;
}

void RoutineScheduler::Resume(Entry& entry) {
  entry.handle.promise().wait = {};
  entry.running = true;
  ++passDepth_;
  entry.handle.resume();
  --passDepth_;
  entry.running = false;
  if (entry.finished) {  // stopped from inside its own body
    entry.handle.destroy();
    entry.handle = {};
    ResumeWaitersOf(entry.id);
  } else if (entry.handle.done()) {
    Finish(entry);
  }
}

void RoutineScheduler::Finish(Entry& entry) {
  entry.finished = true;
  if (entry.running) return;  // destroyed once its body returns to Resume
  if (entry.handle) {
    entry.handle.destroy();
    entry.handle = {};
  }
  ResumeWaitersOf(entry.id);
}

void RoutineScheduler::ResumeWaitersOf(uint64_t id) {
  // A parent waiting on this routine goes on in the same pass, as it would have had the
  // child's body been inline.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& waiter = *entries_[i];
    if (waiter.finished || waiter.running || !waiter.handle) continue;
    const RoutineWait& wait = waiter.handle.promise().wait;
    if (wait.kind == RoutineWait::Kind::Routine && wait.routine == id) Resume(waiter);
  }
}

void RoutineScheduler::RunFrame() {
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished || entry.running) continue;
    if (entry.handle.promise().wait.kind == RoutineWait::Kind::Routine)
      continue;  // resumed by its child
    if (Ready(entry, false)) Resume(entry);
  }
  Compact();
}

void RoutineScheduler::RunEndOfFrame() {
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (!entry.finished && !entry.running && Ready(entry, true)) Resume(entry);
  }
  Compact();
}

void RoutineScheduler::Clear() {
  for (auto& entry : entries_) {
    if (entry->handle) entry->handle.destroy();
    entry->handle = {};
    entry->finished = true;
  }
  entries_.clear();
  byId_.clear();
}

void RoutineScheduler::Compact() {
  if (passDepth_ > 0) return;
  std::erase_if(entries_, [this](const std::unique_ptr<Entry>& e) {
    if (!e->finished) return false;
    byId_.erase(e->id);
    return true;
  });
}

}  // namespace engine
