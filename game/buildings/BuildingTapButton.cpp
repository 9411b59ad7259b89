/*
 * Links the Button on its own object to a building: Awake adds a listener that opens the
 * building's popup, and OnDestroy removes it by its token, because the listener captures this.
 */
#include "game/buildings/BuildingTapButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/buildings/BuildingBase.h"

namespace game {

void BuildingTapButton::Fields(engine::FieldVisitor& v) {
  v.Field("buildingBase", buildingBase);
}

void BuildingTapButton::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    token_ = button->AddListener([this] {
      if (BuildingBase* building = buildingBase.Get()) building->OpenBuildingPopup();
    });
}

void BuildingTapButton::OnDestroy() {
  if (auto* button = GetComponent<engine::Button>()) button->RemoveListener(token_);
}

}  // namespace game
