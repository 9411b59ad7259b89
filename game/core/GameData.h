#pragma once
// Game core: the island scene's service object. Every other part of the game reaches persisted
// progress, the player's ship, the buildings, the canvases and the shared tables through it.
//
//  - Progress values are static accessors over the preferences store: each read and write goes
//    to the store at once, nothing is cached, so they also work where no GameData exists.
//  - Scene references are set in the scene file and read as none until set (or once destroyed).
//  - Per frame it recomputes the camera's view volume and runs the four-minute interstitial rule;
//    on pause and on destruction it saves (OnGameExit).
//  - GameData does not register itself on creation: GameData::Instance() finds it by a scene
//    search on first access.
//
// Sections: scene references | run-time state | progress keys | timestamps | buffs | island
// values | interface | adverts (GameDataAds.cpp) | lifecycle.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/math/Plane.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/core/BuffValueGetter.h"
#include "game/core/BuildingStatus.h"
#include "game/core/BuildingType.h"
#include "game/core/ShipAdditionalBuff.h"
#include "game/core/ShipBuffsStatsHolder.h"
#include "game/core/SingletonComponent.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

namespace game {

class CurrencyConfig;
class DroppedLootManager;
class IslandsConfig;
class ShipAdditionalStats;
class ShipStatsHolder;

class GameData : public SingletonComponent<GameData> {
 public:
  // ======================= scene references (set in the scene) =======================
  // Objects whose component types arrive with later subsystems are held as plain objects here;
  // each subsystem reads its component from the object (GetComponent<T>()).

  /// The player ship (CharacterMovement, Farming, CharacterShooting, CharacterHealth).
  engine::Ref<engine::GameObject> character;
  /// The main interface canvas.
  engine::Ref<engine::Canvas> canvas;
  /// The overlay canvas under which popups and floating texts are created.
  engine::Ref<engine::Canvas> interactiveCanvas;
  /// The joystick overlay.
  engine::Ref<engine::GameObject> joysticCanvas;
  /// The buildings (BuildingLighthouse, BuildingShipyard, BuildingAcademy, the marketplace and
  /// the brothel); none on an island without that building.
  engine::Ref<engine::GameObject> lighthouse;
  engine::Ref<engine::GameObject> shipyard;
  engine::Ref<engine::GameObject> academy;
  engine::Ref<engine::GameObject> market;
  engine::Ref<engine::GameObject> brothel;
  /// The link of a kind of building above, or nullptr (no such building here, or not a kind
  /// that exists).
  engine::GameObject* BuildingObject(BuildingType type) const;
  /// Templates: the rate-us popup, the lost-cargo pile, dropped loot with and without barrels,
  /// and the floating warning text (whose first Text label shows the warning).
  engine::TemplateRef rateUs;
  engine::TemplateRef lostLoot;
  engine::TemplateRef lootVisual;
  engine::TemplateRef chest;
  engine::TemplateRef WarningText;
  /// FindMissionCamera and FindMissionButton objects.
  engine::Ref<engine::GameObject> missionCamera;
  engine::Ref<engine::GameObject> findMissionArrow;
  /// The RewardSkipTimePanel object; hidden on creation.
  engine::Ref<engine::GameObject> rewardSkipTimePanel;
  engine::Ref<engine::GameObject> loadingWindow;
  /// Name of the sprite atlas for crew and mission-condition icons (assets/sprites/<name>.json).
  std::string uiAtlas = "ui";
  /// Table names under assets/tables/ (TableLoader::Load<T>(name) gives the shared table).
  std::string ShipsConfig = "ship_visual_config";
  std::string orderIslandConfig = "order_island_config";
  std::string islandsConfig = "islands_config";
  std::string experienceConfig = "ship_experience_config";
  std::string currencyConfig = "currency_config";
  std::string bankChestConfig = "bank_chest_config";
  std::string bankChestVisualConfig = "bank_chest_visual_config";
  /// Builds that allow the developer menu, and its object.
  bool isNeedCheatMenu = false;
  engine::Ref<engine::GameObject> CheatMenu;

