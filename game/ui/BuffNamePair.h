#pragma once
// A buff's display name on the health bar's buff texts.

#include <string>

#include "engine/content/FieldVisitor.h"
#include "game/core/BuffType.h"

namespace game {

struct BuffNamePair {
  BuffType buffType = BuffType::None;
  std::string name;

  void Fields(engine::FieldVisitor& v) {
    v.Field("buffType", buffType);
    v.Field("name", name);
  }
};

}  // namespace game
