/*
 * Shows the five ship stats with their next upgrades, plus the ship's level and experience bar.
 * Awake wires the buttons; OnEnable subscribes to the shipyard's upgrade event and redraws, and
 * OnDisable drops the subscription and raises OnClose. A buy press goes to the shipyard and is
 * followed by a redraw. The redraw combines three sources: stored levels and config rows for the
 * increases, the live ship for the current values, and the wallet for whether a price can be paid.
 */
#include "game/buildings/BoardUpgradeShipPopup.h"

#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/buildings/BoardShipPopupCell.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/core/Wallet.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"
#include "game/ship/ShipExperienceConfig.h"
#include "game/ship/ShipProgressConfig.h"
#include "game/ship/ShipStatsHolder.h"

namespace game {

void BoardUpgradeShipPopup::Fields(engine::FieldVisitor& v) {
  v.Field("healthCell", healthCell);
  v.Field("damageCell", damageCell);
  v.Field("gunsCell", gunsCell);
  v.Field("speedCell", speedCell);
  v.Field("holdCell", holdCell);
  v.Field("shipImage", shipImage);
  v.Field("currentLevelText", currentLevelText);
  v.Field("nextLevelLevelText", nextLevelLevelText);
  v.Field("levelProgressText", levelProgressText);
  v.Field("header", header);
  v.Field("experienceSlider", experienceSlider);
  v.Field("closeButton", closeButton);
}

void BoardUpgradeShipPopup::Awake() {
  if (engine::Text* title = header.Get())
    title->SetText(Vorlane::getLocalizedString("ship_upgrade_popup_header"));
  struct Wire {
    BoardShipPopupCell* cell;
    CellType stat;
  };
  for (Wire w : {Wire{healthCell.Get(), CellType::Health}, Wire{damageCell.Get(), CellType::Damage},
                 Wire{gunsCell.Get(), CellType::Guns}, Wire{speedCell.Get(), CellType::Speed},
                 Wire{holdCell.Get(), CellType::Hold}}) {
    if (!w.cell || !w.cell->buyButton) continue;
    // Copied because the listener is called long after the loop variable is gone.
    const CellType stat = w.stat;
    w.cell->buyButton->AddListener([this, stat] { OnBuy(stat); });
  }
  if (engine::Button* close = closeButton.Get()) close->AddListener([this] { ClosePopupWindow(); });
  wired_ = true;
}

void BoardUpgradeShipPopup::OnDestroy() {
  upgraded_.Reset();
}

void BoardUpgradeShipPopup::OnEnable() {
  // The callback holds a bare this, so the subscription must not outlive the popup. Keeping it
  // only while the popup is enabled also spares a hidden popup the redraws.
  upgraded_ = engine::Subscription(BuildingShipyard::upgradeShip, [this] { UpdateAllValues(); });
  UpdateAllValues();
}

void BoardUpgradeShipPopup::OnDisable() {
  upgraded_.Reset();
  // A popup torn down with its scene was not closed by the player.
  if (!IsPendingDestroy()) OnClose.Raise();
}

void BoardUpgradeShipPopup::UpdateShipBoard() {
  if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
  // Needed when the popup is already active: SetActive is skipped then, and OnEnable does not
  // refresh it.
  UpdateAllValues();
}

void BoardUpgradeShipPopup::ClosePopupWindow() {
  // Hiding the object leads to OnDisable, which raises OnClose, so the event is not raised here as
  // well.
  gameObject().SetActive(false);
  if (GameData* data = GameData::Instance()) data->TurnOnVibration(5);
}

void BoardUpgradeShipPopup::SetShipPicture(std::string_view sprite) {
  engine::Image* image = shipImage.Get();
  if (!image || sprite.empty()) return;
  // Pictures the atlas does not have leave the current one.
  if (runtime().Service<engine::UiSystem>().Atlas(engine::UiSystem::kDefaultAtlas).Contains(sprite))
    image->SetSprite(sprite);
}

// Uses the shipyard object registered in GameData and searches the scene only when there is none.
// A registered object without the component gives null, which callers must check.
BuildingShipyard* BoardUpgradeShipPopup::Shipyard() const {
  GameData* data = GameData::Instance();
  engine::GameObject* object = data ? data->shipyard.Get() : nullptr;
  if (object) return object->GetComponent<BuildingShipyard>();
  return scene().FindObjectOfType<BuildingShipyard>(true);
}

void BoardUpgradeShipPopup::OnBuy(CellType stat) {
  // The level is tested first so that the message is formatted only when debug lines are written.
  if (engine::Log::Writes(engine::LogLevel::Debug))
    engine::Log::Debug(engine::Format("BUY CLICK OnBuy{0}ButtonClick", engine::EnumToName(stat)));
  BuildingShipyard* shipyard = Shipyard();
  if (!shipyard) return;
  shipyard->ProcessUpgrade(stat);
  // Redraws after each attempt without looking at its outcome.
  UpdateAllValues();
}

void BoardUpgradeShipPopup::UpdateAllValues() {
  UpdateCell(CellType::Health, healthCell.Get());
  UpdateCell(CellType::Damage, damageCell.Get());
  UpdateCell(CellType::Hold, holdCell.Get());
  UpdateCell(CellType::Guns, gunsCell.Get());
  UpdateCell(CellType::Speed, speedCell.Get());
  if (BuildingShipyard* shipyard = Shipyard()) shipyard->CheckShipImage();
  UpdateProgressBar();
}

// Reads a stat from the ship itself, since the value in force can differ from the table's. The
// ship is the registered character or else the owner of a CharacterMovement found in the scene.
// With no ship, or no component for the stat, the table value is returned.
int BoardUpgradeShipPopup::LiveValue(CellType stat, int tableValue) const {
  GameData* data = GameData::Instance();
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  if (!ship)
    if (auto* movement = scene().FindObjectOfType<CharacterMovement>(true))
      ship = &movement->gameObject();
  if (!ship) return tableValue;
  switch (stat) {
    case CellType::Health:
      if (auto* health = ship->GetComponent<CharacterHealth>()) return health->GetCharacterHp();
      break;
    case CellType::Damage:
      // Both parts count: a damage of 20 with an addedDamage of 5 shows 25.
      if (auto* shooting = ship->GetComponent<CharacterShooting>())
        return shooting->damage + shooting->addedDamage;
      break;
    case CellType::Hold:
      if (auto* farming = ship->GetComponent<Farming>()) return farming->HoldSize();
      break;
    case CellType::Speed:
      if (auto* movement = ship->GetComponent<CharacterMovement>())
        return movement->GetCharacterSpeed();
      break;
    default:
      break;
  }
  return tableValue;
}

void BoardUpgradeShipPopup::UpdateCell(CellType stat, BoardShipPopupCell* cell) {
  if (!cell) return;
  BuildingShipyard* shipyard = Shipyard();
  if (!shipyard) return;
  const ShipProgressConfig& config = shipyard->ProgressConfig();
  const int level = BuildingShipyard::StoredLevel(stat);
  const IntStats* cur = BuildingShipyard::Row(config, stat, level);
  // Null past the last level; the optionals below then stay empty and the cell shows "max".
  const IntStats* next = BuildingShipyard::Row(config, stat, level + 1);
  const int tableValue = cur ? cur->Value : 0;
  // Guns have no case in LiveValue, so their number comes straight from the table.
  const int shown = stat == CellType::Guns ? tableValue : LiveValue(stat, tableValue);
  std::optional<int> increase, price, experience, levelShown;
  if (next) {
    // The difference is taken between table rows, not from the live value: rows of 100 and 120
    // give +20 even while the ship shows 130. Without a current row the whole next value is the
    // increase.
    increase = cur ? next->Value - cur->Value : next->Value;
    price = next->Price;
    experience = next->Experience;
    levelShown = level;
  }
  Wallet* wallet = Wallet::Instance();
  // A missing wallet counts as no gold, which keeps the button off for any price above zero.
  cell->Show(shown, increase, price, experience, levelShown,
             wallet ? wallet->GetCount(Currency::Gold) : 0);
}

void BoardUpgradeShipPopup::UpdateProgressBar() {
  if (engine::Text* t = levelProgressText.Get()) t->gameObject().SetActive(false);
  const ShipStatsHolder stats = GameData::ShipStats();
  const int level = stats.Level();
  if (engine::Text* t = currentLevelText.Get()) t->SetText(std::to_string(level));
  const ShipExperienceConfig* table = stats.ExperienceConfig();
  // Stands in for a missing table, so that the size test below fails and the bar takes the
  // last-level branch.
  static const std::vector<int> kNone;
  const std::vector<int>& needed = table ? table->LevelUpNeededExperienceList() : kNone;
  engine::Slider* slider = experienceSlider.Get();
  // The size test guards the index and the test for more than zero guards the division by step. A
  // level failing either is shown as the last one, with a full bar.
  if (level < static_cast<int>(needed.size()) && needed[static_cast<size_t>(level)] > 0) {
    if (engine::Text* t = nextLevelLevelText.Get()) t->SetText(std::to_string(level + 1));
    int sum = 0;
    // Experience is a running total while the list holds the cost of each level, so the costs up
    // to this level are added up to find the total at which it ends.
    for (int i = 0; i <= level; ++i) sum += needed[static_cast<size_t>(i)];
    const float step = static_cast<float>(needed[static_cast<size_t>(level)]);
    // With costs of 100 and 200, level 1 ends at 300. At 150 experience 150 are still needed out
    // of a step of 200, so the bar stands at 0.25.
    const float fill = 1.0f - static_cast<float>(sum - stats.Experience()) / step;
    if (slider) {
      slider->SetMinValue(0.0f);
      slider->SetMaxValue(1.0f);
      slider->SetValueWithoutNotify(fill);
    }
  } else {
    if (engine::Text* t = nextLevelLevelText.Get())
      t->SetText(Vorlane::getLocalizedString("ship_upgrade_popup_header"));
    if (slider) slider->SetValueWithoutNotify(1.0f);
  }
}

}  // namespace game
