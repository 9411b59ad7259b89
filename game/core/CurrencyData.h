#pragma once
// One row of the currency table: which currency and the sprite that stands for it.

#include <string>

#include "engine/content/FieldVisitor.h"
#include "game/core/Currency.h"

namespace game {

struct CurrencyData {
  Currency currency = Currency::None;
  /// Sprite name in the interface atlas.
  std::string icon;

  void Fields(engine::FieldVisitor& v) {
    v.Field("currency", currency);
    v.Field("icon", icon);
  }
};

}  // namespace game
