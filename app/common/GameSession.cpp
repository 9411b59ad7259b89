#include "app/common/GameSession.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/prefs/Preferences.h"
#include "game/RegisterComponents.h"
#include "game/core/GameData.h"
#include "game/publisher/LocalKit.h"
#include "game/publisher/LocalKitSettings.h"
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneApp.h"

namespace app {
namespace {

engine::RuntimeConfig MakeConfig(const AppOptions& options) {
  engine::RuntimeConfig config;
  config.assetsDir = options.assetsDir;
  if (!options.inMemory) config.dataDir = engine::ResolveDataFolder(options.dataDir);
  if (options.steppedClock) {
    const long long start = options.clockStartMilliseconds.value_or(
        engine::SystemClock().UtcNow().ToUnixMilliseconds());
    config.deviceClock =
        std::make_unique<engine::ManualClock>(engine::DateTime::FromUnixMilliseconds(start));
  } else
    config.deviceClock = std::make_unique<engine::SystemClock>();
  return config;
}

}  // namespace

GameSession::GameSession(const AppOptions& options)
    : options_(options), runtime_(std::make_unique<engine::Runtime>(MakeConfig(options))) {
  // Players and designers want warnings and errors; the debug trail is for tests and --verbose.
  // Set here, before an app can start the session on a thread of its own while it logs.
  engine::Log::SetMinimumLevel(options_.verbose ? engine::LogLevel::Debug
                                                : engine::LogLevel::Warning);
}

GameSession::~GameSession() = default;

bool GameSession::Start() {
  game::RegisterComponents();  // engine types as well as the game's
  engine::Preferences& prefs = runtime_->Prefs();
  for (const PrefOverride& pref : options_.prefs) {
    switch (pref.type) {
      case PrefOverride::Type::Int:
        prefs.SetInt(pref.key, pref.intValue);
        break;
      case PrefOverride::Type::Float:
        prefs.SetFloat(pref.key, pref.floatValue);
        break;
      case PrefOverride::Type::String:
        prefs.SetString(pref.key, pref.text);
        break;
    }
  }
  // --island stands for a saved island number: the game starts on it as on any saved progress.
  if (options_.island) prefs.SetInt(game::GameData::kIslandKey, *options_.island);
  // The publisher kit starts once, before the first scene, so the scenes find it starting.
  game::LocalKitSettings kitSettings;
  if (options_.remoteConfig) kitSettings.remoteConfigFile = *options_.remoteConfig;
  kitSettings.language = options_.language;
  kitSettings.analyticsToConsole = options_.analyticsToConsole;
  game::Vorlane::SetKit(std::make_unique<game::LocalKit>(std::move(kitSettings)));
  game::VorlaneApp::init();
  // The application always starts in scene 0; the game carries on from there.
  if (!runtime_->LoadSceneNow(0)) {
    engine::Log::Error(
        "The first scene could not be loaded; is the assets folder right? (--assets)");
    return false;
  }
  return true;
}

}  // namespace app
