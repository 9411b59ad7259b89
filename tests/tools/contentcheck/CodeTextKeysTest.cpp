/*
 * Keeps the checker's hand-written list of text keys equal to the keys found in the sources under
 * game and app. KeysInSources searches each source text for lookup calls and reads their first
 * argument with a small Cursor; ConstantText turns a named constant into its string. Constants it
 * cannot resolve are returned separately and reported as failures. The test then compares the two
 * sets in both directions, so a missing key and a stale one both fail.
 */
#include "tools/contentcheck/CodeTextKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

namespace contentcheck {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The cast matters: std::isalnum is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A small reader over one source text (std::regex draws false warnings from GCC 12).
struct Cursor {
  // Held by reference, so the string must outlive the cursor. `at` only moves forward.
  const std::string& text;
  size_t at;

  void SkipBlanks() {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  }
  // Consumes the character only on a match. Blanks are skipped either way, so a failed Take can be
  // followed by another attempt at the same spot.
  bool Take(char c) {
    SkipBlanks();
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
  }
  bool Peek(char c) {
    SkipBlanks();
    return at < text.size() && text[at] == c;
  }
  // Reads up to the next double quote without interpreting escapes. Returns nothing if no literal
  // starts here or it is never closed.
  std::optional<std::string> Literal() {
    if (!Take('"')) return std::nullopt;
    const size_t end = text.find('"', at);
    if (end == std::string::npos) return std::nullopt;
    std::string value = text.substr(at, end - at);
    at = end + 1;
    return value;
  }
  // Dots count as part of the word, so a member access such as `a.b` is read whole. The result is
  // empty when something else stands here, such as a bracket.
  std::string Word() {
    SkipBlanks();
    const size_t begin = at;
    while (at < text.size() && (IsWordChar(text[at]) || text[at] == '.')) ++at;
    return text.substr(begin, at - begin);
  }
};

// The text of the constant `name` ("kName = \"...\"" or "kName[] = \"...\"") in `text`.
std::optional<std::string> ConstantText(const std::string& text, const std::string& name) {
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    // Accepts whole words only, so looking for kName does not stop at kNameLong. At the very end
    // of the text the index equals size(), where std::string yields a null character, which is no
    // word character.
    if ((at > 0 && IsWordChar(text[at - 1])) || IsWordChar(text[at + name.size()])) continue;
    Cursor cursor{text, at + name.size()};
    if (cursor.Take('[') && !cursor.Take(']')) continue;
    // A mere use of the constant has no '=' after it and is passed over; the search goes on to the
    // definition.
    if (!cursor.Take('=')) continue;
    if (auto value = cursor.Literal()) return value;
  }
  return std::nullopt;
}

// The keys the code asks for by name at its text lookups (getLocalizedString, its buffer forms
// and the crew screens' L): a literal, either literal of a choice, or a k-constant defined in the
// file or its header.
std::set<std::string> KeysInSources(std::vector<std::string>& unresolved) {
  std::set<std::string> keys;
  const fs::path root = fs::path(SEVEN_ASSETS_DIR).parent_path();
  for (const char* folder : {"game", "app"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& file = entry.path();
      if (file.extension() != ".cpp" && file.extension() != ".h") continue;
      const std::string text = ReadText(file);
      // Each name includes its opening bracket, so "getLocalizedString(" does not also match
      // "getLocalizedStringInto(".
      for (const std::string call :
           {"getLocalizedString(", "getLocalizedStringInto(", "SetLocalizedText(", "L("}) {
        for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
          // Rejects names that merely end in a lookup's name. Without this, the short "L(" would
          // match inside any longer identifier ending in L.
          if (at > 0 && IsWordChar(text[at - 1])) continue;
          Cursor cursor{text, at + call.size()};
          if (cursor.Peek('"')) {
            const auto key = cursor.Literal();
            // The literal counts only if it is the whole argument. In `L("a" + x)` a '+' follows,
            // so "a" is not taken for a key.
            if (key && (cursor.Peek(',') || cursor.Peek(')'))) keys.insert(*key);
            continue;
          }
          const std::string word = cursor.Word();
          // Handles `L(open ? "a" : "b")`: Word has read `open`, then each part is read only if
          // the one before it was found. Both literals become keys, since either may be asked for
          // at run time.
          if (cursor.Take('?')) {
            const auto first = cursor.Literal();
            const bool colon = first && cursor.Take(':');
            const auto second = colon ? cursor.Literal() : std::nullopt;
            if (second && cursor.Peek(')')) keys.insert({*first, *second});
            continue;
          }
          // A 'k' followed by a capital marks a constant, as in kTitle. Variables such as `key`,
          // and parameter declarations, are skipped rather than reported as unresolved.
          const bool constant = word.size() > 1 && word[0] == 'k' &&
                                std::isupper(static_cast<unsigned char>(word[1]));
          if (!constant || !(cursor.Peek(',') || cursor.Peek(')'))) continue;
          // The file's own text comes first, so its definition wins over one in the sibling. The
          // sibling is the file of the same name with the other extension, if it exists.
          std::string both = text;
          for (const char* extension : {".h", ".cpp"}) {
            fs::path sibling = file;
            sibling.replace_extension(extension);
            if (sibling != file && fs::exists(sibling)) both += ReadText(sibling);
          }
          if (auto value = ConstantText(both, word))
            keys.insert(*value);
          else
            unresolved.push_back(file.string() + ": " + word);
        }
      }
    }
  }
  return keys;
}

TEST(CodeTextKeys, TheCheckersListHoldsEveryKeyTheCodeAsksForByName) {
  std::vector<std::string> unresolved;
  const std::set<std::string> inCode = KeysInSources(unresolved);
  for (const std::string& name : unresolved)
    ADD_FAILURE() << name << ": a text key constant whose text this test cannot find";
  const std::vector<std::string>& listed = CodeTextKeys();
  const std::set<std::string> inList(listed.begin(), listed.end());
  // An empty result would make the first comparison pass without checking anything, so it stops
  // the test here.
  ASSERT_FALSE(inCode.empty());
  for (const std::string& key : inCode)
    EXPECT_TRUE(inList.count(key))
        << "\"" << key
        << "\" is asked for by the code: add it to tools/contentcheck/CodeTextKeys.cpp";
  for (const std::string& key : inList)
    EXPECT_TRUE(inCode.count(key)) << "\"" << key
                                   << "\" is no longer asked for by the code: remove it from "
                                      "tools/contentcheck/CodeTextKeys.cpp";
}

}  // namespace
}  // namespace contentcheck
