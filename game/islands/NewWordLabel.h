#pragma once
// Islands: a label of the sea map whose content text is the word "New" shows the localised word
// ("map_popup_single_word_new") instead, so content can write the English word and still be
// translated.

#include "engine/scene/Component.h"

namespace game {

class NewWordLabel : public engine::Component {
 public:
  static constexpr const char* kWord = "New";

  /// Relabels the Text on this object when it reads kWord.
  void Start() override;
};

}  // namespace game
