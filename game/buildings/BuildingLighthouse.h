#pragma once
// The lighthouse: each level widens the sailing range and clears the fog. It is the one building
// raised level by level through its own panel; every level swings the camera to an overview of
// the island while the fog recedes from the old range to the new one, then asks for an
// interstitial.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/buildings/BuildingBase.h"
#include "game/buildings/LightHouseSetting.h"

namespace engine {
class Renderer;
class VirtualCamera;
}  // namespace engine

namespace game {

class BuildingLighthouse : public BuildingBase {
 public:
  /// Raised after each level-up.
  static inline engine::Event<> LighhouseUp;

  std::vector<LightHouseSetting> lightHouseSettings;
  /// The fog surface; its material float "_Range" is the clear radius.
  engine::Ref<engine::Renderer> fogOfWar;
  /// The overview camera of the demonstration (inactive otherwise).
  engine::Ref<engine::VirtualCamera> mainIslandCamera;
  /// The shooting hint, hidden once the lighthouse is built.
  engine::Ref<engine::GameObject> TutorilalShooting;
  /// Seconds of the fog animation.
  float fogDispelTime = 1.5f;
  /// Maps the animation's progress 0..1 to the fraction of the way from the old range to the new.
  engine::AnimationCurve fogDispelCurve;
  /// Seconds before the end of the camera blend at which the fog starts moving.
  float overlayCameraFogTime = 0.3f;
  /// Seconds of the blend to the overview camera.
  float overviewBlendTime = 1.0f;
  /// The current range, read by world labels.
  int RangeForClip = 0;

  /// The range of the current level, and of the one below (the current one at level 0).
  int Range() const;
  int PreviousRange() const;
  bool IsLastLevel() const override;

  /// Range, fog, look, price, hint and max state of the current level.
  void CheckProperty();
  /// The fog's clear radius = Range().
  void SetMaterialProperties();
  /// The camera swing and fog animation of a level-up.
  void DemonstrateRange();
  void HideTutorialShooting();
  /// True while the demonstration runs (camera on the overview).
  bool IsDemonstrating() const { return demonstrating_; }

  void StartBuilding() override;
  void CheckLastLevel() override;
  void UpgradeCustom() override;
  /// The lighthouse's looks come from its level rows.
  void UpdateVisual() override {}

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static constexpr const char* kInterstitial = "ad_interstitial_lighthouse_upgraded";
  /// Real seconds between the end of the fog animation and the interstitial.
  static constexpr float kInterstitialDelay = 1.3f;

 private:
  const LightHouseSetting* Row(int level) const;
  void ApplyRangeToShip();
  void SetFogRange(float range);
  engine::Routine InterstitialLater();

  engine::Subscription enterZone_;
  bool demonstrating_ = false;
};

}  // namespace game