  // ======================= run-time state =======================
  /// Game seconds since the last interstitial was requested through ShowInterADS.
  float timeWithoutInter = 0.0f;
  /// Rewarded adverts shown since the last substitution by an interstitial (see ShowRewardAds).
  int rewardedCount = 0;
  /// The main camera, taken on creation.
  engine::Ref<engine::Camera> cam;
  /// The main camera's six view-volume planes of this frame; empty until the first frame.
  std::vector<engine::Plane> frustumPlanes;
  /// The floating warning text on screen, or none.
  engine::Ref<engine::GameObject> WtObject;
  /// Raised by SkipTime with the timer id.
  engine::Event<int> OnTimeSkipped;
  /// The loot killed enemies dropped on this island (created with GameData; loaded on Start,
  /// saved by OnGameExit).
  std::unique_ptr<DroppedLootManager> droppedLootManager;

  /// Raised after every rewarded advert watched to the end, after the caller's reward ran.
  static inline engine::Event<> OnAdsWathed;
  /// Seed of CachedRandom.
  static constexpr uint32_t RandomSeed = 1881;
  /// The process-wide generator for hit and dodge rolls (Range(0, 100)), seeded with 1881.
  static engine::Random& CachedRandom();

  GameData();
  ~GameData() override;

  // ======================= progress keys (preferences store) =======================
  static bool IsNewGame();
  static void SetIsNewGame(bool value);
  static bool isFirstGame();
  static void SetIsFirstGame(bool value);
  static bool isBossMission();
  static void SetIsBossMission(bool value);
  static bool isNeedShowRateUs();
  static void SetIsNeedShowRateUs(bool value);
  static bool isMusicOn();
  static void SetIsMusicOn(bool value);
  static bool isHapticOn();
  static void SetIsHapticOn(bool value);
  static bool isSoundsOn();
  static void SetIsSoundsOn(bool value);
  static int BrothelIncomeLevel();
  static void SetBrothelIncomeLevel(int value);
  static int BrothelCapacityLevel();
  static void SetBrothelCapacityLevel(int value);
  static int BrothelCurrentCoins();
  static void SetBrothelCurrentCoins(int value);
  static int AllowCountWatchAdsFreeRum();
  static void SetAllowCountWatchAdsFreeRum(int value);
  static bool IsCrewMembersDefautAdded();
  static void SetIsCrewMembersDefautAdded(bool value);
  /// The player's progress: 0 for the first island played.
  static int IslandNumber();
  static void SetIslandNumber(int value);

  /// Index of the live mission of a location ("current_mission" + id).
  static int GetCurrentMission(int locationId);
  static void SetCurrentMission(int locationId, int missionIdx);
  /// Progress of the live mission's condition ("mission_condition" + id).
  static int GetMissionConditionProgress(int locationId);
  static void SetMissionConditionProgress(int locationId, int progress);
  /// The progress key itself, "mission_condition" + id.
  static std::string GetMissionConditionString(int locationId);

  /// A building's level (type name + "_building_level"); the same keys serve every island.
  static int GetBuildingLevel(BuildingType type);
  static void SetBuildingLevel(BuildingType type, int level);
  /// The level key, "Shipyard_building_level".
  static std::string BuildingTypeToSaveString(BuildingType type);
  /// A building's status, stored by name (type name + "_building_status"); None when never set.
  static BuildingStatus GetBuildingStatus(BuildingType type);
  static void SetBuildingStatus(BuildingType type, BuildingStatus status);

  // ======================= timestamps =======================
  /// Stores `time` under the decimal text of `id` (see DateTimeBinary for the format).
  static void SetTime(int id, engine::DateTime time);
  /// The moment stored under `id`, a local time in the device's current offset;
  /// 0001-01-01 00:00:00 when nothing (or something unreadable) is stored.
  static engine::DateTime GetTime(int id);
  /// Moves the time stored under `id` earlier by `span`, then raises OnTimeSkipped(id) once.
  void SkipTime(int id, engine::TimeSpan span);

  // ======================= buffs =======================
  /// Academy buff levels (created on first access).
  ShipBuffsStatsHolder& ShipBuffsStats();
  /// Extra buff values of interactive objects.
  ShipAdditionalBuff& AdditionalBuff();
  /// The academy buff values of the two holders (created on first access).
  const BuffValueGetter& buffValueGetter();
  /// The academy's spawn-reduce buff; 0 when the scene has no academy.
  float EnemySpawnChanceReduce();
  /// The academy's intimidation buff; 0 when the scene has no academy.
  float LootIncreaseFactor();

