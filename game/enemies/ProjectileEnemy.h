#pragma once
// Enemies: an enemy cannonball. It flies in an arc toward where the player ship stood at launch:
// each frame its X and Z close a growing fraction of the remaining gap and its height follows the
// `height` curve. It removes itself when it lands, when it touches the ship's hull (the ship takes
// its damage, CharacterHealth.TakeDamage), and the moment the ship sinks.

#include "engine/anim/AnimationCurve.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/enemies/EnemyType.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class ProjectileEnemy : public engine::Component {
 public:
  /// Damage to the ship.
  int damage = 0;
  /// Height over the flight's progress (0 to 1).
  engine::AnimationCurve height;
  /// The player ship (none once it is gone).
  engine::Ref<engine::GameObject> target;
  /// Seconds flown, capped at lerpTime.
  float timer = 0.0f;
  float lerpTime = 2.0f;
  /// The aim point's X and Z.
  engine::Vector2 startCharacterPos;
  /// Hit effect at the point of contact.
  engine::TemplateRef DamageFx;
  /// The trail child, left behind to fade out in place on a hit.
  engine::Ref<engine::GameObject> smokeTrail;
  bool isFlying = true;
  /// Position in the previous frame.
  engine::Vector3 lastPos;
  /// The shooter's kind and level (for the ship's death report).
  EnemyType Type = EnemyType::EnemyShip;
  int EnemyLevel = 1;

  /// Game seconds the hit effect and the detached trail stay.
  static constexpr float kEffectLifetime = 1.5f;

  /// Removes the projectile (the ship sank).
  void DestroyBullet();
  /// Touched the ship's hull: the hit effect, the trail left behind, removal.
  virtual void OnEnter(engine::Collider& other);

  void Fields(engine::FieldVisitor& v) override;
  /// A reused shot starts unaimed and unhit.
  void ResetForReuse();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  /// Called after each frame's move; the straight projectile re-aims here.
  virtual void AfterMove() {}
  /// Aims at the ship's current X and Z.
  void AimAtShip();
  /// Creates `fx` at the projectile (nullptr without one); it goes after kEffectLifetime unless
  /// `keep`.
  engine::GameObject* SpawnHitEffect(engine::TemplateRef& fx, bool keep);
  /// Leaves the trail behind to fade out in place.
  void DetachTrail();

 private:
  bool hit_ = false;
};

}  // namespace game
