#pragma once
// Crew: the chest pictures of the bank screens (a plain table, not remote).

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/crew/BankChestData.h"

namespace game {

struct BankChestVisual {
  BankChestType chestType = BankChestType::Chest;
  std::string sprite;

  void Fields(engine::FieldVisitor& v) {
    v.Field("chestType", chestType);
    v.Field("sprite", sprite);
  }
};

struct BankChestVisualConfig {
  static constexpr std::string_view kDefaultName = "bank_chest_visual_config";

  std::vector<BankChestVisual> visuals;

  /// The first picture of that chest type; empty when there is none.
  std::string Sprite(BankChestType type) const {
    for (const BankChestVisual& visual : visuals)
      if (visual.chestType == type) return visual.sprite;
    return {};
  }

  void Fields(engine::FieldVisitor& v) { v.Field("visuals", visuals); }
};

}  // namespace game
