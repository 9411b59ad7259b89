#pragma once
// Interactive sea objects: the kinds of reward.
//
// | kind                | grants                                                           |
// | AddCoinsAction      | gold to the wallet (reason "interactive_object_" + id)           |
// | AddBarrelsAction    | barrels to the wallet (same reason)                              |
// | AddBuffAction       | `count` more of the ship's extra buff `buffType` (stored)         |
// | AddShipParamsAction | `count` more of the ship's extra stat `buffType` (stored), then  |
// |                     | the ship's stats are applied again                               |
// The two last show the change on the ship's health bar.

#include <string>
#include <string_view>

#include "game/core/BuffType.h"
#include "game/core/Currency.h"
#include "game/interactive/FindingObjectAction.h"
#include "game/ship/ShipParamentersType.h"

namespace game {

class AddCoinsAction : public FindingObjectAction {
 public:
  int count = 10;
  std::string id;

  float Value() const override { return static_cast<float>(count); }
  void Apply() override;
  void Fields(engine::FieldVisitor& v) override;

  /// The wallet reason of an action id.
  static std::string Reason(std::string_view id) { return "interactive_object_" + std::string(id); }

 protected:
  void Grant(Currency currency) const;
};

class AddBarrelsAction : public AddCoinsAction {
 public:
  void Apply() override { Grant(Currency::Barrel); }
};

class AddBuffAction : public FindingObjectAction {
 public:
  BuffType buffType = BuffType::None;
  float count = 10.0f;

  float Value() const override { return count; }
  void Apply() override;
  void Fields(engine::FieldVisitor& v) override;
};

class AddShipParamsAction : public FindingObjectAction {
 public:
  ShipParamentersType buffType = ShipParamentersType::None;
  float count = 10.0f;

  float Value() const override { return count; }
  void Apply() override;
  void Fields(engine::FieldVisitor& v) override;
};

/// Makes the reward kinds creatable by name in content ("$type").
void RegisterFindingObjectActions();

}  // namespace game
