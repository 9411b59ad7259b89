#include "game/loot/TakeLostedLoot.h"

#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/loot/LootFlight.h"
#include "game/loot/LootScene.h"
#include "game/loot/TakeBarrels.h"
#include "game/ship/Farming.h"
#include "game/ui/HealthBar.h"
#include "game/ui/TemplateResolver.h"
#include "game/ui/UIIslandMarker.h"

namespace game {
namespace {

constexpr float kFxLifetime = 2.0f;

}  // namespace

void TakeLostedLoot::Fields(engine::FieldVisitor& v) {
  v.Field("Size", Size);
  v.Field("Reason", Reason);
  v.Field("_GetFX", _GetFX);
  v.Field("Marker", Marker);
  v.Field("lootTemplate", lootTemplate);
  v.Field("lootMoveCurve", lootMoveCurve);
  v.Field("lootBezierPivotMin", lootBezierPivotMin);
  v.Field("lootBezierPivotMax", lootBezierPivotMax);
  v.Field("lootScaleMinMax", lootScaleMinMax);
  v.Field("lootScaleCurve", lootScaleCurve);
  v.Field("lootTimeMinMax", lootTimeMinMax);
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
  if (engine::GameObject* marker = marker_.Get()) scene().Destroy(*marker);
}

void TakeLostedLoot::TakingItem(engine::Collider& other) {
  TakeLostedLoot* pile = other.gameObject().GetComponent<TakeLostedLoot>();
  if (!pile || pile->isTaken) return;
  Wallet* wallet = Wallet::Instance();
  Farming* hold = LootScene::Hold(scene());
  if (!wallet || !hold) return;
  const int held = wallet->GetCount(Currency::Barrel);
  const int capacity = hold->HoldSize();
  if (held >= capacity) {
    if (GameData* data = LootScene::Data(scene())) data->ShowWarningText(hold->cargoIsFull());
    return;
  }
  const int taken = TakeBarrels::Fit(held, capacity, pile->Size);
  pile->TakeLoot(taken);
  pile->isTaken = true;
  engine::Ref<TakeLostedLoot> self(pile);
  pile->FlyToUi(taken, [self, taken] {
    if (TakeLostedLoot* p = self.Get()) p->ShowPickup(taken);
  });
  if (taken < pile->startSize) {
    pile->startSize -= taken;
    pile->Size = pile->startSize;
  }
}

void TakeLostedLoot::TakeLoot(int size) {
  if (Wallet* wallet = Wallet::Instance(); wallet && size > 0)
    wallet->Increase(Currency::Barrel, size, Reason, true);
}

void TakeLostedLoot::FlyToUi(int count, std::function<void()> callback) {
  LootFlight flight;
  flight.icon = TemplateResolver::Resolve(lootTemplate);
  flight.moveCurve = lootMoveCurve;
  flight.pivotMin = lootBezierPivotMin;
  flight.pivotMax = lootBezierPivotMax;
  flight.scaleMinMax = lootScaleMinMax;
  flight.scaleCurve = lootScaleCurve;
  flight.timeMinMax = lootTimeMinMax;
  FlyingIcons::Settings settings = flight.Settings(Currency::Barrel, count, transform().Position());
  // The wallet refreshed the counter already; a landing only settles it.
  settings.landing = FlyingIcons::Landing::FinalizeCount;
  engine::Ref<TakeLostedLoot> self(this);
  settings.onComplete = [self, callback = std::move(callback)] {
    if (TakeLostedLoot* pile = self.Get()) {
      if (engine::GameObject* marker = pile->marker_.Get()) pile->scene().Destroy(*marker);
      pile->scene().Destroy(pile->gameObject());
    }
    if (callback) callback();
  };
  const bool whole = count == startSize;
  FlyingIcons::Fly(std::move(settings));
  if (whole)
    gameObject().SetActive(false);
  else
    isTaken = false;
}

void TakeLostedLoot::ShowPickup(int taken) {
  if (const engine::Template* fx = TemplateResolver::Resolve(_GetFX)) {
    if (engine::GameObject* burst =
            scene().Instantiate(*fx, transform().Position(), transform().Rotation()))
      scene().Destroy(*burst, kFxLifetime);
  }
  if (HealthBar* bar = LootScene::ShipBar(scene())) bar->ShowLootText(taken);
}

}  // namespace game
