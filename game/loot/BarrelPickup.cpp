/*
 * Carries a barrel pick-up from touch to pop-up. Take measures the room in the hold, lets the
 * pile's own TakeLoot credit the amount, then starts the pile's FlyToUi, whose callback ends in
 * ShowPickup. Both of those are virtual, so derived piles decide when the counter moves, using
 * Credit and FlightSettings from here.
 */
#include "game/loot/BarrelPickup.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/loot/LootScene.h"
#include "game/ship/Farming.h"
#include "game/ui/HealthBar.h"
#include "game/ui/TemplateResolver.h"

namespace game {

// With 48 held, a capacity of 50 and a pile of 5, the sum 53 is over the capacity, so the result
// is 50 - 48 = 2; with 45 held all 5 fit.
int BarrelPickup::Fit(int held, int capacity, int size) {
  if (held >= capacity) return 0;
  return capacity >= held + size ? size : capacity - held;
}

void BarrelPickup::PileFields(engine::FieldVisitor& v) {
  v.Field("Size", Size);
  v.Field("Reason", Reason);
  v.Field("_GetFX", _GetFX);
}

void BarrelPickup::FlightFields(engine::FieldVisitor& v) {
  v.Field("lootTemplate", lootTemplate);
  v.Field("lootMoveCurve", lootMoveCurve);
  v.Field("lootBezierPivotMin", lootBezierPivotMin);
  v.Field("lootBezierPivotMax", lootBezierPivotMax);
  v.Field("lootScaleMinMax", lootScaleMinMax);
  v.Field("lootScaleCurve", lootScaleCurve);
  v.Field("lootTimeMinMax", lootTimeMinMax);
}

FlyingIcons::Settings BarrelPickup::FlightSettings(int count) {
  LootFlight flight;
  flight.icon = TemplateResolver::Resolve(lootTemplate);
  flight.moveCurve = &lootMoveCurve;
  flight.pivotMin = lootBezierPivotMin;
  flight.pivotMax = lootBezierPivotMax;
  flight.scaleMinMax = lootScaleMinMax;
  flight.scaleCurve = &lootScaleCurve;
  flight.timeMinMax = lootTimeMinMax;
  return flight.Settings(Currency::Barrel, count, transform().Position());
}

void BarrelPickup::Take(BarrelPickup* pile) {
  if (!pile || pile->isTaken) return;
  Wallet* wallet = Wallet::Instance();
  Farming* hold = LootScene::Hold(scene());
  if (!wallet || !hold) return;
  const int held = wallet->GetCount(Currency::Barrel);
  const int capacity = hold->HoldSize();
  if (held >= capacity) {
    // While the warning is up another is not shown: skip building its text on every touch.
    if (GameData* data = LootScene::Data(scene()); data && !data->WtObject) {
      static std::string warning;  // one thread; the warning copies it
      hold->cargoIsFull(warning);
      data->ShowWarningText(warning);
    }
    return;
  }
  const int taken = Fit(held, capacity, pile->Size);
  // The barrels are credited before the flight starts, so the wallet does not depend on the icons
  // landing.
  pile->TakeLoot(taken);
  pile->isTaken = true;
  // The pile may be gone by the time the icons land, so the callback holds a Ref and skips the
  // burst and pop-up if it no longer resolves.
  engine::Ref<BarrelPickup> self(pile);
  pile->FlyToUi(taken, [self, taken] {
    if (BarrelPickup* p = self.Get()) p->ShowPickup(taken);
  });
  // A partly taken pile keeps the rest: 2 taken from 5 leaves both startSize and Size at 3. When
  // the whole pile is taken, both keep their old values.
  if (taken < pile->startSize) {
    pile->startSize -= taken;
    pile->Size = pile->startSize;
  }
}

void BarrelPickup::Credit(int size, bool refreshCounter) {
  if (Wallet* wallet = Wallet::Instance(); wallet && size > 0)
    wallet->Increase(Currency::Barrel, size, Reason, refreshCounter);
}

void BarrelPickup::ShowPickup(int taken) {
  LootScene::Burst(scene(), _GetFX, transform());
  if (HealthBar* bar = LootScene::ShipBar(scene())) bar->ShowLootText(taken);
}

}  // namespace game
