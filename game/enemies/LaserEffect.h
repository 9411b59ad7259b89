#pragma once
// Enemies: the giant reptile's laser beam. It stretches from the reptile's mouth (`Head`) to its
// burning end (`target`), which moves toward the ship at `speed` units per second while the
// reptile keeps facing the ship. It ends when the end is farther than distanceForDestroy from
// the mouth, after destroyTime seconds, or when a reptile dies; then the reptile is ready again.
//
// The beam's look is stretched along its Z axis: a child shape lying from z 0 to z 1 becomes a
// ray of the beam's length.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class Godzilla;
class LaserDamageObject;

class LaserEffect : public engine::Component {
 public:
  /// The beam's origin.
  engine::Ref<engine::GameObject> Head;
  /// The burning end, copied from rayDamageObject on creation.
  engine::Ref<LaserDamageObject> target;
  /// Units per second the end moves toward the ship.
  float speed = 0.0f;
  /// The end may be this far from Head.
  float distanceForDestroy = 0.0f;
  /// The reptile that fired it.
  engine::Ref<Godzilla> godzilla;
  /// Seconds the beam lives at most.
  float destroyTime = 0.0f;
  /// Template of the burning end (a LaserDamageObject).
  engine::TemplateRef rayDamageObject;

  /// Seconds the beam has lived.
  float Elapsed() const { return elapsed_; }
  /// Ends the beam when its end is out of reach or its time is up. True when it ended.
  bool CheckDistance();
  /// Ends the beam: the reptile is ready again; beam and end are removed.
  void DestroyLaser();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetShown(bool shown);

  engine::Subscription reptileDied_;
  float elapsed_ = 0.0f;
  bool ended_ = false;
  bool shown_ = true;
};

}  // namespace game
