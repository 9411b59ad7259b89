#pragma once
// Text helpers shared by the wallet, the academy and analytics.

#include <string>
#include <string_view>

namespace game {

class StringExtensions {
 public:
  StringExtensions() = delete;

  /// An underscore before every capital that follows a lower-case letter or a digit, then the
  /// whole text in lower case (ASCII): "BlackMark" -> "black_mark", "Slot2Id" -> "slot2_id".
  static std::string ToSnakeCase(std::string_view text);
};

}  // namespace game
