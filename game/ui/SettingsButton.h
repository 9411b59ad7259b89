#pragma once
// The settings tab of the bottom panel: opens the settings popup.

#include "game/ui/ButtonBase.h"

namespace game {

class SettingsButton : public ButtonBase {
 public:
  /// Opens the popup through the interface manager.
  void OnButtonClick() override;
};

}  // namespace game
