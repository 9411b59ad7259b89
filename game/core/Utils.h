#pragma once
// Small static helpers: countdown texts for timers, enumeration parsing by name, and the pieces
// of hand-built JSON that analytics puts together member by member.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "game/core/StringBuilder.h"

namespace game {

class Utils {
 public:
  Utils() = delete;

  /// A countdown as two two-digit fields with localised unit suffixes ("utils_timer_hour",
  /// "utils_timer_minute", "utils_timer_second"): "01h 02m" when there are hours (whole days are
  /// dropped), else "01m 05s" when there are minutes, else "07s". Negative or NaN reads as 0.
  static std::string GetTimeString(float seconds);

  /// The value of E whose name equals `text` without regard to ASCII case; nullopt when none.
  template <class E>
  static std::optional<E> ParseEnum(std::string_view text) {
    for (const engine::EnumName& entry : engine::EnumNamesOf<E>())
      if (EqualsIgnoreCase(entry.name, text)) return static_cast<E>(entry.value);
    return std::nullopt;
  }

  /// One JSON member and a trailing comma: "key":value, with the value quoted and escaped when
  /// `isStringValue`, else written as it is (a number or a JSON fragment). The key is escaped.
  static std::string CreateJsonValue(std::string_view key, std::string_view value,
                                     bool isStringValue);
  /// "key":"text", with the text escaped.
  static std::string CreateJsonValue(std::string_view key, std::string_view text);
  /// "key":"text", with the text escaped (keeps string literals off the int overload).
  static std::string CreateJsonValue(std::string_view key, const char* text) {
    return CreateJsonValue(key, std::string_view(text ? text : ""));
  }
  /// "key":"text", with the text escaped.
  static std::string CreateJsonValue(std::string_view key, const std::string& text) {
    return CreateJsonValue(key, std::string_view(text));
  }
  /// "key":123, the number in decimal.
  static std::string CreateJsonValue(std::string_view key, int value);
  /// "key":{...}, the builder's text as it is (a nested object built with these helpers).
  static std::string CreateJsonValue(std::string_view key, const StringBuilder& builder);
  /// CreateJsonValue appended to `out` (for payloads built in a kept buffer).
  static void AppendJsonValue(std::string& out, std::string_view key, std::string_view value,
                              bool isStringValue);
  static void AppendJsonValue(std::string& out, std::string_view key, int value);

  /// `text` as the inside of a JSON string: quotes, backslashes and control characters escaped.
  static std::string EscapeJson(std::string_view text);
  /// Appends the escaped form of `text` to `out`.
  static void AppendEscapedJson(std::string& out, std::string_view text);

  /// ASCII case-insensitive equality.
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
  /// Forgets the cached unit suffixes, so the next countdown looks them up again (tests, a
  /// language change).
  static void ResetCachedTexts();
};

}  // namespace game
