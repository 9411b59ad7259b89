#pragma once
// Missions: sink enemies of a kind (or of any kind) at or above a level; counted in the
// island's progress slot. Making a monster mission live calls its monsters back at once, and
// the find button points the mission camera at a fitting enemy or spawn point.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/enemies/EnemyType.h"
#include "game/missions/MissionConditionBase.h"

namespace engine {
class GameObject;
}

namespace game {

class MissionConditionKill : public MissionConditionBase {
 public:
  /// `enemyType` of a condition that counts every kind.
  static constexpr EnemyType kAnyEnemy = static_cast<EnemyType>(-1);

  EnemyType enemyType = kAnyEnemy;
  /// The lowest enemy level that counts.
  int level = 0;
  /// The last find target chosen; kept from one find request to the next.
  engine::Ref<engine::GameObject> closestEnemy;

  void Initialize() override;
  void Deinitialize() override;
  std::string GetDescription() const override;
  std::string GetLocalization() const override;
  void Fields(engine::FieldVisitor& v) override;

  /// Enables the mission camera on a fitting enemy (see the find rules in the .cpp); nothing
  /// when there is no target at all.
  void MoveCameraToBoss();
  /// True for the monster kinds whose spawn points are called back when the mission goes live.
  static bool IsMonster(EnemyType type);

 private:
  void OnEnemyDie(class Enemies& enemy);
  void RespawnMonsters() const;

  engine::Subscription dieSubscription_;
  engine::Subscription findSubscription_;
};

}  // namespace game
