#pragma once
// Localised label texts set during play (a reused panel's labels, a warning) go through one kept
// buffer, so setting them allocates nothing once the buffer and the label have the room.

#include <string_view>

namespace engine {
class Text;
}

namespace game {

/// Puts the text of `key` (no values) on `label`.
void SetLocalizedText(std::string_view key, engine::Text& label);

}  // namespace game
