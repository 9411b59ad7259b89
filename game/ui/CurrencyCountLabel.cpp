/*
 * Writes a currency's sprite and a plain number into two widgets wired through fields.
 */
#include "game/ui/CurrencyCountLabel.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/CurrencySprite.h"

namespace game {

void CurrencyCountLabel::Fields(engine::FieldVisitor& v) {
  v.Field("icon", icon);
  v.Field("countText", countText);
}

void CurrencyCountLabel::Fill(Currency currency, int count) {
  if (engine::Image* image = icon.Get()) image->SetSprite(CurrencySprite::Of(scene(), currency));
  // Each widget is checked on its own, so a label without an icon still shows its count.
  if (engine::Text* label = countText.Get()) label->SetText(std::to_string(count));
}

}  // namespace game
