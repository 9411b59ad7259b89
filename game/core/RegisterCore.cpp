/*
 * Enters four component classes in the global registry under string literals; renaming a class
 * leaves its registered name as it was, so content that uses the name still matches.
 */
#include "game/core/RegisterCore.h"

#include "engine/content/ComponentRegistry.h"
#include "game/core/GameData.h"
#include "game/core/NotificationPause.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/Wallet.h"

namespace game {

void RegisterCoreComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  registry.Register<GameData>("GameData");
  registry.Register<Wallet>("Wallet");
  registry.Register<RemoteSettingsManager>("RemoteSettingsManager");
  registry.Register<NotificationPause>("NotificationPause");
}

}  // namespace game
