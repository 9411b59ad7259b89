#pragma once
// Player ship: health. Computes the ship's maximum health from its health level and the crew,
// takes enemy damage after an evasion roll, regenerates slowly out of combat and quickly while
// moored at a home building, shows smoke and fire as health drops, and handles sinking: a ship
// that carries barrels is offered a revival for an advert (RewardRessurectPanel); otherwise, or
// when the offer is declined, it respawns at home, losing its barrels and leaving part of them
// floating where it sank.
//
// Alive -> sinking (timeAnimation seconds) -> revive offer open (the ship object inactive) ->
// alive in place (revived) or at home (declined, skipped, timed out); or straight home when the
// hold is empty. Health is not persisted: after a restart the ship begins at full health.
//
// Sections: values pushed in by other parts | scene settings | run-time state | operations.

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class ParticleEffect;
}  // namespace engine

namespace game {

class HealthBar;
class ProjectileEnemy;
struct ShipSpecialStats;

class CharacterHealth : public engine::Component {
 public:
  // ======================= values pushed in by other parts =======================
  /// Academy luck buff, a fraction of 1.
  float evasionChance = 0.0f;
  /// A scene setting, a fraction of 1.
  float addedEvasionChance = 0.0f;
  /// Crew manoeuvre bonus, a fraction of 1.
  float addedSpecialEvasionChance = 0.0f;
  /// Crew health bonus.
  int addedHealth = 0;
  /// Crew reinforcement bonus, percent of health.
  int addedReinforcement = 0;
  /// Crew repair bonus, added to each regeneration tick.
  int addedRepair = 0;
  /// The health table value at the ship's health level (the shipyard writes it).
  int maxHealth = 0;

  // ======================= scene settings =======================
  /// Where a sunk ship reappears (where it started when not set).
  engine::Ref<engine::GameObject> respawnPoint;
  /// Template of the floating bar (a HealthBar), copied under the main canvas on creation.
  engine::TemplateRef HpBar;
  /// Where the bar floats (the ship itself when not set).
  engine::Ref<engine::GameObject> HealthBarPoint;
  /// The revive panel (a RewardRessurectPanel).
  engine::Ref<engine::GameObject> RewardResurectUI;
  /// Damage smoke and fire.
  engine::Ref<engine::ParticleEffect> SmokeFx;
  engine::Ref<engine::ParticleEffect> BurnFx;
  /// Seconds of the sinking animation before the revive offer.
  float timeAnimation = 1.0f;
  /// The sinking explosion.
  engine::Ref<engine::GameObject> explosionEffect;
  /// Name of the tuning table (assets/tables/<name>.json).
  std::string shipSpecialStats = "ship_special_stats";

  // ======================= run-time state =======================
  /// Current health.
  float currentHp = 0.0f;
  /// Milliseconds since the last fighting contact.
  float nonFigthTime = 0.0f;
  /// Seconds since the last regeneration tick.
  float timeBetweenRegen = 0.0f;
  /// The ship is fighting (set by the gunnery and by enemies).
  bool isAttak = false;
  /// A hydra's poison is running on the ship.
  bool isPoison = false;
  /// Show smoke and fire.
  bool isNeedDrawFire = true;

  /// Raised when the ship sinks.
  static inline engine::Event<> CharacterDie;

  // ======================= operations =======================
  /// The maximum health: round((1 + addedReinforcement / 100) * (maxHealth + addedHealth)),
  /// halves to even.
  int GetCharacterHp() const;
  /// Damage from an enemy of that level and EnemyType, after the evasion roll. Hits while the
  /// ship is sinking are ignored.
  void TakeDamage(float damage, int level, int enemyType);
  /// An enemy projectile's hit: its damage, EnemyLevel and Type.
  void TakeDamage(const ProjectileEnemy& projectileEnemy);
  /// True when a roll `a` (0..99) dodges: a / 100 <= the three evasion chances together.
  bool IsEvaded(int a) const;
  /// The bar's maximum := GetCharacterHp(); with isMakeFull also currentHp := that maximum.
  void UpdateHpSlider(bool isMakeFull);
  /// Smoke below 60 % health, fire below 20 % (while isNeedDrawFire); otherwise both off.
  void DrawFireOnBoard();
  void SwithOffFireOnBoard();
  /// One frame of regeneration out of combat (Update calls it).
  void Regeneration();
  /// One physics step of fast regeneration; called by the home buildings' mooring zones.
  void FastRegen();
  /// The final sinking: lost loot, respawn at home, an interstitial.
  void Die();
  /// The revival: full health where the ship sank, cargo kept.
  void Resurrect();
  /// Moves the ship home at full health.
  void Respawn();
  /// Takes every barrel; leaves a pile of half the lost share where the ship sank.
  void LostLoot();
  /// After the sinking animation: the revive offer, or Die() with an empty hold.
  void RewardWindow();
  /// The copied bar (Farming.hpBar), or nullptr.
  HealthBar* hpBar() const;
  /// Between the fatal hit and the respawn or revival.
  bool IsSinking() const { return sinking_; }
  /// The tuning record (loaded on creation).
  const ShipSpecialStats* SpecialStats() const { return specialStats_.get(); }

  /// The interstitial after a sinking without revival.
  static constexpr std::string_view kDeathInterstitial = "ad_interstitial_death_without_rewarded";
  /// Smoke and fire thresholds, as fractions of the maximum health.
  static constexpr float kSmokeBelow = 0.6f;
  static constexpr float kFireBelow = 0.2f;
  /// Seconds between regeneration ticks out of combat and at home.
  static constexpr float kRegenTick = 1.0f;
  static constexpr float kFastRegenTick = 0.3f;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine Sinking();
  void ShowBar(bool shown);
  void ShowExplosion(bool shown);
  int ShipLevel() const;

  engine::Ref<HealthBar> bar_;
  std::shared_ptr<const ShipSpecialStats> specialStats_;
  engine::Vector3 startPosition_;
  bool sinking_ = false;
};

}  // namespace game
