/*
 * The builder overload hands its own buffer to the string overload, so both edit in place and at
 * most one trailing separator is replaced.
 */
#include "game/core/StringBuilderExtensions.h"

namespace game {

void StringBuilderExtensions::AppendLast(StringBuilder& builder, char character,
                                         char removedSeparator) {
  AppendLast(builder.Text(), character, removedSeparator);
}

void StringBuilderExtensions::AppendLast(std::string& builder, char character,
                                         char removedSeparator) {
  if (!builder.empty() && builder.back() == removedSeparator) builder.pop_back();
  builder.push_back(character);
}

}  // namespace game
