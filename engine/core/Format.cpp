/*
 * Expands numbered placeholders in one pass from left to right. Text up to the next brace is
 * copied as it is, then the brace is taken as a doubled brace, a placeholder or plain text, in
 * that order. Inserted argument text is not scanned again, so braces inside an argument stay as
 * they are.
 */
#include "engine/core/Format.h"

namespace engine::detail {
namespace {

// Reads "{digits}" at pattern[start] (which is '{'); returns the index and the length of the
// placeholder, or false when it is not one.
bool ParsePlaceholder(std::string_view pattern, std::size_t start, std::size_t& index,
                      std::size_t& length) {
  constexpr std::size_t kMaxDigits = 9;  // keeps the index far from overflow
  std::size_t pos = start + 1;
  std::size_t value = 0;
  std::size_t digits = 0;
  while (pos < pattern.size() && pattern[pos] >= '0' && pattern[pos] <= '9') {
    if (++digits > kMaxDigits) return false;
    value = value * 10 + static_cast<std::size_t>(pattern[pos] - '0');
    ++pos;
  }
  if (digits == 0 || pos >= pattern.size() || pattern[pos] != '}') return false;
  index = value;
  // Counts both braces: "{12}" gives index 12 and length 4.
  length = pos + 1 - start;
  return true;
}

}  // namespace

std::string FormatArgs(std::string_view pattern, const FormatArg* args, std::size_t count) {
  std::string out;
  FormatArgsInto(out, pattern, args, count);
  return out;
}

void FormatArgsInto(std::string& out, std::string_view pattern, const FormatArg* args,
                    std::size_t count) {
  // Cleared before anything is read, so neither the pattern nor an argument may view the text of
  // out.
  out.clear();
  // Only an estimate: each argument counts once, so a repeated index can still make out grow.
  std::size_t reserve = pattern.size();
  for (std::size_t i = 0; i < count; ++i) reserve += args[i].Text().size();
  out.reserve(reserve);

  std::size_t pos = 0;
  while (pos < pattern.size()) {
    const std::size_t brace = pattern.find_first_of("{}", pos);
    if (brace == std::string_view::npos) {
      out.append(pattern.substr(pos));
      break;
    }
    out.append(pattern.substr(pos, brace - pos));
    const char c = pattern[brace];
    const bool doubled = brace + 1 < pattern.size() && pattern[brace + 1] == c;
    // Tested before placeholders, so "{{0}}" gives "{0}" and not the first argument in braces.
    if (doubled) {
      out += c;
      pos = brace + 2;
      continue;
    }
    std::size_t index = 0;
    std::size_t length = 0;
    if (c == '{' && ParsePlaceholder(pattern, brace, index, length)) {
      if (index < count) {
        out.append(args[index].Text());
      } else {
        out.append(pattern.substr(brace, length));
      }
      pos = brace + length;
      continue;
    }
    out += c;  // a lone brace stays as written
    // Steps over the brace alone, so the rest of a malformed placeholder is scanned as ordinary
    // text.
    pos = brace + 1;
  }
}

}  // namespace engine::detail
