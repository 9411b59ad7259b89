#pragma once
// Player ship: the cannonball. It flies in an arc toward where its target stood at launch: each
// frame its X and Z close a growing fraction of the remaining gap and its height follows the
// `height` curve over the flight's progress. It removes itself when its target is gone or when it
// has come to rest (a miss); touching an enemy ends the flight, and the enemy applies the hit.

#include "engine/anim/AnimationCurve.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterShooting;

class projectile : public engine::Component {
 public:
  /// The ball's height over the flight's progress (0 to 1).
  engine::AnimationCurve height;
  /// The target's object (none once it is destroyed).
  engine::Ref<engine::GameObject> target;
  /// The gunnery that fired the ball.
  engine::Ref<CharacterShooting> Character;
  /// Seconds flown, capped at lerpTime.
  float timer = 0.0f;
  float lerpTime = 2.0f;
  /// The target's X and Z at launch.
  engine::Vector2 startEnemyPos;
  /// The hit effect at the point of contact.
  engine::TemplateRef DamageFx;
  /// The trail child, left behind to fade out in place when the ball hits.
  engine::Ref<engine::GameObject> smokeTrail;
  /// Position in the previous frame.
  engine::Vector3 lastPos;
  bool isFlying = true;
  /// Added to the flight's progress (a template setting).
  float addedSpeed = 0.0f;
  /// projectileSpeed of the tuning, added to the progress as speed / 1000.
  float speed = 0.0f;

  /// Game seconds the hit effect stays before it is removed.
  static constexpr float kEffectLifetime = 1.5f;
  /// Seconds the detached trail lives on after a hit.
  static constexpr float kTrailFadeSeconds = 1.0f;

  /// Aims the ball at `shooter`'s current target (called right after the ball is created).
  void Launch(CharacterShooting& shooter);
  /// The flight's progress for the time flown: timer / lerpTime + addedSpeed + speed / 1000.
  float Progress() const;
  /// Once per ball: true for the first enemy that takes its hit.
  bool TryConsumeHit();
  /// Ends the flight (once): hit effect, the trail left to fade.
  void Explode();

  void Fields(engine::FieldVisitor& v) override;
  /// A reused ball starts unaimed and unhit.
  void ResetForReuse();
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool hitConsumed_ = false;
  bool exploded_ = false;
};

}  // namespace game
