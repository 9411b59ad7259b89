#pragma once
// A label. Its text may carry rich-text tags (see RichText.h); the styled runs and the plain
// text are rebuilt only when the text changes, so a label set to the same text every frame
// costs a comparison.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

/// Where the text sits in its rect.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

class Text : public Graphic {
 public:
  /// Size of untagged text, in canvas units.
  float fontSize = 36.0f;
  /// Where the text sits in its rect.
  TextAnchor alignment = TextAnchor::MiddleCenter;
  /// False shows tags as written.
  bool richText = true;

  /// The text as set, tags included.
  const std::string& GetText() const { return text_; }
  /// Sets the text; the same text again changes nothing.
  void SetText(std::string_view text);
  /// The styled runs for the renderer, in reading order; valid until the text next changes.
  const std::vector<TextRun>& ParseRuns() const;
  /// The text with its valid tags removed (what a reader sees).
  const std::string& PlainText() const;

  /// Fields: color, raycastTarget, text, fontSize, alignment, richText.
  void Fields(FieldVisitor& v) override;

 private:
  void Refresh() const;

  std::string text_;
  mutable std::vector<TextRun> runs_;
  mutable std::string plain_;
  mutable TextStyle parsedStyle_;
  mutable bool parsedRich_ = true;
  mutable bool dirty_ = true;
};

}  // namespace engine

template <>
struct engine::EnumTraits<engine::TextAnchor> {
  static constexpr EnumName kNames[] = {{0, "UpperLeft"},  {1, "UpperCenter"},  {2, "UpperRight"},
                                        {3, "MiddleLeft"}, {4, "MiddleCenter"}, {5, "MiddleRight"},
                                        {6, "LowerLeft"},  {7, "LowerCenter"},  {8, "LowerRight"}};
};
