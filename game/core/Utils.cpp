/*
 * Formats countdowns, writes JSON members and compares names, all as static functions over text.
 * The JSON calls converge on the four-argument AppendJsonValue, which leaves a comma after each
 * member, so the caller has to replace the last one when closing the object. The countdown
 * suffixes are the one piece of state kept between calls; GetTimeString fills them on demand and
 * ResetCachedTexts empties them.
 */
#include "game/core/Utils.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/time/TimeSpan.h"
#include "game/publisher/Vorlane.h"

namespace game {

namespace {

struct TimeSuffixes {
  std::string day;
  std::string hour;
  std::string minute;
  std::string second;
  bool cached = false;
};

// The function-local static is built on first use, and both the lookup and the reset reach the
// same object through this reference.
TimeSuffixes& Suffixes() {
  static TimeSuffixes suffixes;
  return suffixes;
}

// Looked up once; a lookup made before the kit is ready is used but not kept, so a countdown
// drawn during start-up does not freeze untranslated suffixes for the rest of the run.
const TimeSuffixes& CurrentSuffixes() {
  TimeSuffixes& s = Suffixes();
  if (s.cached) return s;
  s.day = Vorlane::getLocalizedString("utils_timer_day");
  s.hour = Vorlane::getLocalizedString("utils_timer_hour");
  s.minute = Vorlane::getLocalizedString("utils_timer_minute");
  s.second = Vorlane::getLocalizedString("utils_timer_second");
  s.cached = Vorlane::isInitialized();
  return s;
}

// Two digits are a minimum width, not a limit: 7 gives "07" and 123 gives "123".
void AppendTwoDigits(std::string& out, int value) {
  char digits[16];
  std::snprintf(digits, sizeof(digits), "%02d", value);
  out.append(digits);
}

}  // namespace

// Shows the two largest units and drops the rest. 93784 seconds is 1 day, 2 hours, 3 minutes and 4
// seconds, so the text holds 01 and 02 with the day and hour suffixes.
std::string Utils::GetTimeString(float seconds) {
  if (!(seconds > 0.0f)) seconds = 0.0f;  // also catches NaN
  const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds);
  const int d = span.Days();
  const int h = span.Hours();
  const int m = span.Minutes();
  const int s = span.Seconds();
  const TimeSuffixes& suffix = CurrentSuffixes();
  std::string out;
  // Long waits show days and hours: hours alone would wrap at 24 and hide the days.
  if (d > 0) {
    AppendTwoDigits(out, d);
    out += suffix.day;
    out += ' ';
    AppendTwoDigits(out, h);
    out += suffix.hour;
  } else if (h > 0) {
    AppendTwoDigits(out, h);
    out += suffix.hour;
    out += ' ';
    AppendTwoDigits(out, m);
    out += suffix.minute;
  } else if (m > 0) {
    AppendTwoDigits(out, m);
    out += suffix.minute;
    out += ' ';
    AppendTwoDigits(out, s);
    out += suffix.second;
  } else {
    AppendTwoDigits(out, s);
    out += suffix.second;
  }
  return out;
}

// Replacing the whole struct also clears the cached flag, which is what makes the next countdown
// ask again.
void Utils::ResetCachedTexts() {
  Suffixes() = TimeSuffixes{};
}

std::string Utils::CreateJsonValue(std::string_view key, std::string_view value,
                                   bool isStringValue) {
  std::string out;
  // The 6 covers two quotes around the key, the colon, two quotes around the value and the comma.
  // Escapes can make the text longer, and the string then grows as usual.
  out.reserve(key.size() + value.size() + 6);
  AppendJsonValue(out, key, value, isStringValue);
  return out;
}

void Utils::AppendJsonValue(std::string& out, std::string_view key, std::string_view value,
                            bool isStringValue) {
  out.push_back('"');
  AppendEscapedJson(out, key);
  out.append("\":");
  if (isStringValue) {
    out.push_back('"');
    AppendEscapedJson(out, value);
    out.push_back('"');
  } else {
    // Nothing checks or escapes a raw value, so it must already be valid JSON.
    out.append(value);
  }
  out.push_back(',');
}

void Utils::AppendJsonValue(std::string& out, std::string_view key, int value) {
  char digits[16];
  // to_chars writes no terminator, so the length has to come from the end pointer. The longest
  // 32-bit value, -2147483648, takes 11 of the 16 characters.
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  AppendJsonValue(out, key, std::string_view(digits, static_cast<size_t>(end - digits)), false);
}

std::string Utils::CreateJsonValue(std::string_view key, std::string_view text) {
  return CreateJsonValue(key, text, true);
}

std::string Utils::CreateJsonValue(std::string_view key, int value) {
  return CreateJsonValue(key, std::to_string(value), false);
}

std::string Utils::CreateJsonValue(std::string_view key, const StringBuilder& builder) {
  // The nested text goes in unquoted, so the builder must already hold a closed object or array.
  return CreateJsonValue(key, builder.View(), false);
}

std::string Utils::EscapeJson(std::string_view text) {
  std::string out;
  AppendEscapedJson(out, text);
  return out;
}

void Utils::AppendEscapedJson(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : text) {
    switch (c) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\b':
        out.append("\\b");
        break;
      case '\f':
        out.append("\\f");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      case '\t':
        out.append("\\t");
        break;
      default: {
        // Where char is signed, the bytes of UTF-8 sequences above 0x7F are negative and would
        // pass the test below as control characters. The unsigned copy lets them through
        // unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20) {
          out.append("\\u00");
          out.push_back(kHex[u >> 4]);
          out.push_back(kHex[u & 0xF]);
        } else {
          out.push_back(c);
        }
      }
    }
  }
}

// Only A to Z are folded, so "GOLD" equals "gold" while bytes outside ASCII must match exactly.
bool Utils::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace game
