#pragma once
// Engine log: three levels, one replaceable sink. The default sink writes
// "[debug] ...", "[warning] ...", "[error] ..." lines to stderr.
// Usage: main thread only. A sink may log or replace the sink from inside its own call;
// such nested lines go to stderr instead of recursing.

#include <functional>
#include <string_view>

namespace engine {

/// Severity of a log line, in increasing order.
enum class LogLevel { Debug, Warning, Error };

/// Receives every log line; an empty sink stands for the default stderr sink.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// The engine's log; all members are static.
class Log {
 public:
  Log() = delete;

  /// Writes a debug line.
  static void Debug(std::string_view message);
  /// Writes a warning line.
  static void Warning(std::string_view message);
  /// Writes an error line.
  static void Error(std::string_view message);
  /// Writes a line at the given level.
  static void Write(LogLevel level, std::string_view message);

  /// Installs a sink (empty restores the default one) and returns the previous one
  /// (empty when it was the default).
  static LogSink SetSink(LogSink sink);
  /// Lines below this level are dropped by the default sink only; custom sinks see everything.
  static void SetMinimumLevel(LogLevel level);
  /// The current minimum level of the default sink (Debug at start).
  static LogLevel MinimumLevel();
  /// Whether a line at `level` reaches anyone (a custom sink sees every line): asked before a
  /// line is put together only for the log, so a quiet log costs nothing.
  static bool Writes(LogLevel level);
  /// The text of a level as the default sink prints it: "debug", "warning" or "error".
  static std::string_view LevelName(LogLevel level);
};

}  // namespace engine
