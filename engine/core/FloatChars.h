#pragma once
// Number to text and back without locale, as std::to_chars / std::from_chars do. The browser
// build's older standard library lacks the floating-point overloads; there the shortest text
// that reads back to the same value is found with printf precisions instead.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
inline constexpr bool kHasFloatCharconv = false;
#else
inline constexpr bool kHasFloatCharconv = true;
#endif

template <class T>
std::to_chars_result ToChars(char* first, char* last, T value) {
  if constexpr (std::is_floating_point_v<T> && !kHasFloatCharconv) {
    constexpr int kMaxDigits = std::is_same_v<T, float> ? 9 : 17;
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
      char text[40];
      const int n = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
      if (n < 0 || n >= static_cast<int>(sizeof text)) break;
      const bool exact = static_cast<T>(std::strtod(text, nullptr)) == value;
      if (!exact && digits < kMaxDigits) continue;
      if (n > last - first) return {last, std::errc::value_too_large};
      for (int i = 0; i < n; ++i) first[i] = text[i];
      return {first + n, std::errc()};
    }
    return {last, std::errc::value_too_large};
  } else {
    return std::to_chars(first, last, value);
  }
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
  if constexpr (std::is_floating_point_v<T> && !kHasFloatCharconv) {
    // strtod accepts forms from_chars refuses; keep to plain decimal and exponent text.
    const std::string text(first, last);
    if (text.empty() || text[0] == '+' || text[0] == ' ' ||
        text.find_first_of("xXnN") != std::string::npos)
      return {first, std::errc::invalid_argument};
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    value = static_cast<T>(parsed);
    return {first + (end - text.c_str()), std::errc()};
  } else {
    return std::from_chars(first, last, value);
  }
}

}  // namespace engine
