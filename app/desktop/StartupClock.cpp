#include "app/desktop/StartupClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/core/Log.h"

namespace desktop::StartupClock {
namespace {

// The process's CPU time when this runs: until static initialisation a process has one thread,
// busy from the exec on, so that is the wall time that went by before the clock below started.
double CpuMillisecondsSoFar() {
#if defined(CLOCK_PROCESS_CPUTIME_ID) && !defined(__EMSCRIPTEN__)
  timespec spent{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent) == 0)
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
#endif
  return 0.0;
}

const double kBeforeStatics = CpuMillisecondsSoFar();
const std::chrono::steady_clock::time_point kStatics = std::chrono::steady_clock::now();

}  // namespace

double Milliseconds() {
  return kBeforeStatics +
         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStatics)
             .count();
}

void Mark(std::string_view stage) {
  char at[32];
  std::snprintf(at, sizeof at, " at %.1f ms", Milliseconds());
  engine::Log::Debug("Start-up: " + std::string(stage) + at);
}

}  // namespace desktop::StartupClock
