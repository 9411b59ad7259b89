#pragma once
// The publisher kit the apps run with: remote configuration from a local file, texts from the
// content folder, simulated adverts, analytics as JSON lines in the player's data folder.
// Its timed work (start-up delay, advert countdowns, closing callbacks) runs from the frame loop
// through Tick, which the facade's frame hook calls once a frame.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/publisher/LocalKitSettings.h"
#include "game/publisher/LocalizationTable.h"
#include "game/publisher/VorlaneKit.h"

namespace game {

/// The advert being shown, for an app that draws it (a full-screen card with a countdown).
struct LocalKitAdvert {
  std::string placement;
  VorlaneAdKind kind = VorlaneAdKind::Rewarded;
  /// Real seconds until it closes by itself.
  float remainingSeconds = 0.0f;
};

class LocalKit final : public VorlaneKit {
 public:
  explicit LocalKit(LocalKitSettings settings = {});

  /// The settings in force; changes apply to later calls (adverts already shown keep theirs).
  LocalKitSettings& Settings() { return settings_; }

  /// The advert being shown, or none.
  const std::optional<LocalKitAdvert>& CurrentAdvert() const { return showing_; }
  /// Closes the advert being shown now; `watched` is what a rewarded callback receives. The
  /// callback runs here. False when no advert is showing.
  bool Finish(bool watched);

  /// Called as each advert goes up, and as it closes with whether it counted as watched (a
  /// session recorder's hooks); one observer each, empty to remove it.
  void SetAdvertObservers(std::function<void(const LocalKitAdvert&)> shown,
                          std::function<void(const LocalKitAdvert&, bool watched)> closed) {
    advertShown_ = std::move(shown);
    advertClosed_ = std::move(closed);
  }
  /// Reads a remote configuration text into `config`; on a text that is not a JSON object (or
  /// nested too deeply to be outside data) logs an error, leaves `config` alone and returns false.
  /// Bad fields keep their built-in values (logged).
  static bool ReadRemoteConfig(std::string_view text, const std::string& label,
                               VorlaneGameConfig& config);

  /// True once init was called.
  bool WasStarted() const { return started_; }
  /// Whether init received an attribution key (the key itself is never kept in view or logged).
  bool HasAttributionKey() const { return hasAttributionKey_; }
  /// How often the rating prompt was asked for.
  int RatePromptCount() const { return ratePrompts_; }
  /// True after revokeGdprConsent.
  bool IsConsentRevoked() const { return consentRevoked_; }

  void init(const VorlaneConfig& config) override;
  bool isInitialized() override { return initialized_; }
  std::string BuildVersion() override { return settings_.buildVersion; }
  const VorlaneGameConfig& gameConfig() override { return config_; }
  std::string getLocalizedString(std::string_view key, const VorlaneTextValues& values) override;
  void getLocalizedStringInto(std::string_view key, const VorlaneTextValues& values,
                              std::string& out) override;
  bool isRewardedAvailable(std::string_view place) override;
  bool isInterstitialAvailable(std::string_view place) override;
  void showRewarded(std::string_view place, std::function<void(bool)> onClose) override;
  bool showInterstitial(std::string_view place, std::function<void()> onClose) override;
  void Track(std::string_view op, std::span<const VorlaneArg> args) override;
  bool showCustomRateAppPopup() override;
  std::optional<bool> isGdprApplicable() override { return settings_.gdprApplicable; }
  void revokeGdprConsent() override;
  void Tick(float realDeltaSeconds) override;

 private:
  void LoadRemoteConfig();
  void EnsureTexts();
  void FinishStarting();
  bool Available(std::string_view place) const;
  bool Watched(std::string_view place) const;
  /// Puts up the advert for `place`.
  void Show(std::string_view place, VorlaneAdKind kind);
  // One analytics-log line per advert request with its outcome ("unavailable", "watched",
  // "skipped", or "closed" for an interstitial), so advert flows can be checked from outside.
  void LogAdvert(VorlaneAdKind kind, std::string_view place, std::string_view result);

  LocalKitSettings settings_;
  VorlaneGameConfig config_;
  LocalizationTable texts_;
  bool textsLoaded_ = false;
  std::function<void()> remoteConfigUpdated_;
  bool started_ = false;
  bool initialized_ = false;
  bool hasAttributionKey_ = false;
  float startElapsed_ = 0.0f;

  std::optional<LocalKitAdvert> showing_;
  // The last advert's placement text, kept so showing the next one allocates nothing.
  std::string placementBuffer_;
  std::function<void(const LocalKitAdvert&)> advertShown_;
  std::function<void(const LocalKitAdvert&, bool)> advertClosed_;
  std::function<void(bool)> rewardedClose_;
  std::function<void()> interstitialClose_;
  bool autoWatched_ = true;
  // Refusals answered from the next frame, so callers always see a later callback.
  std::deque<std::function<void()>> deferred_;

  int ratePrompts_ = 0;
  bool consentRevoked_ = false;
};

}  // namespace game
