#pragma once
// A ship stat's display name on the health bar's stat texts.

#include <string>

#include "engine/content/FieldVisitor.h"
#include "game/ship/ShipParamentersType.h"

namespace game {

struct ShipParametername {
  ShipParamentersType buffType = ShipParamentersType::None;
  std::string name;

  void Fields(engine::FieldVisitor& v) {
    v.Field("buffType", buffType);
    v.Field("name", name);
  }
};

}  // namespace game
