/*
 * Looks up a currency's icon in one of two tables.
 */
#include "game/ui/CurrencySprite.h"

#include "engine/scene/Scene.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"

namespace game {

std::string_view CurrencySprite::Of(engine::Scene& scene, Currency currency) {
  if (GameData* data = scene.FindObjectOfType<GameData>(true))
    return data->CurrencyConfig().GetIcon(currency);
  // Reached only without GameData; a row missing from its table does not fall through to here.
  return TableLoader::Load<CurrencyConfig>(kDefaultTable)->GetIcon(currency);
}

}  // namespace game
