#pragma once
// Closing hand-built JSON: turns a trailing separator into the closing character.

#include <string>

#include "game/core/StringBuilder.h"

namespace game {

class StringBuilderExtensions {
 public:
  StringBuilderExtensions() = delete;

  /// Removes the last character when it is `removedSeparator`, then appends `character`
  /// (AppendLast(b, '}', ',') turns "{\"a\":1," into "{\"a\":1}" and "{" into "{}").
  static void AppendLast(StringBuilder& builder, char character, char removedSeparator);
  /// The same on a plain string.
  static void AppendLast(std::string& builder, char character, char removedSeparator);
};

}  // namespace game
