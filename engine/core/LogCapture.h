#pragma once
// Test and harness helper: collects every log line while it is alive.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

/// One captured log line.
struct LogLine {
  LogLevel level = LogLevel::Debug;
  std::string text;
};

/// Installs a capturing sink on construction and puts the previous sink back on destruction.
/// Captures nest; destroy them in reverse order of creation (a stack object does that).
class LogCapture {
 public:
  /// Starts capturing; lines are no longer passed to the previous sink.
  LogCapture();
  /// Stops capturing and restores the previous sink.
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Every line captured since construction or the last Clear(), oldest first.
  const std::vector<LogLine>& Lines() const;
  /// The number of captured lines of a level.
  int Count(LogLevel level) const;
  /// True when some captured line contains the substring.
  bool Contains(std::string_view substring) const;
  /// True when some captured line of that level contains the substring.
  bool Contains(LogLevel level, std::string_view substring) const;
  /// Forgets the captured lines.
  void Clear();

 private:
  // Shared with the installed sink, so a sink outliving this object never writes into freed memory.
  std::shared_ptr<std::vector<LogLine>> lines_;
  LogSink previous_;
};

}  // namespace engine
