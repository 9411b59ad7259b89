#pragma once
// Start-up time as a player feels it: from the process's start to the first frame shown. The
// clock is read while the program's statics initialise; the CPU time the process had used by then
// (loading and linking the executable) is added, so the figure counts from the exec itself.
// Stages marked along the way are logged as debug lines (--verbose), from any thread.

#include <string_view>

namespace desktop::StartupClock {

/// Milliseconds since the process started.
double Milliseconds();

/// Logs "Start-up: <stage> at <ms> ms" as a debug line.
void Mark(std::string_view stage);

}  // namespace desktop::StartupClock
