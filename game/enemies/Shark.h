#pragma once
// Enemies: a shark. Its aggression sphere (DetectedSharkCollider) notices the ship's hull: the
// shark swims at it, bites once within hitDistance, rests stopAfterAttackMs, and bites again while
// the ship stays close. When the ship leaves or sinks it goes back to its path, or, without one,
// swims home to where it started at 0.5 units a frame.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/SharkState.h"

namespace game {

class Shark : public Enemies {
 public:
  State state = State::Swim;
  /// Units per second toward the hull while attacking.
  float AgressionSpeed = 8.0f;
  /// Milliseconds of rest after a bite.
  float stopAfterAttackMs = 1500.0f;
  /// A bite lands closer than this (from the sphere's centre to the hull).
  float hitDistance = 4.0f;
  /// Radius of the aggression sphere.
  float agroRadius = 20.0f;
  /// Where it started (its home without a path).
  engine::Vector3 startPosision;
  float cooldownTimer = 0.0f;
  float startAgressionSpeed = 0.0f;

  /// Units per frame (not scaled by time) when swimming home.
  static constexpr float kHomeStep = 0.5f;
  /// Seconds after the ship sinks before it heads home.
  static constexpr float kHomeDelay = 0.5f;

  void Init() override;
  /// The base death, then the sinking.
  void Die() override;
  void ResetData() override;
  /// Being shot does not change its swimming.
  void MovementReactionToShooting() override {}

  /// The aggression sphere's calls (DetectedSharkCollider).
  void HullEntered(engine::Vector3 sphereCentre);
  void HullStayed(engine::Vector3 sphereCentre, engine::Transform& hull);
  void HullLeft();

  void Fields(engine::FieldVisitor& v) override;
  /// Back to a new shark: swimming, no rest under way, no home yet.
  void ResetForReuse();
  void Update() override;

 private:
  void OnShipSank();
  engine::Routine GoHomeLater();
  void SetPathEnabled(bool enabled);

  engine::Subscription shipSank_;
};

}  // namespace game
