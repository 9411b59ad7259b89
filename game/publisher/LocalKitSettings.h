#pragma once
// How the apps set up the local publisher kit (LocalKit): where the remote configuration comes
// from, how long starting takes, and how the simulated adverts behave.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace game {

/// Advert behaviour for one placement; unset values follow the defaults of LocalKitSettings.
struct LocalKitPlacement {
  std::optional<bool> available;
  std::optional<bool> watched;
};

struct LocalKitSettings {
  /// A remote configuration file anywhere on disk (the apps' --remote-config); empty reads the
  /// content folder's "config/remote_config.json".
  std::filesystem::path remoteConfigFile;
  /// Real seconds, counted in frames, between init and the kit reporting itself initialised.
  float initDelaySeconds = 0.0f;
  /// Whether adverts can be shown, for placements without an override.
  bool advertsAvailable = true;
  /// Whether a shown rewarded advert counts as watched to the end when it closes by itself.
  bool advertsWatched = true;
  /// Real seconds an advert stays up before it closes by itself (0: at the next frame).
  float advertSeconds = 0.0f;
  /// Per-placement overrides, keyed by placement.
  std::map<std::string, LocalKitPlacement, std::less<>> placements;
  /// Language code of the localisation files ("en" reads localization/en*.json).
  std::string language = "en";
  /// What BuildVersion reports.
  std::string buildVersion = "local";
  /// What isGdprApplicable reports.
  std::optional<bool> gdprApplicable = false;
  /// Whether analytics calls go to analytics.log in the player's data folder.
  bool writeAnalyticsLog = true;
  /// Analytics calls go to standard output instead of the log file (the browser's console).
  bool analyticsToConsole = false;
};

}  // namespace game
