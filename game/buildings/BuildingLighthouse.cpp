/*
 * Reads one settings row per level and turns it into the ship's sailing limit, the fog's clear
 * radius, the building's look and its price. StartBuilding applies the row at once through
 * CheckProperty, while UpgradeCustom applies the same values but hands the fog to
 * DemonstrateRange. That sequence switches the overview camera on, moves the fog from the old
 * range to the new one, switches the camera off and starts the delayed interstitial. Both paths
 * read BuildingLevel(), so the level has to be current before either runs.
 */
#include "game/buildings/BuildingLighthouse.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SeaSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/BuildingPlaceholders.h"
#include "game/buildings/BuildingUI.h"
#include "game/core/GameData.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/Farming.h"

namespace game {

void BuildingLighthouse::Fields(engine::FieldVisitor& v) {
  BuildingBaseFields(v);
  v.Field("lightHouseSettings", lightHouseSettings);
  v.Field("fogOfWar", fogOfWar);
  v.Field("mainIslandCamera", mainIslandCamera);
  v.Field("TutorilalShooting", TutorilalShooting);
  v.Field("fogDispelTime", fogDispelTime);
  v.Field("fogDispelCurve", fogDispelCurve);
  v.Field("overlayCameraFogTime", overlayCameraFogTime);
  v.Field("overviewBlendTime", overviewBlendTime);
}

// Clamps the level instead of rejecting it: with three rows, level 3 gives row 2 and level -1
// gives row 0. Null comes back only for an empty list.
const LightHouseSetting* BuildingLighthouse::Row(int level) const {
  if (lightHouseSettings.empty()) return nullptr;
  const int last = static_cast<int>(lightHouseSettings.size()) - 1;
  return &lightHouseSettings[static_cast<size_t>(std::clamp(level, 0, last))];
}

int BuildingLighthouse::Range() const {
  const LightHouseSetting* row = Row(BuildingLevel());
  return row ? row->range : 0;
}

// At level 0 this asks for row -1, which Row() clamps to 0, so both ranges are equal and the fog
// has no distance to travel.
int BuildingLighthouse::PreviousRange() const {
  const LightHouseSetting* row = Row(BuildingLevel() - 1);
  return row ? row->range : 0;
}

bool BuildingLighthouse::IsLastLevel() const {
  return static_cast<int>(lightHouseSettings.size()) == BuildingLevel() + 1;
}

// ----------------------------------------------------------------------------- lifecycle

void BuildingLighthouse::Awake() {
  BuildingBase::Awake();
  nameBuilding = Vorlane::getLocalizedString("building_name_lighthouse");
  if (engine::VirtualCamera* overview = mainIslandCamera.Get())
    overview->gameObject().SetActive(false);
}

void BuildingLighthouse::OnEnable() {
  // Entering the zone shows the panel afresh; the max look must survive that.
  enterZone_ =
      engine::Subscription(LighthousePlaceholder::OnEnterLightHouse, [this] { CheckLastLevel(); });
}

// The event is static and its callback captures this, so the subscription ends with the enabled
// state.
void BuildingLighthouse::OnDisable() {
  enterZone_.Reset();
}

void BuildingLighthouse::StartBuilding() {
  CheckProperty();
  BuildingBase::StartBuilding();
}

// ----------------------------------------------------------------------------- level

void BuildingLighthouse::ApplyRangeToShip() {
  // The ship's movement is looked up once and kept. While no ship is found the limit is skipped
  // and the next call looks again; RangeForClip is updated either way.
  if (!characterMovement) {
    if (GameData* data = GameData::Instance())
      if (engine::GameObject* ship = data->character.Get())
        characterMovement = ship->GetComponent<CharacterMovement>();
  }
  if (CharacterMovement* movement = characterMovement.Get())
    movement->maxDistaceFromIsland = static_cast<float>(Range());
  RangeForClip = Range();
}

void BuildingLighthouse::CheckProperty() {
  ApplyRangeToShip();
  SetMaterialProperties();
  if (const LightHouseSetting* row = Row(BuildingLevel())) {
    ReplaceVisual(row->Visual);
    SetBuildPrice(row->upgradePrice);
  }
  HideTutorialShooting();
  CheckLastLevel();
}

void BuildingLighthouse::SetFogRange(float range) {
  if (engine::Renderer* fog = fogOfWar.Get())
    fog->SetFloat(engine::SeaSurface::kRangeProperty, range);
}

void BuildingLighthouse::SetMaterialProperties() {
  SetFogRange(static_cast<float>(Range()));
}

void BuildingLighthouse::HideTutorialShooting() {
  engine::GameObject* hint = TutorilalShooting.Get();
  if (hint && hint->ActiveSelf() && BuildingLevel() >= 1) hint->SetActive(false);
}

void BuildingLighthouse::CheckLastLevel() {
  if (!IsLastLevel()) return;
  if (BuildingUI* ui = buildingUI.Get()) ui->SetMaxLevelLook(true);
}

// Expects the level to be raised already: the demonstration takes level - 1 as the fog's start and
// the level itself as its end.
void BuildingLighthouse::UpgradeCustom() {
  DemonstrateRange();
  if (const LightHouseSetting* row = Row(BuildingLevel())) {
    SetBuildPrice(row->upgradePrice);
    ReplaceVisual(row->Visual);
  }
  ApplyRangeToShip();
  LighhouseUp.Raise();
  CheckLastLevel();
  if (BuildingLevel() == 1) HideTutorialShooting();
  // The fog itself follows the demonstration; without an overview camera it jumps at once.
  if (!mainIslandCamera) SetMaterialProperties();
  if (Farming* hold = farming.Get()) hold->CheckProperty();
  // Once built the button reads "Upgrade" (the panel keeps the lighthouse's label otherwise).
  if (BuildingUI* ui = buildingUI.Get())
    if (!IsLastLevel()) {
      ui->ShowUpgradeButton(true);
      ui->SetUpgradeLabel();
    }
}

// ----------------------------------------------------------------------------- demonstration

void BuildingLighthouse::DemonstrateRange() {
  engine::VirtualCamera* overview = mainIslandCamera.Get();
  if (!overview) return;
  engine::CameraBrain& brain = engine::CameraBrain::Current();
  const engine::VirtualCamera* active = brain.ActiveVirtualCamera();
  const std::string from = active ? active->Name() : std::string();
  const std::string to = overview->Name();
  // Both directions get their blend time before the camera is activated, so the swing out already
  // uses it.
  brain.SetBlend(from, to, overviewBlendTime);
  brain.SetBlend(to, "", overviewBlendTime);
  if (const LightHouseSetting* row = Row(BuildingLevel()))
    overview->SetFieldOfView(row->fieldOfView);
  overview->gameObject().SetActive(true);
  demonstrating_ = true;

  const float blend = brain.BlendDuration(from, to);
  const float previous = static_cast<float>(PreviousRange());
  const float next = static_cast<float>(Range());
  // Holds the fog at the old radius until the tween below starts to move it.
  SetFogRange(previous);
  // With the default times and a 1 s blend, the fog waits 0.7 s, moves for 1.5 s, and the camera
  // is released at 2.2 s. The max keeps the wait at zero when the blend is shorter than
  // overlayCameraFogTime.
  engine::Tweens::Sequence()
      .AppendInterval(std::max(0.0f, blend - overlayCameraFogTime))
      .Append(engine::Tweens::Value(0.0f, 1.0f, fogDispelTime,
                                    [this, previous, next](float v) {
                                      // Without a curve the fog moves linearly: from 100 to 150, a
                                      // share of 0.5 gives 125.
                                      const float share =
                                          fogDispelCurve.Empty() ? v : fogDispelCurve.Evaluate(v);
                                      SetFogRange(previous + (next - previous) * share);
                                    }))
      .AppendCallback([this] {
        if (engine::VirtualCamera* cam = mainIslandCamera.Get()) cam->gameObject().SetActive(false);
        demonstrating_ = false;
        if (IsActiveAndEnabled()) StartRoutine(InterstitialLater());
      })
      .SetTarget(this);
}

// GameData is looked up after the wait, since it may have changed or gone in the meantime.
engine::Routine BuildingLighthouse::InterstitialLater() {
  co_await engine::WaitForSecondsRealtime{kInterstitialDelay};
  if (GameData* data = GameData::Instance()) data->ShowInterADS(kInterstitial);
}

}  // namespace game
