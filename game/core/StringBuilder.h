#pragma once
// A growable text buffer for hand-built JSON and labels. It is its own type (not a bare
// std::string) so that Utils::CreateJsonValue can tell "nest this builder's JSON as it is" from
// "quote this text".

#include <string>
#include <string_view>

namespace game {

class StringBuilder {
 public:
  /// An empty builder.
  StringBuilder() = default;
  /// A builder that starts with `text`.
  explicit StringBuilder(std::string_view text) : text_(text) {}

  /// Appends text.
  StringBuilder& Append(std::string_view text) {
    text_.append(text);
    return *this;
  }
  /// Appends one character.
  StringBuilder& Append(char character) {
    text_.push_back(character);
    return *this;
  }
  /// Appends an integer in decimal.
  StringBuilder& Append(int value) {
    text_.append(std::to_string(value));
    return *this;
  }
  /// Number of characters (bytes) held.
  size_t Length() const { return text_.size(); }
  /// Forgets the text but keeps the buffer for reuse.
  void Clear() { text_.clear(); }
  /// The text held; valid until the builder changes.
  std::string_view View() const { return text_; }
  /// A copy of the text held.
  std::string ToString() const { return text_; }
  /// The underlying buffer, for helpers that edit it in place.
  std::string& Text() { return text_; }

 private:
  std::string text_;
};

}  // namespace game