  // ======================= island and ship values =======================
  /// The current island's multipliers (islands table).
  float CoinMultiplier() const;
  float ExchangeMultiplier() const;
  float BrothelCapacityCoinMultiplier() const;
  float BrothelIncomeCoinMultiplier() const;
  /// 0 in the table reads as 1.
  float BrothelIncomePriceMuiltiplier() const;
  /// The analytics tag of the current island ("bone_island").
  std::string TagNameCurrentIsland() const;
  /// The ship level (one-based).
  static int GetShipLevel();
  /// The ship's stat levels and experience over the store, with this scene's experience table.
  static ShipStatsHolder ShipStats();
  /// The flat ship bonuses that interactive objects grant, over the store.
  static ShipAdditionalStats shipAdditionalStats();
  /// The islands table with the current island's multipliers.
  const IslandsConfig& Islands() const;
  /// The currency table named by `currencyConfig`, loaded once.
  const game::CurrencyConfig& CurrencyConfig();

  // ======================= interface =======================
  /// Shows `txt` in a floating warning under interactiveCanvas unless one is on screen
  /// (then the request is dropped).
  void ShowWarningText(std::string_view txt);
  /// Shows or hides the interface: the main canvas, the canvases directly under its first child,
  /// the joystick overlay and the scene transition's cover.
  void SwithActiveGUI(bool isActive);
  /// Plays a haptic pattern (LightImpact = 4, MediumImpact = 5) when haptics are on.
  void TurnOnVibration(int type);
  /// Clears isFirstGame, saves the dropped loot and flushes the store.
  void OnGameExit();

  // ======================= adverts (GameDataAds.cpp) =======================
  /// Requests an interstitial (result ignored) and restarts the four-minute clock.
  void ShowInterADS(std::string_view placement);
  /// Shows a rewarded advert when one is available: a full view runs `finishWach` then raises
  /// OnAdsWathed, an early close runs `skipAds`. Nothing runs when none is available. Every
  /// `frequencyInterAdsInstedRewarded`-th request may be served by an interstitial instead.
  void ShowRewardAds(std::string_view placement, std::function<void()> finishWach,
                     std::function<void()> skipAds);
  /// Seconds of game time without an interstitial after which one is requested.
  static constexpr float kSecondsWithoutInter = 240.0f;

  // ======================= lifecycle =======================
  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // --- stored keys ---
  static constexpr std::string_view kIsNewGameKey = "is_new_game";
  static constexpr std::string_view kIsFirstGameKey = "is_first_game";
  static constexpr std::string_view kIsBossMissionKey = "is_first_boss_mission";
  static constexpr std::string_view kIsNeedShowRateUsKey = "is_need_rate_us";
  static constexpr std::string_view kIsMusicOnKey = "is_music_on";
  static constexpr std::string_view kIsHapticOnKey = "is_haptic_on";
  static constexpr std::string_view kIsSoundsOnKey = "is_sounds_on";
  static constexpr std::string_view kBrothelIncomeLevelKey = "brothel_income_lvl";
  static constexpr std::string_view kBrothelCapacityLevelKey = "brothel_capacity_lvl";
  static constexpr std::string_view kBrothelCurrentCoinsKey = "brothel_current_gold";
  static constexpr std::string_view kAllowCountWatchAdsFreeRumKey = "allow_count_ads_free_rum";
  static constexpr std::string_view kIsCrewMembersDefaultAddedKey = "IsCrewMembersDefaultAdded";
  static constexpr std::string_view kIslandKey = "island";

 private:
  void UpdateFrustumPlanes();
  void UpdateInterstitialClock(float deltaTime);
  void UpdateCheatMenu();
  // Routes a rewarded request to an interstitial when the substitution rule allows it.
  bool TrySubstituteRewarded(std::string_view placement, const std::function<void()>& finishWach);

  std::unique_ptr<ShipBuffsStatsHolder> bufsStatsHolder;
  std::unique_ptr<ShipAdditionalBuff> shipAdditionalBuff;
  std::unique_ptr<BuffValueGetter> buffValueGetter_;
  std::shared_ptr<game::CurrencyConfig> currencyConfig_;
  bool exited_ = false;
};

}  // namespace game
