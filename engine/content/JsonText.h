#pragma once
// Parsing JSON that comes from outside (content files, remote configuration, stored values).
//
// The parser itself does not recurse, but writing, copying and walking a tree do, so a text
// nested thousands of levels deep would overflow the stack long after it was accepted. Such a
// text is refused before it is parsed.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Deepest nesting of arrays and objects that outside JSON may have. Our deepest real content
/// (scene objects with children and component records) stays far below it.
inline constexpr int kMaxJsonNesting = 128;

/// True when no array or object in `text` is nested deeper than `maxNesting` levels. Works on
/// any text (also invalid JSON); brackets inside strings do not count.
bool JsonNestingWithin(std::string_view text, int maxNesting = kMaxJsonNesting);

/// Parses outside JSON; a text that is too deeply nested or not JSON gives a discarded value
/// (`is_discarded()`) and the reason in `error` when given.
nlohmann::json ParseJsonText(std::string_view text, std::string* error = nullptr);

}  // namespace engine
