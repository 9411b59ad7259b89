#pragma once
// The line the local kit writes to analytics.log for each analytics call:
// {"time": <Unix ms>, "op": "<operation>", "args": [<arguments, numbers bare, texts escaped>]}

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/publisher/VorlaneKit.h"

namespace game {

class VorlaneLogLine {
 public:
  VorlaneLogLine() = delete;

  /// The JSON line (no newline) for one call.
  static std::string Format(int64_t unixMilliseconds, std::string_view op,
                            std::span<const VorlaneArg> args);
};

}  // namespace game
