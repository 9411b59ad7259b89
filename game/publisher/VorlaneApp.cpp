/*
 * Passes the stored attribution key to the kit at start-up; SetAttributionKey must therefore run
 * before init, or the kit receives an empty key.
 */
#include "game/publisher/VorlaneApp.h"

#include "game/publisher/Vorlane.h"

namespace game {
namespace {

std::string& AttributionKey() {
  static std::string key;
  return key;
}

}  // namespace

void VorlaneApp::init() {
  VorlaneConfig config;
  config.appKey = kAppKey;
  config.tenjinApiKey = AttributionKey();
  Vorlane::init(config);
}

void VorlaneApp::SetAttributionKey(std::string key) {
  AttributionKey() = std::move(key);
}

}  // namespace game
