/*
 * Drives coroutines from their first run to the destruction of their frames. Start lists an entry
 * and resumes it at once; later RunFrame and RunEndOfFrame resume it when Ready says its wait is
 * over, while a routine waiting on another goes on when that one ends. Ended entries stay listed,
 * marked finished, until Compact takes them out.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/time/FrameClock.h"

namespace engine {

namespace {
constexpr size_t kSpareEntries = 256;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  std::unique_ptr<Entry> entry = TakeEntry();
  *entry = Entry{handle, ++lastId_, owner, false, false};
  // The body runs to its first wait inside this call, so its promise needs scheduler and owner
  // before Resume.
  handle.promise().scheduler = this;
  handle.promise().owner = owner;
  // Taken before the move below empties `entry`; the boxed object keeps its address when the list
  // grows.
  Entry& ref = *entry;
  entries_.push_back(std::move(entry));
  Resume(ref);
  return RoutineHandle{ref.id};
}

std::unique_ptr<RoutineScheduler::Entry> RoutineScheduler::TakeEntry() {
  if (spare_.empty()) return std::make_unique<Entry>();
  std::unique_ptr<Entry> entry = std::move(spare_.back());
  spare_.pop_back();
  return entry;
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
  // With ids 3, 5 and 9, a search for 6 lands on 9, fails the comparison and gives nullptr.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const std::unique_ptr<Entry>& e, uint64_t v) { return e->id < v; });
  return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  Entry* entry = Find(handle.id);
  if (!entry || entry->finished) return;
  Finish(*entry);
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
  const Entry* entry = Find(handle.id);
  return entry && !entry->finished;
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
      // A wait holding frame 10 is over from frame 11 on.
      return clock_.FrameCount() > wait.frame;
    case Kind::EndOfFrame:
      return false;
    case Kind::Until:
      if (!wait.condition) return false;
      return wait.condition() != wait.negate;
    case Kind::Routine:
      return !IsRunning(RoutineHandle{wait.routine});
  }
  return false;
}

void RoutineScheduler::Resume(Entry& entry) {
  // Cleared before the body goes on; clearing it afterwards would wipe the wait the body has just
  // set.
  entry.handle.promise().wait = {};
  entry.running = true;
  // Holds Compact back while a body runs, because callers up the stack may be walking the list by
  // index.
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

// The mark comes first, so that IsRunning already reads false when waiters go on. A routine that
// stops itself gets only the mark here, and Resume destroys its frame and wakes its waiters
// afterwards.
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
  // Counted up front: routines started during the pass have already run to their first wait in
  // Start, so this loop leaves them for the next pass.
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

// Unlike Finish, this resumes no waiters, since their frames are destroyed as well.
void RoutineScheduler::Clear() {
  for (auto& entry : entries_) {
    if (entry->handle) entry->handle.destroy();
    entry->handle = {};
    entry->finished = true;
  }
  entries_.clear();
  spare_.clear();
}

// For A, B, C with B finished, B goes to the spares, C moves to slot 1 and the resize leaves two
// entries. Order must hold because Find searches by id.
void RoutineScheduler::Compact() {
  if (passDepth_ > 0) return;
  // By hand, keeping start order: the standard partitions may take a temporary buffer.
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i]->finished) {
      if (kept != i) entries_[kept] = std::move(entries_[i]);
      ++kept;
    } else if (spare_.size() < kSpareEntries) {
      spare_.push_back(std::move(entries_[i]));
    }
  }
  entries_.resize(kept);
}

}  // namespace engine
