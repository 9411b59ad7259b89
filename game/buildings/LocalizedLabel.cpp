/*
 * Fills the label once, on creation; without a key or a Text nothing changes.
 */
#include "game/buildings/LocalizedLabel.h"

#include "engine/ui/Text.h"
#include "game/publisher/Vorlane.h"

namespace game {

void LocalizedLabel::Awake() {
  if (auto* label = GetComponent<engine::Text>(); label && !key.empty())
    label->SetText(Vorlane::getLocalizedString(key));
}

}  // namespace game
