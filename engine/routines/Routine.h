#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   Routine Chest::Open() {
//     co_await WaitForSeconds(1.5f);            // game seconds, frozen at time scale 0
//     co_await WaitForSecondsRealtime(5.0f);    // real seconds
//     co_await WaitUntil([this] { return ready; });  // tested once a frame
//     co_await Fly();                           // runs another routine and waits for it
//   }
//   StartRoutine(Open());
//
// A routine stops when its owner is disabled or destroyed; its frame (locals) is destroyed then.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include "engine/core/Coroutine.h"

namespace engine {

class Component;
class RoutineScheduler;

/// Names a started routine; `co_await handle` waits until it has finished.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until, Routine };
  Kind kind = Kind::None;
  double until = 0.0;
  int64_t frame = 0;
  std::function<bool()> condition;
  uint64_t routine = 0;
  bool negate = false;  // WaitWhile: ready once the condition no longer holds
};

/// The coroutine type of routines; created by calling a coroutine function, run by StartRoutine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    RoutineWait wait;

    // Frames come from the routine frame pool, so routines started over and over reuse blocks.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame) noexcept;

    Routine get_return_object() {
      return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
    }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = co::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() { return std::exchange(handle_, {}); }

  /// `co_await SomeRoutine()` inside a routine: starts it for the same owner and waits for it.
  struct Awaiter {
    Routine& routine;
    uint64_t started = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{*this}; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

/// Waits `seconds` of game time (stands still while the time scale is 0).
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits `seconds` of real time.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes in the next frame's routine pass.
struct WaitForNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes at the end of this frame, after drawing.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes once `condition` holds, tested once a frame; does not wait when it already holds.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

/// Resumes once `condition` no longer holds, tested once a frame.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return !condition || !condition(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

/// `co_await handle`: waits until the routine it names has finished or was stopped.
struct RoutineAwaiter {
  RoutineHandle target;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
inline RoutineAwaiter operator co_await(RoutineHandle handle) {
  return RoutineAwaiter{handle};
}

}  // namespace engine
