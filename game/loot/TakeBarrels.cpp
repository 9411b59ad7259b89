#include "game/loot/TakeBarrels.h"

#include <string>
#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/loot/LootFlight.h"
#include "game/loot/LootScene.h"
#include "game/loot/LootSizeUI.h"
#include "game/ship/Farming.h"
#include "game/ui/HealthBar.h"
#include "game/ui/TemplateResolver.h"
#include "game/ui/UILinkToWorldPosition.h"

namespace game {
namespace {

constexpr float kFxLifetime = 2.0f;

}  // namespace

void TakeBarrels::Fields(engine::FieldVisitor& v) {
  v.Field("Size", Size);
  v.Field("Reason", Reason);
  v.Field("_GetFX", _GetFX);
  v.Field("lootSizeUI", lootSizeUI);
  v.Field("UIAnchor", UIAnchor);
  v.Field("lootTemplate", lootTemplate);
  v.Field("lootMoveCurve", lootMoveCurve);
  v.Field("lootBezierPivotMin", lootBezierPivotMin);
  v.Field("lootBezierPivotMax", lootBezierPivotMax);
  v.Field("lootScaleMinMax", lootScaleMinMax);
  v.Field("lootScaleCurve", lootScaleCurve);
  v.Field("lootTimeMinMax", lootTimeMinMax);
}

int TakeBarrels::Fit(int held, int capacity, int size) {
  if (held >= capacity) return 0;
  return capacity >= held + size ? size : capacity - held;
}

void TakeBarrels::Start() {
  startSize = Size;
  SpawnLootSizeUI();
}

void TakeBarrels::OnDestroy() {
  if (LootSizeUI* label = sizeLabel.Get()) scene().Destroy(label->gameObject());
}

void TakeBarrels::SpawnLootSizeUI() {
  const engine::Template* tmpl = TemplateResolver::Resolve(lootSizeUI);
  engine::Transform* canvas = LootScene::MainCanvas(scene());
  if (!tmpl || !canvas) {
    engine::Log::Debug("Need lootSizeUI");
    return;
  }
  engine::GameObject* copy = scene().Instantiate(*tmpl, canvas);
  LootSizeUI* label = copy ? copy->GetComponentInChildren<LootSizeUI>(true) : nullptr;
  if (!label) return;
  sizeLabel = label;
  engine::GameObject* anchor = UIAnchor.Get();
  if (UILinkToWorldPosition* link = label->link.Get())
    link->SetWorldPoint(anchor ? anchor : &gameObject());
  label->CheckLootSizeUI(std::to_string(Size));
}

// ---------------------------------------------------------------------------------- pick-up

void TakeBarrels::TakingItem(engine::Collider& other) {
  TakeBarrels* pile = other.gameObject().GetComponent<TakeBarrels>();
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
  const int taken = Fit(held, capacity, pile->Size);
  pile->TakeLoot(taken);
  pile->isTaken = true;
  engine::Ref<TakeBarrels> self(pile);
  pile->FlyToUi(taken, [self, taken] {
    if (TakeBarrels* p = self.Get()) p->ShowPickup(taken);
  });
  if (taken < pile->startSize) {
    pile->startSize -= taken;
    pile->Size = pile->startSize;
  }
}

void TakeBarrels::TakeLoot(int size) {
  if (Wallet* wallet = Wallet::Instance(); wallet && size > 0)
    wallet->Increase(Currency::Barrel, size, Reason, false);
}

void TakeBarrels::FlyToUi(int count, std::function<void()> callback) {
  LootFlight flight;
  flight.icon = TemplateResolver::Resolve(lootTemplate);
  flight.moveCurve = lootMoveCurve;
  flight.pivotMin = lootBezierPivotMin;
  flight.pivotMax = lootBezierPivotMax;
  flight.scaleMinMax = lootScaleMinMax;
  flight.scaleCurve = lootScaleCurve;
  flight.timeMinMax = lootTimeMinMax;
  FlyingIcons::Settings settings = flight.Settings(Currency::Barrel, count, transform().Position());
  settings.landing = FlyingIcons::Landing::OneItemAdded;
  const bool whole = count == startSize;
  const int id = gameObject().GetInstanceID();
  engine::Ref<TakeBarrels> self(this);
  settings.onComplete = [self, id, count, whole, callback = std::move(callback)] {
    if (callback) callback();
    OnLootTaken.Raise(id, count);
    TakeBarrels* pile = self.Get();
    if (!whole || !pile) return;
    if (LootSizeUI* label = pile->sizeLabel.Get()) pile->scene().Destroy(label->gameObject());
    pile->scene().Destroy(pile->gameObject());
  };
  FlyingIcons::Fly(std::move(settings));
  // Before any icon moves: an emptied pile vanishes, a part-taken one shows what is left and
  // may be taken again.
  if (whole) {
    if (LootSizeUI* label = sizeLabel.Get()) label->gameObject().SetActive(false);
    gameObject().SetActive(false);
  } else {
    if (LootSizeUI* label = sizeLabel.Get())
      label->CheckLootSizeUI(std::to_string(startSize - count));
    isTaken = false;
  }
}

void TakeBarrels::ShowPickup(int taken) {
  if (const engine::Template* fx = TemplateResolver::Resolve(_GetFX)) {
    if (engine::GameObject* burst =
            scene().Instantiate(*fx, transform().Position(), transform().Rotation()))
      scene().Destroy(*burst, kFxLifetime);
  }
  if (HealthBar* bar = LootScene::ShipBar(scene())) bar->ShowLootText(taken);
}

}  // namespace game
