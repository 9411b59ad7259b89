#pragma once
// The game's bootstrap for the publisher kit. The apps install a kit (LocalKit) and call
// VorlaneApp::init() once, right after the engine runtime exists and before the first scene
// loads; nothing else in the game calls it.

#include <string>

namespace game {

class VorlaneApp {
 public:
  VorlaneApp() = delete;

  /// The application key issued by the publisher.
  static constexpr const char* kAppKey = "sevenisles";

  /// Builds the kit configuration (application key, attribution key) and starts the kit through
  /// Vorlane::init.
  static void init();

  /// The attribution-service key to pass at init; a secret supplied by the app's environment,
  /// empty by default, never logged.
  static void SetAttributionKey(std::string key);
};

}  // namespace game
