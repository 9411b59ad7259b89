/*
 * Fills the academy's four buff rows and turns a buy press into an upgrade attempt. Awake wires
 * the buttons and OnEnable redraws the rows, so showing the popup brings them up to date. A redraw
 * looks up the academy afresh, takes a buff's stored level, reads the config rows for that level
 * and the next, and hands the cell optionals that are empty where a row is missing.
 */
#include "game/buildings/AcademyPopup.h"

#include <cmath>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/buildings/AcademyPopupCell.h"
#include "game/buildings/BuildingAcademy.h"
#include "game/core/GameData.h"
#include "game/core/ShipBuffsStatsHolder.h"

namespace game {

void AcademyPopup::Fields(engine::FieldVisitor& v) {
  v.Field("intimidationCell", intimidationCell);
  v.Field("spawnReduceCell", spawnReduceCell);
  v.Field("luckCell", luckCell);
  v.Field("critChanceCell", critChanceCell);
  v.Field("closeButton", closeButton);
}

// An academy object registered in GameData wins, even if it lacks the component and the result is
// null. The scene is searched only when no object is registered.
BuildingAcademy* AcademyPopup::Academy() const {
  GameData* data = GameData::Instance();
  engine::GameObject* object = data ? data->academy.Get() : nullptr;
  if (object) return object->GetComponent<BuildingAcademy>();
  return scene().FindObjectOfType<BuildingAcademy>(true);
}

void AcademyPopup::Initialize() {
  struct Wire {
    AcademyPopupCell* cell;
    BuffType type;
  };
  for (Wire w :
       {Wire{intimidationCell.Get(), BuffType::Intimidation},
        Wire{spawnReduceCell.Get(), BuffType::SpawnReduce}, Wire{luckCell.Get(), BuffType::Luck},
        Wire{critChanceCell.Get(), BuffType::CritChance}}) {
    if (!w.cell || !w.cell->buyButton) continue;
    // The listener outlives this loop, so it captures its own copy of the kind.
    const BuffType type = w.type;
    w.cell->buyButton->AddListener([this, type] { BaseUpdate(type); });
  }
  if (engine::Button* close = closeButton.Get()) close->AddListener([this] { ClosePopupWindow(); });
}

void AcademyPopup::UpdateAllValues() {
  UpdateCell(BuffType::CritChance, critChanceCell.Get());
  UpdateCell(BuffType::Luck, luckCell.Get());
  UpdateCell(BuffType::Intimidation, intimidationCell.Get());
  UpdateCell(BuffType::SpawnReduce, spawnReduceCell.Get());
}

void AcademyPopup::UpdateCell(BuffType type, AcademyPopupCell* cell) {
  const BuildingAcademy* academy = Academy();
  if (!cell || !academy) return;
  const AcademyBuffsConfig& config = academy->Config();
  const int level = ShipBuffsStatsHolder()[type];
  const FloatStats* cur = config.GetBuffByLevel(type, level);
  const FloatStats* next = config.GetBuffByLevel(type, level + 1);
  std::optional<int> value;
  // Config values are fractions: 0.15 shows as 15. Rounding comes before the cast, which would
  // otherwise cut a product landing just under a whole number.
  if (cur) value = static_cast<int>(std::nearbyint(cur->Value * 100.0f));
  std::optional<float> increase;
  std::optional<int> price;
  if (next) {
    // From 0.10 to 0.15 the increase is 5. With no current row the whole next value counts and
    // stays unrounded, so 0.125 gives 12.5.
    increase = cur ? std::nearbyint((next->Value - cur->Value) * 100.0f) : next->Value * 100.0f;
    price = next->Price;
  }
  cell->Show(value, increase, price);
}

void AcademyPopup::BaseUpdate(BuffType type) {
  if (BuildingAcademy* academy = Academy()) academy->TryUpgradeBuff(type);
  // Runs whether or not the upgrade went through.
  UpdateAllValues();
}

void AcademyPopup::ClosePopupWindow() {
  gameObject().SetActive(false);
  if (GameData* data = GameData::Instance()) data->TurnOnVibration(5);
}

}  // namespace game
