/*
 * Spawns a loot pile from a template, pairs it with a marker on the main canvas, and removes both
 * once the taken barrels have flown to the counter. The marker is not a child of the pile; marker_
 * is the link between them, so ending the pile has to destroy the marker as well. Size is set at
 * spawn, copied to startSize in Start, and compared with the taken count in FlyToUi.
 */
#include "game/loot/TakeLostedLoot.h"

#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/loot/LootScene.h"
#include "game/ui/TemplateResolver.h"
#include "game/ui/UIIslandMarker.h"

namespace game {

void TakeLostedLoot::Fields(engine::FieldVisitor& v) {
  PileFields(v);
  v.Field("Marker", Marker);
  FlightFields(v);
}

void TakeLostedLoot::ResetForReuse() {
  startSize = 0;
  isTaken = false;
  marker_.Reset();
}

engine::GameObject* TakeLostedLoot::SpawnLostLoot(engine::Scene& scene, engine::Vector3 position,
                                                  int size) {
  GameData* data = LootScene::Data(scene);
  const engine::Template* tmpl = data ? TemplateResolver::Resolve(data->lostLoot) : nullptr;
  if (!tmpl) return nullptr;
  engine::GameObject* pile = scene.Instantiate(*tmpl, position, engine::Quaternion::Identity());
  if (!pile) return nullptr;
  if (TakeLostedLoot* lost = pile->GetComponent<TakeLostedLoot>()) lost->Size = size;
  return pile;
}

engine::GameObject* TakeLostedLoot::MarkerObject() const {
  return marker_.Get();
}

void TakeLostedLoot::OnEnable() {
  // Enabling the pile again keeps the marker it has; if an earlier attempt found no template or
  // canvas, marker_ is still empty and this one tries again.
  if (marker_) return;
  const engine::Template* tmpl = TemplateResolver::Resolve(Marker);
  engine::Transform* canvas = LootScene::MainCanvas(scene());
  if (!tmpl || !canvas) return;
  engine::GameObject* copy = scene().Instantiate(*tmpl, canvas);
  if (!copy) return;
  marker_ = copy;
  if (UIIslandMarker* pin = copy->GetComponentInChildren<UIIslandMarker>(true))
    pin->WorldPoint = &gameObject();
}

void TakeLostedLoot::Start() {
  startSize = Size;
}

void TakeLostedLoot::OnDestroy() {
  // The marker sits under the canvas, so it would outlive the pile without this.
  if (engine::GameObject* marker = marker_.Get()) scene().Destroy(*marker);
}

void TakeLostedLoot::TakingItem(engine::Collider& other) {
  Take(other.gameObject().GetComponent<TakeLostedLoot>());
}

void TakeLostedLoot::TakeLoot(int size) {
  Credit(size, true);
}

void TakeLostedLoot::FlyToUi(int count, std::function<void()> callback) {
  FlyingIcons::Settings settings = FlightSettings(count);
  // The wallet refreshed the counter already; a landing only settles it.
  settings.landing = FlyingIcons::Landing::FinalizeCount;
  // The pile may be gone before the icons land, so the lambda holds a Ref and checks it; the
  // callback runs either way.
  engine::Ref<TakeLostedLoot> self(this);
  settings.onComplete = [self, callback = std::move(callback)] {
    if (TakeLostedLoot* pile = self.Get()) {
      if (engine::GameObject* marker = pile->marker_.Get()) pile->scene().Destroy(*marker);
      pile->scene().Destroy(pile->gameObject());
    }
    if (callback) callback();
  };
  // With startSize 10, taking 10 hides the pile at once, while taking 6 leaves it visible until
  // the landing destroys it.
  const bool whole = count == startSize;
  FlyingIcons::Fly(std::move(settings));
  if (whole)
    gameObject().SetActive(false);
  else
    isTaken = false;
}

}  // namespace game
