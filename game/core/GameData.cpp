/*
 * Holds the scene's shared references and runs the frame and exit work around them. Awake finds
 * the camera and makes the extra-buff holder, Start handles a new game and restores dropped loot,
 * and Update refreshes the frustum planes, the interstitial clock and the cheat menu. Pausing and
 * destruction share one exit path that saves the loot and flushes the preferences. The buff,
 * island and ship getters keep no values of their own: they read through holders and tables at
 * each call.
 */
#include "game/core/GameData.h"

#include "game/buildings/BuildingAcademy.h"
#include "game/islands/IslandsConfig.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/islands/SceneTransition.h"
#include "game/loot/DroppedLootManager.h"
#include "game/ship/ShipAdditionalStats.h"
#include "game/ship/ShipStatsHolder.h"

#include <array>

#include "engine/audio/HapticPattern.h"
#include "engine/audio/Haptics.h"
#include "engine/camera/Camera.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/TableLoader.h"
#include "game/publisher/Vorlane.h"

namespace game {

// The manager receives a reference to an object whose fields content has not filled yet, so its
// constructor must not rely on them.
GameData::GameData() : droppedLootManager(std::make_unique<DroppedLootManager>(*this)) {}
// Defined here, where DroppedLootManager is a complete type, since unique_ptr needs that to delete
// it.
GameData::~GameData() = default;

// The generator is a function static: it is seeded once, on the first call, and a later GameData
// in the same process continues the same sequence instead of restarting it.
engine::Random& GameData::CachedRandom() {
  static engine::Random random(RandomSeed);
  return random;
}

// The strings are the names content uses, so odd spellings such as joysticCanvas have to stay as
// they are.
void GameData::Fields(engine::FieldVisitor& v) {
  v.Field("character", character);
  v.Field("canvas", canvas);
  v.Field("interactiveCanvas", interactiveCanvas);
  v.Field("joysticCanvas", joysticCanvas);
  v.Field("lighthouse", lighthouse);
  v.Field("shipyard", shipyard);
  v.Field("academy", academy);
  v.Field("market", market);
  v.Field("brothel", brothel);
  v.Field("rateUs", rateUs);
  v.Field("lostLoot", lostLoot);
  v.Field("lootVisual", lootVisual);
  v.Field("chest", chest);
  v.Field("WarningText", WarningText);
  v.Field("missionCamera", missionCamera);
  v.Field("findMissionArrow", findMissionArrow);
  v.Field("rewardSkipTimePanel", rewardSkipTimePanel);
  v.Field("loadingWindow", loadingWindow);
  v.Field("uiAtlas", uiAtlas);
  v.Field("ShipsConfig", ShipsConfig);
  v.Field("orderIslandConfig", orderIslandConfig);
  v.Field("islandsConfig", islandsConfig);
  v.Field("experienceConfig", experienceConfig);
  v.Field("currencyConfig", currencyConfig);
  v.Field("bankChestConfig", bankChestConfig);
  v.Field("bankChestVisualConfig", bankChestVisualConfig);
  v.Field("isNeedCheatMenu", isNeedCheatMenu);
  v.Field("CheatMenu", CheatMenu);
}

// ----------------------------------------------------------------------------- lifecycle

engine::GameObject* GameData::BuildingObject(BuildingType type) const {
  // Fort and Tavern have no building and give nullptr like None; a known kind also gives nullptr
  // while its reference is not set.
  switch (type) {
    case BuildingType::Lighthouse:
      return lighthouse.Get();
    case BuildingType::Shipyard:
      return shipyard.Get();
    case BuildingType::Marketplace:
      return market.Get();
    case BuildingType::Brothel:
      return brothel.Get();
    case BuildingType::Academy:
      return academy.Get();
    default:
      return nullptr;
  }
}

void GameData::Awake() {
  // Deliberately no SetInstance(): GameData is always found by the scene search.
  runtime().Service<engine::TweenManager>();
  if (engine::GameObject* panel = rewardSkipTimePanel.Get()) panel->SetActive(false);
  // May find no camera yet; UpdateFrustumPlanes then searches again each frame until there is one.
  cam = engine::Camera::MainIn(scene());
  shipAdditionalBuff = std::make_unique<ShipAdditionalBuff>();
}

void GameData::Start() {
  // The flag is cleared right after the report, so a later Start does not report the same game
  // again.
  if (IsNewGame()) {
    Vorlane::trackLevelStarted(GetShipLevel());
    SetIsNewGame(false);
  }
  droppedLootManager->LoadDroppedLoot();
}

void GameData::Update() {
  UpdateFrustumPlanes();
  UpdateInterstitialClock(runtime().Clock().DeltaTime());
  UpdateCheatMenu();
}

void GameData::OnApplicationPause(bool paused) {
  // Only going into the pause saves; coming back does nothing here.
  if (paused) OnGameExit();
}

void GameData::OnDestroy() {
  OnGameExit();
}

// Can run many times in a session, at each pause and again at destruction, so every step has to
// bear repeating. The flush comes last so that whatever the two calls before it put into the
// preferences is written out as well.
void GameData::OnGameExit() {
  SetIsFirstGame(false);
  droppedLootManager->SaveDroppedLoot();
  runtime().Prefs().Flush();
}

void GameData::UpdateFrustumPlanes() {
  // A camera made after GameData (or a replaced one) is picked up on the next frame.
  if (!cam) cam = engine::Camera::MainIn(scene());
  engine::Camera* camera = cam.Get();
  // With no camera, the planes from the last frame that had one stay in place.
  if (!camera) return;
  const std::array<engine::Plane, 6> planes = camera->FrustumPlanes();
  frustumPlanes.assign(planes.begin(), planes.end());
}

void GameData::UpdateCheatMenu() {
  if (!isNeedCheatMenu) return;
  engine::GameObject* menu = CheatMenu.Get();
  // Exactly three touches open the menu, not two or four, and nothing here closes it again.
  if (menu && engine::Input::Current().TouchCount() == 3) menu->SetActive(true);
}

// ----------------------------------------------------------------------------- buffs

ShipBuffsStatsHolder& GameData::ShipBuffsStats() {
  if (!bufsStatsHolder) bufsStatsHolder = std::make_unique<ShipBuffsStatsHolder>();
  return *bufsStatsHolder;
}

ShipAdditionalBuff& GameData::AdditionalBuff() {
  if (!shipAdditionalBuff) shipAdditionalBuff = std::make_unique<ShipAdditionalBuff>();
  return *shipAdditionalBuff;
}

const BuffValueGetter& GameData::buffValueGetter() {
  // The getter keeps pointers to both holders, so they are fetched through the accessors, which
  // create them when needed.
  if (!buffValueGetter_)
    buffValueGetter_ = std::make_unique<BuffValueGetter>(ShipBuffsStats(), AdditionalBuff());
  return *buffValueGetter_;
}

// The buff table comes from the academy's component, so a scene without an academy gives 0, the
// same as a stored level that has no row.
float GameData::EnemySpawnChanceReduce() {
  const BuildingAcademy* building = academy ? academy->GetComponent<BuildingAcademy>() : nullptr;
  return building ? buffValueGetter().GetBuf(BuffType::SpawnReduce, building->Config()) : 0.0f;
}

float GameData::LootIncreaseFactor() {
  const BuildingAcademy* building = academy ? academy->GetComponent<BuildingAcademy>() : nullptr;
  // The loot factor is read from the Intimidation kind; BuffType::Luck plays no part here.
  return building ? buffValueGetter().GetBuf(BuffType::Intimidation, building->Config()) : 0.0f;
}

// ----------------------------------------------------------------------------- island values

// The island multipliers come from the current island's row of the islands table; tables are
// shared for the whole process, so this is a lookup, not a load.
const IslandsConfig& GameData::Islands() const {
  return *TableLoader::Load<IslandsConfig>(islandsConfig);
}

float GameData::CoinMultiplier() const {
  return Islands().GetChestAnLootCoinMultiplier();
}
float GameData::ExchangeMultiplier() const {
  return Islands().GetExchangeBarrelMultiplier();
}
float GameData::BrothelCapacityCoinMultiplier() const {
  return Islands().GetBrothelCapacityCoinMultiplier();
}
float GameData::BrothelIncomeCoinMultiplier() const {
  return Islands().GetBrothelIncomeCoinMultiplier();
}
float GameData::BrothelIncomePriceMuiltiplier() const {
  // The income upgrade price follows the row's capacity price field (0 reads as 1).
  return Islands().GetBrothelCapacityPriceMultiplier();
}

std::string GameData::TagNameCurrentIsland() const {
  return TableLoader::Load<OrderIslandConfig>(orderIslandConfig)->GetNameIslandIndex();
}

ShipStatsHolder GameData::ShipStats() {
  return ShipStatsHolder::ForCurrentRuntime();
}

int GameData::GetShipLevel() {
  return ShipStats().Level();
}

ShipAdditionalStats GameData::shipAdditionalStats() {
  return ShipAdditionalStats();
}

// The return type is qualified because inside this class the bare name CurrencyConfig means this
// method. The table is kept after the first call, so changing the currencyConfig field later has
// no effect.
const game::CurrencyConfig& GameData::CurrencyConfig() {
  if (!currencyConfig_) currencyConfig_ = TableLoader::Load<game::CurrencyConfig>(currencyConfig);
  return *currencyConfig_;
}

// ----------------------------------------------------------------------------- interface

void GameData::ShowWarningText(std::string_view txt) {
  if (WtObject) return;  // one warning at a time; nothing is queued
  engine::Canvas* parent = interactiveCanvas.Get();
  const engine::Template* tmpl = WarningText.Get();
  // When either reference is missing, the text goes to the log and WtObject stays empty, so the
  // next call tries again.
  if (!parent || !tmpl) {
    engine::Log::Warning("GameData: no warning text template or canvas for: " + std::string(txt));
    return;
  }
  engine::GameObject* warning = scene().Instantiate(*tmpl, &parent->transform());
  if (!warning) return;
  if (auto* label = warning->GetComponentInChildren<engine::Text>(true)) label->SetText(txt);
  // Held so that further calls return early while this warning exists.
  WtObject = warning;
}

void GameData::SwithActiveGUI(bool isActive) {
  if (engine::Canvas* main = canvas.Get()) {
    main->SetEnabled(isActive);
    // Canvases nested on the direct children of the first child are switched one by one. Deeper
    // canvases, and those under the main canvas's other children, are not touched here.
    if (engine::Transform* first = main->transform().GetChild(0)) {
      for (engine::Transform* child : first->Children())
        if (auto* nested = child->gameObject().GetComponent<engine::Canvas>())
          nested->SetEnabled(isActive);
    }
  }
  // The joystick object is deactivated as a whole, while the canvases above are only disabled and
  // their objects stay active.
  if (engine::GameObject* joystick = joysticCanvas.Get()) joystick->SetActive(isActive);
  // The scene transition's first child is its cover; a whole-screen popup hides it with the rest.
  if (SceneTransition* transition = SceneTransition::Instance())
    if (engine::Transform* cover = transition->transform().GetChild(0))
      cover->gameObject().SetActive(isActive);
}

// The type must be the number of an engine::HapticPattern value, as the cast does not check it;
// with haptics turned off the call does nothing.
void GameData::TurnOnVibration(int type) {
  if (!isHapticOn()) return;
  runtime().Service<engine::Haptics>().Play(static_cast<engine::HapticPattern>(type));
}

}  // namespace game
