/*
 * Splits marked-up label text into styled runs in one pass from left to right. ParseRichText looks
 * for a tag at each opening bracket, ReadTag checks it against the tags open in a StyleStack,
 * Append emits the text before it in the old style, and Apply then changes the stack. Text that
 * ReadTag refuses stays in the pending piece and comes out as written. Apply does not check its
 * pops, so it must get actions that ReadTag approved for the same stack.
 */
#include "engine/ui/RichText.h"
#include "engine/core/FloatChars.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"green", {0.0f, 0.5f, 0.0f, 1.0f}},
    {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"aqua", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"fuchsia", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"orange", {1.0f, 0.647f, 0.0f, 1.0f}},
    {"purple", {0.5f, 0.0f, 0.5f, 1.0f}},
    {"brown", {0.647f, 0.165f, 0.165f, 1.0f}},
    {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"silver", {0.753f, 0.753f, 0.753f, 1.0f}},
    {"maroon", {0.5f, 0.0f, 0.0f, 1.0f}},
    {"navy", {0.0f, 0.0f, 0.5f, 1.0f}},
    {"olive", {0.5f, 0.5f, 0.0f, 1.0f}},
    {"teal", {0.0f, 0.5f, 0.5f, 1.0f}},
    {"darkblue", {0.0f, 0.0f, 0.627f, 1.0f}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1.0f}},
};

// Folds ASCII letters only, so the result does not depend on the locale and the bytes of other
// UTF-8 characters pass unchanged.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    return value.substr(1, value.size() - 2);
  return value;
}

std::optional<float> ParseSize(std::string_view value) {
  value = Unquote(value);
  float size = 0.0f;
  const auto [end, ec] = FromChars(value.data(), value.data() + value.size(), size);
  // A size beyond this is a typo; drawing it would swamp the screen.
  constexpr float kMaxSize = 4096.0f;
  // The whole value has to be a number: 24 passes, while 24px stops early at the p and is refused.
  if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(size) ||
      size <= 0.0f || size > kMaxSize)
    return std::nullopt;
  return size;
}

// The style in force at a point of the text.
struct StyleStack {
  // Bold and italic need only a depth; colours and sizes need a stack so that a closing tag brings
  // back the value outside it.
  int bold = 0;
  int italic = 0;
  std::vector<Color> colors;
  std::vector<float> sizes;
};

// One change of style that a tag asks for.
struct TagAction {
  enum Kind { PushBold, PopBold, PushItalic, PopItalic, PushColor, PopColor, PushSize, PopSize };
  Kind kind;
  Color color;
  float size = 0.0f;
};

// Reads one tag body (the text between '<' and '>'); nullopt when it is not a valid tag here.
std::optional<TagAction> ReadTag(std::string_view tag, const StyleStack& s) {
  using K = TagAction::Kind;
  if (EqualsNoCase(tag, "b")) return TagAction{K::PushBold, {}};
  if (EqualsNoCase(tag, "i")) return TagAction{K::PushItalic, {}};
  // A closing tag counts only while one of its kind is open; this keeps the counters from going
  // negative and pop_back from running on an empty vector.
  if (EqualsNoCase(tag, "/b"))
    return s.bold > 0 ? std::optional(TagAction{K::PopBold, {}}) : std::nullopt;
  if (EqualsNoCase(tag, "/i"))
    return s.italic > 0 ? std::optional(TagAction{K::PopItalic, {}}) : std::nullopt;
  if (EqualsNoCase(tag, "/color"))
    return s.colors.empty() ? std::nullopt : std::optional(TagAction{K::PopColor, {}});
  if (EqualsNoCase(tag, "/size"))
    return s.sizes.empty() ? std::nullopt : std::optional(TagAction{K::PopSize, {}});
  const size_t eq = tag.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view name = tag.substr(0, eq);
  const std::string_view value = tag.substr(eq + 1);
  if (EqualsNoCase(name, "color")) {
    if (const auto color = ParseRichTextColor(value)) return TagAction{K::PushColor, *color};
  } else if (EqualsNoCase(name, "size")) {
    if (const auto size = ParseSize(value)) return TagAction{K::PushSize, {}, *size};
  }
  return std::nullopt;
}

void Apply(const TagAction& action, StyleStack& s) {
  switch (action.kind) {
    case TagAction::PushBold:
      ++s.bold;
      break;
    case TagAction::PopBold:
      --s.bold;
      break;
    case TagAction::PushItalic:
      ++s.italic;
      break;
    case TagAction::PopItalic:
      --s.italic;
      break;
    case TagAction::PushColor:
      s.colors.push_back(action.color);
      break;
    case TagAction::PopColor:
      s.colors.pop_back();
      break;
    case TagAction::PushSize:
      s.sizes.push_back(action.size);
      break;
    case TagAction::PopSize:
      s.sizes.pop_back();
      break;
  }
}

void Append(std::vector<TextRun>& out, std::string_view piece, const StyleStack& s,
            const TextStyle& base) {
  if (piece.empty()) return;
  TextRun run;
  run.bold = s.bold > 0;
  run.italic = s.italic > 0;
  // The flags take part in the comparison below, so a tag that names the label's own colour still
  // makes a separate run.
  run.colorFromTag = !s.colors.empty();
  run.color = run.colorFromTag ? s.colors.back() : base.color;
  run.sizeFromTag = !s.sizes.empty();
  run.size = run.sizeFromTag ? s.sizes.back() : base.size;
  // An empty bold pair in the middle of a word leaves the style as it was, so both halves join
  // into one run.
  if (!out.empty()) {
    TextRun& last = out.back();
    if (last.bold == run.bold && last.italic == run.italic &&
        last.colorFromTag == run.colorFromTag && last.color == run.color &&
        last.sizeFromTag == run.sizeFromTag && last.size == run.size) {
      last.text.append(piece);
      return;
    }
  }
  run.text.assign(piece);
  out.push_back(std::move(run));
}

}  // namespace

std::optional<Color> ParseRichTextColor(std::string_view value) {
  value = Unquote(value);
  if (!value.empty() && value.front() == '#') return Color::FromHex(value);
  for (const NamedColor& named : kNamedColors)
    if (EqualsNoCase(value, named.name)) return named.color;
  return std::nullopt;
}

void ParseRichText(std::string_view text, const TextStyle& base, std::vector<TextRun>& out,
                   bool richText) {
  out.clear();
  StyleStack style;
  if (!richText) {
    Append(out, text, style, base);
    return;
  }
  // Longer bodies are never tags; the bound keeps a text full of '<' linear to scan.
  constexpr size_t kMaxTagLength = 64;
  size_t pieceStart = 0;  // start of the literal text not yet appended
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      // One more than the limit leaves room for the closing bracket after a body of 64 characters.
      // At the last character i + 1 equals the text's size, which substr accepts and answers with
      // an empty view.
      const std::string_view window = text.substr(i + 1, kMaxTagLength + 1);
      const size_t length = window.find('>');
      if (length != std::string_view::npos) {
        if (const auto action = ReadTag(window.substr(0, length), style)) {
          // The text before the tag must go out before Apply, since it belongs to the style in
          // force until here.
          Append(out, text.substr(pieceStart, i - pieceStart), style, base);
          Apply(*action, style);
          // Skips the opening bracket, the body and the closing one: for a bold tag at index 5,
          // length is 1 and both indices become 8.
          i = pieceStart = i + 1 + length + 1;
          continue;
        }
      }
    }
    // A refused tag advances by just one character, so a real tag that starts inside the refused
    // text is still found.
    ++i;
  }
  Append(out, text.substr(pieceStart), style, base);
}

}  // namespace engine
