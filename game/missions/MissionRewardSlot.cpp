/*
 * Fills one reward slot with a currency icon and an amount.
 */
#include "game/missions/MissionRewardSlot.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/GameData.h"
#include "game/missions/SceneLookup.h"

namespace game {

void MissionRewardSlot::Fields(engine::FieldVisitor& v) {
  v.Field("icon", icon);
  v.Field("amount", amount);
}

void MissionRewardSlot::Set(Currency currency, int count) {
  if (engine::Image* image = icon.Get()) {
    // The icon table belongs to the scene's GameData; without one the image keeps its sprite, but
    // the amount below is still written.
    if (GameData* data = FindInScene<GameData>())
      image->SetSprite(data->CurrencyConfig().GetIcon(currency));
  }
  if (engine::Text* text = amount.Get()) text->SetText(std::to_string(count));
}

}  // namespace game
