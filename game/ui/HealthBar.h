#pragma once
// The floating health bar over the player ship or an enemy: a slider, a level badge, an optional
// name line, for enemies a loot line (coins, barrels, black marks), and pop-up numbers that stack
// above it (damage, critical hits, regeneration, dodges, buff and stat changes, loot taken).
//
// The owner copies the bar's template under the main canvas, sets Health and level, calls Init()
// and SetTeamColor(), and anchors it to a world point (Link). Team 0 is the player, 1 an enemy.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/core/BuffType.h"
#include "game/ship/ShipParamentersType.h"
#include "game/ui/BuffNamePair.h"
#include "game/ui/HealthBarColorByTeam.h"
#include "game/ui/ShipParametername.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class FillArea;
struct HealthBarConfig;
class IndexLevelBackground;
class UILinkToWorldPosition;

class HealthBar : public engine::Component {
 public:
  /// Display names of buffs and ship stats for the buff and stat texts.
  std::vector<BuffNamePair> buffNames;
  std::vector<ShipParametername> shipParametersNames;
  /// The level badge.
  engine::Ref<engine::Text> levelTxt;
  /// Colour sets; the first one is used (defaults when empty).
  std::vector<HealthBarColorByTeam> images;
  /// The bar.
  engine::Ref<engine::Slider> hpSlider;
  /// The bar's world anchor.
  engine::Ref<UILinkToWorldPosition> Link;
  /// Set by the owner before Init().
  int Health = 0;
  int level = 0;
  /// Template of one pop-up number (its first label shows the text).
  engine::TemplateRef changeHealthText;
  /// Where pop-up numbers are created (this object when not set).
  engine::Ref<engine::GameObject> ChangeHpIndicator;
  /// The optional name line, shown while its text is not empty.
  engine::Ref<engine::Text> nameEnemy;
  /// The loot line, shown for enemies.
  engine::Ref<engine::GameObject> LootRoot;
  /// The loot line's counts and icons; an icon is hidden while its count is 0 or less.
  engine::Ref<engine::Text> coinsText;
  engine::Ref<engine::Text> barrelsText;
  engine::Ref<engine::Text> blackMarkText;
  engine::Ref<engine::GameObject> coinsIcon;
  engine::Ref<engine::GameObject> barrelsIcon;
  engine::Ref<engine::GameObject> blackMarkIcon;
  /// The badge icon and the bar's fill, and the sprites of the two looks.
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Image> HealthBarImage;
  std::string OurHeathBar;
  std::string OurIcon;
  std::string EnemyHeathBar;
  std::string EnemyIcon;
  /// Name of the dodge-text table (assets/tables/<name>.json).
  std::string healthBarConfig = "health_bar_config";

  // --- set-up ---
  /// Slider maximum and value := Health, badge := level, the name line shown when not empty.
  void Init();
  /// Init() again (a revived or respawned owner).
  void RestartHp() { Init(); }
  /// 0: the player's look without the loot line; 1: an enemy's look with it.
  void SetTeamColor(int team);
  /// The badge shows `value` (and `level` takes it).
  void SetLevel(int value);
  /// The name line's text (rich text allowed); empty hides the line.
  void SetName(std::string_view text);
  /// The loot line's three counts.
  void SetLoot(int coins, int barrels, int blackMarks);
  /// Removes the loot line for good (the player's bar).
  void RemoveLootRow();
  /// Follows `point` (nullptr: none).
  void Anchor(engine::GameObject* point);

  // --- health ---
  /// Shows the damage number and lowers the slider by `damage`.
  void UpdateHp(float damage, bool withCrit, float critFactor);
  /// The slider's value.
  void SetHp(float value);
  /// The slider's maximum (the value is kept within it).
  void SetMaxHp(float value);
  /// The slider's value and maximum; 0 without a slider.
  float Hp() const;
  float MaxHp() const;

  // --- pop-up numbers ---
  /// The amount in the damage colour; a critical hit "{0}!" in the critical colour.
  void ShowDamageText(float damage, bool withCrit);
  /// The amount in the regeneration colour.
  void ShowRegenText(float amount);
  /// The dodge text in its colour.
  void ShowEvasionText();
  /// The buff's name and a blank (nothing when unnamed), the sign and the magnitude; negative
  /// values in the damage colour.
  void ShowBuffText(BuffType type, float value);
  /// The same for a ship stat.
  void ShowStatText(ShipParamentersType type, float value);
  /// "+" and the barrels taken.
  void ShowLootText(int amount);
  /// "+" and the gold taken.
  void ShowGoldText(int amount);
  /// The text and colour of the newest pop-up still alive; empty when none.
  std::string LastPopupText() const;
  /// The sound of a critical hit.
  static constexpr const char* kCriticalClip = "cannon_hit_critical";
  engine::Color LastPopupColor() const;

  /// The colour set in use.
  const HealthBarColorByTeam& Colors() const;
  /// A number as the pop-ups write it: whole values without a fraction, others shortest.
  static std::string FormatNumber(float value);
  /// "name " (when named), then "-" or "+", then the magnitude.
  static std::string SignedText(std::string_view name, float value);

  void Fields(engine::FieldVisitor& v) override;
  /// A reused bar has shown no pop-up and reads its settings again.
  void ResetForReuse();
  void Start() override;

 private:
  void Popup(std::string_view text, const engine::Color* color);
  const HealthBarConfig& Config();

  engine::Ref<engine::GameObject> lastPopup_;
  std::shared_ptr<const HealthBarConfig> config_;
  bool initialised_ = false;
  // Kept between team changes so recolouring a bar allocates nothing.
  std::vector<IndexLevelBackground*> badges_;
  std::vector<FillArea*> fills_;
};

}  // namespace game
