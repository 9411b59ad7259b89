/*
 * Keeps a label's text together with its styled runs and a copy without tags. SetText only marks
 * that cache stale; both getters go through Refresh, which reparses or restyles it on demand.
 */
#include "engine/ui/Text.h"

#include "engine/content/FieldVisitor.h"

namespace engine {

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  dirty_ = true;
}

void Text::Refresh() const {
  if (dirty_ || parsedRich_ != richText) {
    parsedStyle_ = TextStyle{color, fontSize};
    parsedRich_ = richText;
    ParseRichText(text_, parsedStyle_, runs_, richText);
    plain_.clear();
    for (const TextRun& run : runs_) plain_ += run.text;
    dirty_ = false;
    return;
  }
  // A new colour or font size only changes the runs that took the label's own style.
  if (parsedStyle_.color != color || parsedStyle_.size != fontSize) {
    parsedStyle_ = TextStyle{color, fontSize};
    // Example: fontSize going from 36 to 40 resizes the untagged runs, while a run sized by its
    // own tag keeps its size.
    for (TextRun& run : runs_) {
      if (!run.colorFromTag) run.color = color;
      if (!run.sizeFromTag) run.size = fontSize;
    }
  }
}

const std::vector<TextRun>& Text::ParseRuns() const {
  Refresh();
  return runs_;
}

const std::string& Text::PlainText() const {
  Refresh();
  return plain_;
}

void Text::Fields(FieldVisitor& v) {
  GraphicFields(v);
  v.Field("text", text_);
  v.Field("fontSize", fontSize);
  v.Field("alignment", alignment);
  v.Field("richText", richText);
  // Reading writes text_ without going through SetText, so the cache has to be marked stale here.
  if (v.IsReading()) dirty_ = true;
}

}  // namespace engine
