#pragma once
// Positional text formatting for log lines and localised texts: "{0} of {1}".
// Patterns may come from outside (localisation files), so nothing here throws or crashes:
// "{{" and "}}" are literal braces; a placeholder with no matching argument or a malformed one
// ("{x}", "{0:N2}", "{") stays in the result as written.

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/FloatChars.h"

namespace engine {

namespace detail {

/// One argument turned into text, without allocating. Internal to Format().
class FormatArg {
 public:
  template <class T>
  explicit FormatArg(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
      text_ = value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, char>) {
      buffer_[0] = value;
      size_ = 1;
    } else if constexpr (std::is_integral_v<V> || std::is_floating_point_v<V>) {
      if constexpr (std::is_same_v<V, long double>) {
        Store(static_cast<double>(value));
      } else {
        Store(value);
      }
    } else if constexpr (std::is_pointer_v<std::decay_t<V>> &&
                         std::is_same_v<std::remove_cv_t<std::remove_pointer_t<std::decay_t<V>>>,
                                        char>) {
      const char* text = value;
      text_ = text != nullptr ? std::string_view(text) : std::string_view();
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
      text_ = std::string_view(value);
    } else {
      static_assert(sizeof(V) == 0, "Format: unsupported argument type");
    }
  }

  /// The argument's text; valid while the argument and this object live.
  std::string_view Text() const { return size_ > 0 ? std::string_view(buffer_, size_) : text_; }

 private:
  template <class N>
  void Store(N value) {
    // Shortest text that reads back to the same value: 2.5 -> "2.5", 3.0f -> "3".
    auto result = ToChars(buffer_, buffer_ + sizeof(buffer_), value);
    size_ = result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - buffer_) : 0;
  }

  char buffer_[40] = {};
  std::size_t size_ = 0;
  std::string_view text_;
};

/// The non-template core of Format().
std::string FormatArgs(std::string_view pattern, const FormatArg* args, std::size_t count);
/// The non-template core of FormatInto(): replaces `out`'s text, keeping its buffer.
void FormatArgsInto(std::string& out, std::string_view pattern, const FormatArg* args,
                    std::size_t count);

}  // namespace detail

/// Replaces "{0}", "{1}", ... in the pattern with the arguments' text (an index may repeat).
/// Arguments: integers, floating point (shortest round-trip text), bool ("True"/"False"),
/// char, std::string, std::string_view and C strings (null prints nothing).
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return detail::FormatArgs(pattern, nullptr, 0);
  } else {
    const detail::FormatArg list[] = {detail::FormatArg(args)...};
    return detail::FormatArgs(pattern, list, sizeof...(Args));
  }
}

/// Format() into `out`, replacing its text but keeping its buffer: a line built over and over
/// (a debug line per report) allocates only when it outgrows the longest one so far.
template <class... Args>
void FormatInto(std::string& out, std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    detail::FormatArgsInto(out, pattern, nullptr, 0);
  } else {
    const detail::FormatArg list[] = {detail::FormatArg(args)...};
    detail::FormatArgsInto(out, pattern, list, sizeof...(Args));
  }
}

}  // namespace engine
