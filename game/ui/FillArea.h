#pragma once
// The bar's fill: painted in the player's or the enemy's colour by the bar.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace game {

class FillArea : public engine::Component {
 public:
  engine::Color Character = engine::Color::White();
  engine::Color Enemy = engine::Color::White();

  /// Paints the image on this object in the player's colour.
  void CharacterFillArea();
  /// Paints it in the enemy's colour.
  void EnemyFillArea();

  void Fields(engine::FieldVisitor& v) override;
  /// Reusable as it is: its state is its fields.
  void ResetForReuse() {}
};

}  // namespace game
