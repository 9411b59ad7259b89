/*
 * Computes the hold size from the shipyard value and crew bonuses, publishes it to the top panel
 * as the barrel maximum, and passes touched objects to their own pick-up logic. The bonus fields
 * are plain inputs: after changing one, call UpdateHoldSize so that holdSize and the panel follow.
 */
#include "game/ship/Farming.h"

#include <string_view>

#include "engine/content/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/Currency.h"
#include "game/loot/ITakingItem.h"
#include "game/publisher/Vorlane.h"
#include "game/ui/TopPanel.h"

namespace game {

void Farming::Fields(engine::FieldVisitor& v) {
  v.Field("holdSize", holdSize);
  v.Field("cargoMultiplier", cargoMultiplier);
  v.Field("ergonomics", ergonomics);
  v.Field("sizeFromShipyard", sizeFromShipyard);
  v.Field("bonusSearchBarrelMultiplier", bonusSearchBarrelMultiplier);
  v.Field("notEnough", notEnough);
}

void Farming::Awake() {
  CheckProperty();
  UpdateHoldSize();
}

int Farming::HoldSize() const {
  // The two bonuses add up rather than compound: 20 and 5 percent on a size of 40 give 1.25 * 40 =
  // 50.
  const float factor = 1.0f + static_cast<float>(cargoMultiplier + ergonomics) * 0.01f;
  return engine::Mathf::RoundToInt(factor * static_cast<float>(sizeFromShipyard));
}

void Farming::SetHoldSize(int value) {
  holdSize = value;
  TopPanel::OnCurrencyMaxCountChanged.Raise(Currency::Barrel, value);
}

void Farming::UpdateHoldSize() {
  SetHoldSize(HoldSize());
  TopPanel::OnCurrencyMaxCountChanged.Raise(Currency::Barrel, holdSize);
}

void Farming::CheckProperty() {
  if (TopPanel::Exists()) TopPanel::Instance()->FinalizeAll();
}

namespace {
constexpr std::string_view kCargoIsFull = "warning_text_not_cargo_is_full";
}  // namespace

std::string Farming::cargoIsFull() const {
  return Vorlane::getLocalizedString(kCargoIsFull);
}

void Farming::cargoIsFull(std::string& out) const {
  Vorlane::getLocalizedStringInto(kCargoIsFull, out);
}

void Farming::TakeItem(engine::Collider& other) {
  // Only a pick-up on the touched object itself counts, not one on its parents; anything else is
  // ignored.
  if (ITakingItem* item = other.gameObject().GetComponent<ITakingItem>()) item->TakingItem(other);
}

}  // namespace game
