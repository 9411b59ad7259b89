/*
 * Implements ownership of coroutine frames and the awaiters a routine can co_await. An awaiter
 * does no waiting itself: it writes a RoutineWait into the promise of the suspending routine,
 * replacing the previous one, and the scheduler named in that promise supplies the clock and the
 * running state. The promise's scheduler must therefore be set before the body reaches an await
 * that uses it.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Log.h"
#include "engine/routines/RoutineFramePool.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/FrameClock.h"

namespace engine {

void* Routine::promise_type::operator new(std::size_t size) {
  return RoutineFramePool::Allocate(size);
}

void Routine::promise_type::operator delete(void* frame) noexcept {
  RoutineFramePool::Release(frame);
}

void Routine::promise_type::unhandled_exception() {
  // No exception may cross game code; a throwing routine ends here and is reported.
  Log::Error("A routine ended with an exception");
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The frame held so far must go first or it would leak; the self-check above stops a self-move
    // from destroying its own frame.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  // The handle is empty after Release or a move, so only a routine still owning its frame destroys
  // it here.
  if (handle_) handle_.destroy();
}

bool Routine::Awaiter::await_suspend(Handle parent) {
  auto& promise = parent.promise();
  // The child gets the parent's owner, so it is bound to the same component. Returning false below
  // resumes the parent at once instead of leaving it suspended on a child that has already ended.
  RoutineHandle child = promise.scheduler->Start(std::move(routine), promise.owner);
  if (!promise.scheduler->IsRunning(child)) return false;  // finished without waiting
  promise.wait = RoutineWait{RoutineWait::Kind::Routine, 0.0, 0, {}, child.id};
  return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  auto& promise = h.promise();
  // The deadline is fixed when the routine suspends: at game time 10.0, a wait of 1.5 seconds
  // stores 11.5.
  promise.wait = RoutineWait{
      RoutineWait::Kind::GameSeconds, promise.scheduler->Clock().Time() + seconds, 0, {}, 0};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  auto& promise = h.promise();
  promise.wait = RoutineWait{RoutineWait::Kind::RealSeconds,
                             promise.scheduler->Clock().UnscaledTime() + seconds,
                             0,
                             {},
                             0};
}

void WaitForNextFrame::await_suspend(Routine::Handle h) const {
  auto& promise = h.promise();
  // Stores the frame in which the routine suspended, not the one it should resume in.
  promise.wait = RoutineWait{
      RoutineWait::Kind::NextFrame, 0.0, promise.scheduler->Clock().FrameCount(), {}, 0};
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = RoutineWait{RoutineWait::Kind::EndOfFrame, 0.0, 0, {}, 0};
}

void WaitUntil::await_suspend(Routine::Handle h) {
  // The condition moves into the promise; await_ready has already tested it by now.
  h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0.0, 0, std::move(condition), 0};
}

void WaitWhile::await_suspend(Routine::Handle h) {
  // The condition is kept as it is and read negated, so no wrapper is built around it.
  h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0.0, 0, std::move(condition), 0, true};
}

bool RoutineAwaiter::await_suspend(Routine::Handle h) const {
  auto& promise = h.promise();
  // A target that is no longer running would leave nothing to wait for, so the awaiting routine
  // carries on immediately.
  if (!promise.scheduler->IsRunning(target)) return false;
  promise.wait = RoutineWait{RoutineWait::Kind::Routine, 0.0, 0, {}, target.id};
  return true;
}

}  // namespace engine
