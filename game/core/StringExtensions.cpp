/*
 * Turns names into snake case in one pass over the bytes, independent of the locale.
 */
#include "game/core/StringExtensions.h"

namespace game {

namespace {
bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

std::string StringExtensions::ToSnakeCase(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsUpper(c)) {
      // A run of capitals stays one word: "HTTPServer" gives "httpserver", because no capital
      // there follows a lower-case letter or digit.
      if (i > 0 && (IsLower(text[i - 1]) || IsDigit(text[i - 1]))) out.push_back('_');
      out.push_back(static_cast<char>(c - 'A' + 'a'));
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace game
