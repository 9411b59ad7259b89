#pragma once
// Missions: pays the live mission's reward when its take-reward button is pressed, before the
// island advances. Every currency is credited at once; gold also flies to its counter as coins
// from the ship, each landing ticking the counter up, while other counters update at once.

#include "engine/anim/AnimationCurve.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace game {

class RewardEffect : public engine::Component {
 public:
  /// The look of one flying coin (a plain gold icon when none).
  engine::TemplateRef coin;
  /// Maps a coin's flight progress to its place on the curve.
  engine::AnimationCurve coinMoveCurve;
  /// Most coins in the air for one reward; a larger amount is shared among them.
  int maxCoins = 30;

  /// Credits every line of the live mission's reward ("mission_complete") and flies the gold.
  void TakeRevard();

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
