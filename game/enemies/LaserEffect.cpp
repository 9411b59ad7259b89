/*
 * Drives a beam between the reptile's mouth and a separate burning end that chases the ship. Awake
 * creates the end; each Update moves it, turns the reptile, stretches the beam between the two
 * points and then checks whether it must stop. Time-out, overreach and a reptile's death all lead
 * to DestroyLaser, where ended_ makes the shutdown happen once and the reptile gets its readiness
 * and movement back.
 */
#include "game/enemies/LaserEffect.h"

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/enemies/Godzilla.h"
#include "game/enemies/LaserDamageObject.h"
#include "game/enemies/Movement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ui/TemplateResolver.h"

namespace game {

void LaserEffect::Fields(engine::FieldVisitor& v) {
  v.Field("Head", Head);
  v.Field("speed", speed);
  v.Field("distanceForDestroy", distanceForDestroy);
  v.Field("destroyTime", destroyTime);
  v.Field("rayDamageObject", rayDamageObject);
}

void LaserEffect::Awake() {
  const engine::Template* tmpl = TemplateResolver::Resolve(rayDamageObject);
  if (!tmpl) return;
  engine::GameObject* end =
      scene().Instantiate(*tmpl, transform().Position(), engine::Quaternion::Identity());
  if (!end) return;
  target = end->GetComponent<LaserDamageObject>();
  // A copy without LaserDamageObject is useless as an end, so it is removed and target stays
  // empty.
  if (!target) scene().Destroy(*end);
}

void LaserEffect::OnEnable() {
  reptileDied_ = engine::Subscription(Godzilla::godzillaDie, [this] { DestroyLaser(); });
}

void LaserEffect::OnDisable() {
  reptileDied_.Reset();
}

void LaserEffect::OnDestroy() {
  // A beam removed with its scene takes its end along.
  if (LaserDamageObject* end = target.Get()) scene().Destroy(end->gameObject());
}

void LaserEffect::Update() {
  if (ended_) return;
  const float dt = runtime().Clock().DeltaTime();
  elapsed_ += dt;
  engine::GameObject* head = Head.Get();
  LaserDamageObject* end = target.Get();
  // With the mouth or the end gone there is nothing to stretch between, so the beam is hidden and
  // only its time limit can still end it.
  if (!head || !end) {
    SetShown(false);
    CheckDistance();
    return;
  }
  SetShown(true);
  Godzilla* reptile = godzilla.Get();
  CharacterShooting* ship = reptile ? reptile->character() : nullptr;
  engine::Transform& endAt = end->transform();
  if (ship) {
    const engine::Vector3 goal = ship->transform().Position();
    endAt.SetPosition(engine::Vector3::MoveTowards(endAt.Position(), goal, speed * dt));
    engine::Transform& body = reptile->transform();
    engine::Vector3 facing = goal - body.Position();
    facing.y = 0.0f;
    if (facing.SqrMagnitude() > 0.0f) body.SetRotation(engine::Quaternion::LookRotation(facing));
  }
  engine::Transform& t = transform();
  // Read after the body has turned, since a mouth attached to the reptile moves with that turn.
  const engine::Vector3 from = head->transform().Position();
  t.SetPosition(from);
  const engine::Vector3 ray = endAt.Position() - from;
  const float length = ray.Magnitude();
  if (length > 0.0f) t.SetRotation(engine::Quaternion::LookRotation(ray));
  const engine::Vector3 scale = t.LocalScale();
  // Length goes into the z scale: a mouth at (0, 3, 0) and an end at (0, 0, 4) give a ray of
  // length 5, so z becomes 5 while the thickness in x and y is kept.
  t.SetLocalScale(engine::Vector3{scale.x, scale.y, length});
  CheckDistance();
}

bool LaserEffect::CheckDistance() {
  if (ended_) return true;
  const engine::GameObject* head = Head.Get();
  const LaserDamageObject* end = target.Get();
  const bool outOfReach =
      head && end &&
      (end->transform().Position() - head->transform().Position()).Magnitude() > distanceForDestroy;
  // Both limits are inclusive: with distanceForDestroy at 60, an end exactly 60 away keeps the
  // beam alive.
  if (!outOfReach && elapsed_ <= destroyTime) return false;
  DestroyLaser();
  return true;
}

void LaserEffect::DestroyLaser() {
  if (ended_) return;
  // Set before anything else, so a further call, from Update or from godzillaDie, cannot restart
  // the reptile's timer again.
  ended_ = true;
  if (Godzilla* reptile = godzilla.Get()) {
    reptile->needSpawnRay = true;
    if (Movement* path = reptile->movement.Get()) path->SetEnabled(true);
    reptile->laserTimer = 0.0f;
  }
  if (LaserDamageObject* end = target.Get()) scene().Destroy(end->gameObject());
  scene().Destroy(gameObject());
}

void LaserEffect::SetShown(bool shown) {
  // Renderers are collected only when visibility changes, which spares the search on ordinary
  // frames.
  if (shown == shown_) return;
  shown_ = shown;
  std::vector<engine::Renderer*> looks;
  gameObject().GetComponentsInChildren(looks, true);
  for (engine::Renderer* look : looks) look->SetEnabled(shown);
}

}  // namespace game
