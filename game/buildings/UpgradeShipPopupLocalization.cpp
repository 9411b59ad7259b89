/*
 * Maps a ship stat to a localisation key and, on creation, writes the looked-up name into the
 * linked label.
 */
#include "game/buildings/UpgradeShipPopupLocalization.h"

#include "engine/ui/Text.h"
#include "game/publisher/Vorlane.h"

namespace game {

void UpgradeShipPopupLocalization::Fields(engine::FieldVisitor& v) {
  // The strings are the content's field names, so their spelling has to stay even if a member is
  // renamed.
  v.Field("parameterName", parameterName);
  v.Field("paramentersType", paramentersType);
}

const char* UpgradeShipPopupLocalization::Key(ShipParamentersType type) {
  switch (type) {
    case ShipParamentersType::Speed:
      return "ship_upgrade_popup_parameter_speed";
    case ShipParamentersType::Health:
      return "ship_upgrade_popup_parameter_health";
    case ShipParamentersType::Guns:
      return "ship_upgrade_popup_parameter_guns";
    case ShipParamentersType::Damage:
      return "ship_upgrade_popup_parameter_damage";
    case ShipParamentersType::Hold:
      return "ship_upgrade_popup_parameter_hold";
    // None, the field's default, ends here, so a label whose kind was not set keeps its text.
    default:
      return nullptr;
  }
}

void UpgradeShipPopupLocalization::Awake() {
  const char* key = Key(paramentersType);
  if (engine::Text* label = parameterName.Get(); label && key)
    label->SetText(Vorlane::getLocalizedString(key));
}

}  // namespace game
