/*
 * Swaps in a sink that appends each line it receives to a vector shared with the capture object,
 * and hands the displaced sink back to the log on destruction.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>
#include <utility>

namespace engine {

LogCapture::LogCapture() : lines_(std::make_shared<std::vector<LogLine>>()) {
  previous_ = Log::SetSink([lines = lines_](LogLevel level, std::string_view text) {
    // The text is copied because a view is only good while the caller's buffer lives.
    lines->push_back(LogLine{level, std::string(text)});
  });
}

LogCapture::~LogCapture() {
  // Order matters: if A is created before B but destroyed first, B's destructor later reinstalls
  // A's sink.
  Log::SetSink(std::move(previous_));
}

const std::vector<LogLine>& LogCapture::Lines() const {
  return *lines_;
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(lines_->begin(), lines_->end(),
                    [level](const LogLine& line) { return line.level == level; }));
}

bool LogCapture::Contains(std::string_view substring) const {
  return std::any_of(lines_->begin(), lines_->end(), [substring](const LogLine& line) {
    return line.text.find(substring) != std::string::npos;
  });
}

bool LogCapture::Contains(LogLevel level, std::string_view substring) const {
  return std::any_of(lines_->begin(), lines_->end(), [level, substring](const LogLine& line) {
    return line.level == level && line.text.find(substring) != std::string::npos;
  });
}

void LogCapture::Clear() {
  lines_->clear();
}

}  // namespace engine
