#pragma once
// Makes the game core's components known to the content loader.

namespace game {

/// Registers "GameData", "Wallet", "RemoteSettingsManager" and "NotificationPause".
void RegisterCoreComponents();

}  // namespace game
