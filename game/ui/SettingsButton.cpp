/*
 * A click asks the UIManager, if one is found, to show the settings popup.
 */
#include "game/ui/SettingsButton.h"

#include "game/ui/UIManager.h"

namespace game {

void SettingsButton::OnButtonClick() {
  if (UIManager* manager = UIManager::Find()) manager->SetActiveSettingPopup(true);
}

}  // namespace game
