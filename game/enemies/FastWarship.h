#pragma once
// Enemies: a warship that closes in. While fighting it fires on its timer and, between
// distanceTriggering x 6 and distanceTriggering x 2 from the ship, sails straight at it.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/enemies/Enemies.h"

namespace game {

class FastWarship : public Enemies {
 public:
  float timeBetweenShotsMs = 2000.0f;
  float shootTimer = 0.0f;
  engine::TemplateRef projectile;
  engine::Ref<engine::GameObject> projectileSpawn;
  /// The band it closes in through, as a multiple of this distance.
  float distanceTriggering = 6.0f;

  static constexpr float multiplyingPursuitDistanceConst = 6.0f;
  static constexpr float multiplycationStopDistanceConst = 2.0f;

  void Attak() override;
  void FastWarshipLogic() override;
  void Fields(engine::FieldVisitor& v) override;
  /// Back to a new warship: the shot timer from zero.
  void ResetForReuse();
};

}  // namespace game
