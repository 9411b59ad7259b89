#pragma once
// Island buildings: what every building shares. A building keeps its level and status in the
// store (the same keys on every island; level 0 is unbuilt), shows a look per level, owns a
// build/upgrade panel and a floating price cloud, and reacts through its zone when the ship sails
// in. The five kinds (shipyard, lighthouse, marketplace, brothel, academy) add prices, effects and
// windows through the virtual hooks.
//
// Life: Awake registers the building with GameData and makes its panel; Start runs
// StartBuilding (each kind first sets its prices). Upgrade() is the panel button's action.

#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/BuildingStatus.h"
#include "game/core/BuildingType.h"

namespace engine {
class GameObject;
}

namespace game {

class BuildingUI;
class CharacterHealth;
class CharacterMovement;
class CharacterShooting;
class CloudPrice;
class Farming;
class IEnterBuildingPlaceholders;

class BuildingBase : public engine::Component {
 public:
  /// Raised after every level-up (the first build included) with the building's type.
  static inline engine::Event<BuildingType> OnBuildingUpgrade;

  /// Which building this is; selects its stored keys.
  BuildingType buildingType = BuildingType::None;
  /// The status stored at the first start when none is stored yet.
  BuildingStatus startStatus = BuildingStatus::Idle;
  /// The current look (a copy of a level template, child of the building).
  engine::Ref<engine::GameObject> visual;
  /// Where the look stands (the building itself when not set).
  engine::Ref<engine::GameObject> visualSpawnPoint;
  /// One look per level, index 0 for the unbuilt building.
  std::vector<engine::TemplateRef> visualsByLevel;
  /// The build/upgrade panel; made from `buildingUITemplate` under the main canvas when not set.
  engine::Ref<BuildingUI> buildingUI;
  engine::TemplateRef buildingUITemplate;
  /// The localised display name (each kind sets it on creation).
  std::string nameBuilding;
  /// The floating price cloud's template, where it floats, and its copy.
  engine::TemplateRef CloudPrice;
  engine::Ref<engine::GameObject> cloudPoint;
  engine::Ref<game::CloudPrice> cloud;
  /// The ship's parts, fetched when the building starts.
  engine::Ref<CharacterHealth> characterHealth;
  engine::Ref<CharacterMovement> characterMovement;
  engine::Ref<CharacterShooting> characterShooting;
  engine::Ref<Farming> farming;

  /// The stored level (type name + "_building_level").
  int BuildingLevel() const;
  void SetBuildingLevel(int level);
  /// The stored status (type name + "_building_status").
  BuildingStatus Status() const;
  void SetStatus(BuildingStatus status);
  /// The localised "warning_text_not_enough_barrels".
  std::string barrel() const;

  // --- hooks, in the order the kinds override them ---
  /// True at the last level (base: the number of looks equals level + 1).
  virtual bool IsLastLevel() const;
  /// Runs once at start: the price cloud, the ship's parts, the look, the first status.
  virtual void StartBuilding();
  /// Shows the look of the current level (the last look past the list; none without looks).
  virtual void UpdateVisual();
  /// At the last level the button turns grey, says "max" and takes no presses.
  virtual void CheckLastLevel();
  /// The kind's own step after a level-up.
  virtual void UpgradeCustom() {}

  /// The panel button: pays the barrels and raises the level (a warning when short).
  void Upgrade();
  /// Stores level + 1, refreshes the look and panel, raises OnBuildingUpgrade.
  void UpgradeBase();
  /// Makes the price cloud under the main canvas, pinned to `cloudPoint`.
  void SpawnCloudPrice();
  void HideCloudPrice();
  /// A tap on the building: a short bounce and the zone's showing as if the ship entered.
  void OpenBuildingPopup();
  /// The building's zone among its children, or nullptr.
  IEnterBuildingPlaceholders* Placeholder() const;

  /// Replaces the look by a copy of `look` at the visual spawn point (nothing without one).
  void ReplaceVisual(const engine::TemplateRef& look);
  /// Sets the panel's price and its label.
  void SetBuildPrice(int price);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override { StartBuilding(); }
  void OnDestroy() override;

  /// Localisation keys of the panel button.
  static constexpr const char* kBuildText = "building_ui_button_build";
  static constexpr const char* kUpgradeText = "building_ui_button_upgrade";
  static constexpr const char* kMaxLevelText = "building_ui_button_max_level";
  static constexpr const char* kNotEnoughBarrels = "warning_text_not_enough_barrels";

 protected:
  /// The fields every building shares; kinds call it from their Fields().
  void BuildingBaseFields(engine::FieldVisitor& v);
  /// GameData's main canvas transform (or the first canvas of the scene), nullptr without one.
  engine::Transform* MainCanvas() const;

 private:
  void RegisterWithGameData();
  void FetchShip();
};

}  // namespace game
