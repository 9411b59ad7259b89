/*
 * Carries a building from its stored level to what the player sees and pays. Awake makes the
 * panel, and the start adds the cloud, the ship's parts and the look. Upgrade() takes the price
 * from the panel, charges barrels, raises the level through UpgradeBase and then hands over to the
 * kind's UpgradeCustom. The level and status stay in GameData, while the panel holds the price, so
 * a kind has to set its price on the panel before the start and again after a level-up.
 */
#include "game/buildings/BuildingBase.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/buildings/BuildingTapButton.h"
#include "game/buildings/BuildingUI.h"
#include "game/buildings/CloudPrice.h"
#include "game/buildings/IEnterBuildingPlaceholders.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"
#include "game/ui/UILinkToWorldPosition.h"

namespace game {

void BuildingBase::Fields(engine::FieldVisitor& v) {
  BuildingBaseFields(v);
}

// The look, the cloud and the ship's parts are not listed; they are filled while the building
// starts.
void BuildingBase::BuildingBaseFields(engine::FieldVisitor& v) {
  v.Field("buildingType", buildingType);
  v.Field("startStatus", startStatus);
  v.Field("visualSpawnPoint", visualSpawnPoint);
  v.Field("visualsByLevel", visualsByLevel);
  v.Field("buildingUI", buildingUI);
  v.Field("buildingUITemplate", buildingUITemplate);
  v.Field("CloudPrice", CloudPrice);
  v.Field("cloudPoint", cloudPoint);
}

// ----------------------------------------------------------------------------- store

int BuildingBase::BuildingLevel() const {
  // Asked of GameData on every call and keyed by type. The building keeps no copy, so a new level
  // shows at once, and two buildings of one type would share it.
  return GameData::GetBuildingLevel(buildingType);
}

void BuildingBase::SetBuildingLevel(int level) {
  GameData::SetBuildingLevel(buildingType, level);
}

BuildingStatus BuildingBase::Status() const {
  return GameData::GetBuildingStatus(buildingType);
}

void BuildingBase::SetStatus(BuildingStatus status) {
  GameData::SetBuildingStatus(buildingType, status);
}

std::string BuildingBase::barrel() const {
  return Vorlane::getLocalizedString(kNotEnoughBarrels);
}

// ----------------------------------------------------------------------------- lifecycle

void BuildingBase::Awake() {
  RegisterWithGameData();
  // A panel already set wins over the template.
  if (!buildingUI && buildingUITemplate) {
    engine::Transform* parent = MainCanvas();
    if (engine::GameObject* panel = scene().Instantiate(*buildingUITemplate.Get(), parent)) {
      if (auto* ui = panel->GetComponent<BuildingUI>()) buildingUI = ui;
    }
  }
  // The back link is set for a given panel as well as a made one. Kinds call this Awake before
  // setting a price, since SetBuildPrice does nothing without a panel.
  if (BuildingUI* ui = buildingUI.Get()) ui->building = this;
}

void BuildingBase::OnDestroy() {
  // The panel and the cloud live under the canvas, outside the building's own tree.
  if (BuildingUI* ui = buildingUI.Get()) scene().Destroy(ui->gameObject());
  if (game::CloudPrice* c = cloud.Get()) scene().Destroy(c->gameObject());
}

void BuildingBase::RegisterWithGameData() {
  // Templates give the buildings fresh ids, so the scene cannot name them in GameData; each
  // building hands itself over instead.
  GameData* data = GameData::Instance();
  if (!data) return;
  // Points at the GameData field for this type and stays null for types without one.
  engine::Ref<engine::GameObject>* slot = nullptr;
  switch (buildingType) {
    case BuildingType::Lighthouse:
      slot = &data->lighthouse;
      break;
    case BuildingType::Shipyard:
      slot = &data->shipyard;
      break;
    case BuildingType::Marketplace:
      slot = &data->market;
      break;
    case BuildingType::Brothel:
      slot = &data->brothel;
      break;
    case BuildingType::Academy:
      slot = &data->academy;
      break;
    default:
      break;
  }
  // The first building of a type keeps the field; a later one does not replace it.
  if (slot && !*slot) *slot = &gameObject();
}

engine::Transform* BuildingBase::MainCanvas() const {
  if (GameData* data = GameData::Instance())
    if (engine::Canvas* canvas = data->canvas.Get()) return &canvas->transform();
  engine::Canvas* any = scene().FindObjectOfType<engine::Canvas>(true);
  return any ? &any->transform() : nullptr;
}

void BuildingBase::FetchShip() {
  GameData* data = GameData::Instance();
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  // Without a ship in GameData, the object that carries CharacterMovement is taken as the ship.
  if (!ship) {
    if (auto* movement = scene().FindObjectOfType<CharacterMovement>(true))
      ship = &movement->gameObject();
  }
  if (!ship) return;
  // A part the ship lacks leaves its reference empty, so users check Get() before use.
  characterHealth = ship->GetComponent<CharacterHealth>();
  characterMovement = ship->GetComponent<CharacterMovement>();
  characterShooting = ship->GetComponent<CharacterShooting>();
  farming = ship->GetComponent<Farming>();
}

void BuildingBase::StartBuilding() {
  // The cloud copies the panel's price label and the building's name, so both must be set by now.
  SpawnCloudPrice();
  FetchShip();
  UpdateVisual();
  // Written only when nothing is stored, so a saved status survives the next start.
  if (Status() == BuildingStatus::None) SetStatus(startStatus);
}

// ----------------------------------------------------------------------------- look

bool BuildingBase::IsLastLevel() const {
  // With 3 looks, level 2 is the last: 3 == 2 + 1.
  return static_cast<int>(visualsByLevel.size()) == BuildingLevel() + 1;
}

void BuildingBase::UpdateVisual() {
  // Without looks (kinds that keep their looks in their own rows) the current look stays.
  if (visualsByLevel.empty()) return;
  // The empty list has to be ruled out first: last would be -1 and std::clamp needs its low bound
  // not above its high one. With 3 looks, level 5 shows look 2.
  const int last = static_cast<int>(visualsByLevel.size()) - 1;
  const int index = std::clamp(BuildingLevel(), 0, last);
  ReplaceVisual(visualsByLevel[static_cast<size_t>(index)]);
}

void BuildingBase::ReplaceVisual(const engine::TemplateRef& look) {
  // The old look goes before the template is checked, so an empty template leaves the building
  // without a look.
  if (engine::GameObject* old = visual.Get()) scene().Destroy(*old);
  visual.Reset();
  const engine::Template* tmpl = look.Get();
  if (!tmpl) return;
  engine::GameObject* spawn = visualSpawnPoint.Get();
  engine::Transform& at = spawn ? spawn->transform() : transform();
  // The copy is a child of the building even when a spawn point is set; the spawn point only gives
  // its world position and rotation.
  engine::GameObject* made = scene().Instantiate(*tmpl, &transform());
  if (!made) return;
  made->transform().SetPositionAndRotation(at.Position(), at.Rotation());
  visual = made;
}

void BuildingBase::CheckLastLevel() {
  if (!IsLastLevel()) return;
  if (BuildingUI* ui = buildingUI.Get()) ui->SetMaxLevelLook(true);
}

// The panel is where the price is kept: Upgrade() charges the panel's buildPrice.
void BuildingBase::SetBuildPrice(int price) {
  if (BuildingUI* ui = buildingUI.Get()) ui->SetBuildPrice(price);
}

// ----------------------------------------------------------------------------- cloud

void BuildingBase::SpawnCloudPrice() {
  const engine::Template* tmpl = CloudPrice.Get();
  // One cloud per building; a second call does nothing while the first cloud exists.
  if (!tmpl || cloud) return;
  engine::GameObject* made = scene().Instantiate(*tmpl, MainCanvas());
  if (!made) return;
  cloud = made->GetComponent<game::CloudPrice>();
  if (auto* link = made->GetComponent<UILinkToWorldPosition>())
    link->SetWorldPoint(cloudPoint ? cloudPoint.Get() : &gameObject());
  if (auto* tap = made->GetComponentInChildren<BuildingTapButton>(true)) tap->buildingBase = this;
  game::CloudPrice* c = cloud.Get();
  if (!c) return;
  // The label text is copied once here, so a later SetBuildPrice does not reach the cloud.
  BuildingUI* ui = buildingUI.Get();
  if (engine::Text* price = c->text.Get())
    price->SetText(ui && ui->buildPriceText ? ui->buildPriceText->GetText() : "");
  if (engine::Text* name = c->textnameBulding.Get()) name->SetText(nameBuilding);
  // The barrel price belongs to the first build only and is hidden from level 1 on.
  if (engine::GameObject* group = c->barrel.Get()) group->SetActive(BuildingLevel() == 0);
}

void BuildingBase::HideCloudPrice() {
  if (game::CloudPrice* c = cloud.Get()) c->gameObject().SetActive(false);
}

// ----------------------------------------------------------------------------- upgrade

void BuildingBase::Upgrade() {
  GameData* data = GameData::Instance();
  if (data) data->TurnOnVibration(5);  // medium impact
  BuildingUI* ui = buildingUI.Get();
  const int price = ui ? ui->buildPrice : 0;
  Wallet* wallet = Wallet::Instance();
  // Checked before anything changes, so a shortage leaves level, look and wallet as they were.
  if (!wallet || wallet->GetCount(Currency::Barrel) < price) {
    if (data) data->ShowWarningText(barrel());
    return;
  }
  // Sent before the level-up with the old level, while SendBuildingItem below gets the new one: 0
  // here and 1 there for the first build.
  AnalyticsEvents::SendBuild(buildingType, BuildingLevel());
  wallet->Decrease(Currency::Barrel, price, "building", true);
  // Has to come before UpgradeCustom, whose overrides read BuildingLevel() and expect the new
  // level.
  UpgradeBase();
  UpgradeCustom();
  if (Farming* hold = farming.Get()) hold->CheckProperty();
  AnalyticsEvents::SendBuildingItem(buildingType, BuildingLevel());
  if (game::CloudPrice* c = cloud.Get())
    if (engine::GameObject* group = c->barrel.Get()) group->SetActive(BuildingLevel() == 0);
}

// The level is stored first, so the look, the panel and the event's listeners find the new one.
// The event goes out before UpgradeCustom has run.
void BuildingBase::UpgradeBase() {
  SetBuildingLevel(BuildingLevel() + 1);
  UpdateVisual();
  if (BuildingUI* ui = buildingUI.Get()) ui->Show();
  OnBuildingUpgrade.Raise(buildingType);
}

// ----------------------------------------------------------------------------- tap

IEnterBuildingPlaceholders* BuildingBase::Placeholder() const {
  return gameObject().GetComponentInChildren<IEnterBuildingPlaceholders>(true);
}

void BuildingBase::OpenBuildingPopup() {
  if (engine::GameObject* look = visual.Get()) {
    engine::Transform& t = look->transform();
    const engine::Vector3 normal = t.LocalScale();
    // Grows to 1.2 times the scale and back in 0.2 seconds each, so a look at scale 1 goes 1, 1.2,
    // 1. The zone below does not wait for the bounce.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(t, normal * 1.2f, 0.2f))
        .Append(engine::Tweens::Scale(t, normal, 0.2f));
  }
  if (IEnterBuildingPlaceholders* zone = Placeholder()) zone->ActivatePlaceHolderByTab();
}

}  // namespace game
