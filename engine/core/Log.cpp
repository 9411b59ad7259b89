#include "engine/core/Log.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace engine {
namespace {

struct LogState {
  // Held through a shared_ptr so a sink that replaces itself mid-call stays alive until it returns.
  std::shared_ptr<LogSink> sink;
  LogLevel minimumLevel = LogLevel::Debug;
  int depth = 0;
};

// Never destroyed: objects that log from their destructors during static teardown still work.
LogState& State() {
  static LogState* state = new LogState();
  return *state;
}

void WriteDefault(LogLevel level, std::string_view message) {
  std::string line;
  line.reserve(message.size() + 12);
  line += '[';
  line += Log::LevelName(level);
  line += "] ";
  line += message;
  line += '\n';
  // One write per line keeps lines whole when stderr is shared.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log::Debug(std::string_view message) {
  Write(LogLevel::Debug, message);
}
void Log::Warning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
  Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  if (!state.sink || state.depth > 0) {
    if (level >= state.minimumLevel) WriteDefault(level, message);
    return;
  }
  std::shared_ptr<LogSink> sink = state.sink;
  struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
  } guard(state.depth);
  (*sink)(level, message);
}

LogSink Log::SetSink(LogSink sink) {
  LogState& state = State();
  std::shared_ptr<LogSink> previous = std::exchange(
      state.sink, sink ? std::make_shared<LogSink>(std::move(sink)) : std::shared_ptr<LogSink>());
  if (!previous) return {};
  // Copy rather than move: the previous sink may be the one running right now.
  return previous.use_count() == 1 ? std::move(*previous) : *previous;
}

void Log::SetMinimumLevel(LogLevel level) {
  State().minimumLevel = level;
}

LogLevel Log::MinimumLevel() {
  return State().minimumLevel;
}

bool Log::Writes(LogLevel level) {
  const LogState& state = State();
  return (state.sink && state.depth == 0) || level >= state.minimumLevel;
}

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "unknown";
}

}  // namespace engine
