/*
 * Builds the line by appending its pieces in order, escaping the operation name and text arguments
 * so that a quote inside them cannot end the JSON string early.
 */
#include "game/publisher/VorlaneLogLine.h"

#include "game/core/Utils.h"

namespace game {

std::string VorlaneLogLine::Format(int64_t unixMilliseconds, std::string_view op,
                                   std::span<const VorlaneArg> args) {
  std::string line = "{\"time\": ";
  line += std::to_string(unixMilliseconds);
  line += ", \"op\": \"";
  Utils::AppendEscapedJson(line, op);
  line += "\", \"args\": [";
  for (size_t i = 0; i < args.size(); ++i) {
    // The comma goes before every argument but the first, so no arguments give [].
    if (i > 0) line += ", ";
    if (const int* number = std::get_if<int>(&args[i])) {
      line += std::to_string(*number);
    } else {
      line += '"';
      Utils::AppendEscapedJson(line, std::get<std::string_view>(args[i]));
      line += '"';
    }
  }
  line += "]}";
  return line;
}

}  // namespace game
