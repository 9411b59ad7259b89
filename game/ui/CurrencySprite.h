#pragma once
// The sprite that stands for a currency, from the scene's currency table (GameData names it; the
// shipped table serves scenes without GameData, such as tools and tests).

#include <string_view>

#include "game/core/Currency.h"

namespace engine {
class Scene;
}

namespace game {

class CurrencySprite {
 public:
  CurrencySprite() = delete;

  /// Name of the sprite table used without GameData.
  static constexpr std::string_view kDefaultTable = "currency_config";

  /// The currency's sprite name; empty when the table has no row for it.
  static std::string_view Of(engine::Scene& scene, Currency currency);
};

}  // namespace game
