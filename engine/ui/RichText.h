#pragma once
// Rich-text markup of labels, split into styled runs for a renderer.
//
// Tags (names in any case): <b>..</b>, <i>..</i>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=red> (a quoted value also works) .. </color>, <size=N> (N > 0, in font units) ..
// </size>. Tags nest; a closing tag ends the innermost open tag of its kind, and tags still open
// at the end run to the end. Labels often show player-facing or remote text, so anything that is
// not one of these tags exactly (unknown names, bad values, a closing tag with nothing open, a
// '<' without '>') is shown as written and never fails.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// The style a label starts with.
struct TextStyle {
  /// Colour of untagged text.
  Color color = Color::White();
  /// Size of untagged text, in font units.
  float size = 36.0f;
};

/// A piece of text drawn in one style. Adjacent pieces of the same style are merged.
struct TextRun {
  /// The characters, UTF-8, tags removed.
  std::string text;
  /// The colour to draw in (from a tag or the label).
  Color color;
  /// The size to draw at (from a tag or the label).
  float size = 0.0f;
  /// Inside <b>.
  bool bold = false;
  /// Inside <i>.
  bool italic = false;
  /// The colour came from a <color> tag (else it is the label's colour).
  bool colorFromTag = false;
  /// The size came from a <size> tag (else it is the label's font size).
  bool sizeFromTag = false;
};

/// Replaces `out` with the runs of `text`; with `richText` false the text is one literal run.
void ParseRichText(std::string_view text, const TextStyle& base, std::vector<TextRun>& out,
                   bool richText = true);
/// The colour of a <color=...> value: "#RRGGBB", "#RRGGBBAA" or a name such as "red"; nullopt
/// for anything else.
std::optional<Color> ParseRichTextColor(std::string_view value);

}  // namespace engine
