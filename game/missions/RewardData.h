#pragma once
// Missions: one line of a mission's reward, an amount of one currency.

#include "engine/content/FieldVisitor.h"
#include "game/core/Currency.h"

namespace game {

struct RewardData {
  Currency currency = Currency::None;
  int count = 0;

  void Fields(engine::FieldVisitor& v) {
    v.Field("currency", currency);
    v.Field("count", count);
  }
};

}  // namespace game
