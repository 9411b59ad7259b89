/*
 * Parses JSON text only after a linear scan has shown that its brackets stay within the nesting
 * limit.
 */
#include "engine/content/JsonText.h"

namespace engine {

bool JsonNestingWithin(std::string_view text, int maxNesting) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped character cannot end the string
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        // With maxNesting 2, "[[1]]" passes and "[[[" fails at its third bracket.
        if (++depth > maxNesting) return false;
        break;
      case ']':
      case '}':
        // Stray closers stop at zero; a negative depth would let a later run of openers exceed the
        // limit.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return true;
}

nlohmann::json ParseJsonText(std::string_view text, std::string* error) {
  if (!JsonNestingWithin(text)) {
    if (error) *error = "nested deeper than " + std::to_string(kMaxJsonNesting) + " levels";
    // The same discarded value a failed parse gives, so callers need one check for both.
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() && error) *error = "not valid JSON";
  return root;
}

}  // namespace engine
