#pragma once
// What the game hands to the publisher kit when it starts it (Vorlane::init).

#include <functional>
#include <string>

#include "game/publisher/VorlaneLanguage.h"

namespace game {

/// The kit's start-up configuration; VorlaneApp::init fills it.
struct VorlaneConfig {
  /// The application key issued by the publisher (short, lower case).
  std::string appKey;
  /// Advert unit ids; empty lets the kit choose.
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  /// The attribution-service key. A secret: never a literal in code and never logged.
  std::string tenjinApiKey;
  bool attributionConfigUpdate = false;
  /// Called by the kit (from the frame loop) once the remote configuration has arrived.
  std::function<void()> remoteConfigUpdated;
  VorlaneLanguage overrideSystemLanguage = VorlaneLanguage::English;
  int overrideAnalyticSegment = -1;
  bool disableAutoBanner = false;
  bool customNotificationRequest = false;
};

}  // namespace game
