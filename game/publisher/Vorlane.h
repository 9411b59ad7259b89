#pragma once
// The publisher services facade: adverts, analytics, remote configuration, localisation, consent
// and the rating prompt, all through static calls on the main thread. The facade forwards to the
// installed kit (SetKit). With none installed it answers like an empty kit: not initialised,
// default configuration, texts are their keys, no adverts (callbacks get false), analytics
// dropped.
//
// Adverts: a kit may close an advert later, from the frame loop; callers must not assume the
// callback has run when showRewarded returns.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/publisher/VorlaneConfig.h"
#include "game/publisher/VorlaneGameConfig.h"
#include "game/publisher/VorlaneKit.h"

namespace game {

class Vorlane {
 public:
  Vorlane() = delete;

  // --- the kit ---
  /// Installs the kit behind the facade (replacing and destroying the previous one); nullptr
  /// puts the empty kit back.
  static void SetKit(std::unique_ptr<VorlaneKit> kit);
  /// The installed kit (the empty one when none was installed).
  static VorlaneKit& Kit();
  /// The installed kit as T, or nullptr when it is another kind.
  template <class T>
  static T* KitAs() {
    return dynamic_cast<T*>(&Kit());
  }

  // --- start-up and configuration ---
  /// Starts the kit; called once by VorlaneApp::init.
  static void init(const VorlaneConfig& withConfig);
  /// True once the kit has started, remote configuration included.
  static bool isInitialized();
  /// The kit's build text.
  static std::string BuildVersion();
  /// The current game configuration; read a field when needed, do not keep a copy.
  static const VorlaneGameConfig& gameConfig();
  /// The text of `key` in the current language with the given values in its placeholders
  /// {0}..{4}; a missing key gives the key itself.
  static std::string getLocalizedString(std::string_view key,
                                        const std::optional<std::string>& val1 = std::nullopt,
                                        const std::optional<std::string>& val2 = std::nullopt,
                                        const std::optional<std::string>& val3 = std::nullopt,
                                        const std::optional<std::string>& val4 = std::nullopt,
                                        const std::optional<std::string>& val5 = std::nullopt);
  /// The text of `key` (no values) written into `out`, keeping its buffer where the kit can.
  static void getLocalizedStringInto(std::string_view key, std::string& out);

  // --- adverts ---
  /// Whether a rewarded advert can be shown now for the placement.
  static bool isRewardedAvailable(std::string_view place);
  /// Whether an interstitial can be shown now for the placement.
  static bool isInterstitialAvailable(std::string_view place);
  /// Shows a rewarded advert; `onCloseCallback` (may be empty) gets true when it was watched to
  /// the end and false when it was skipped or failed. It runs exactly once, maybe later.
  static void showRewarded(std::string_view place, std::function<void(bool)> onCloseCallback);
  /// Shows an interstitial; true when one is being shown. The game passes no callback.
  static bool showInterstitial(std::string_view place, std::function<void()> onCloseCallback = {});
  /// Reports that a rewarded offer was put in front of the player.
  static void trackRewardedOffer(std::string_view place);

  // --- analytics ---
  /// An event with one number.
  static void trackEvent(std::string_view eventName, int eventParam);
  /// An event with two numbers.
  static void trackEvent(std::string_view eventName, int eventParam1, int eventParam2);
  /// An event with two numbers and two texts.
  static void trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                         std::string_view eventParam3, std::string_view eventParam4);
  /// A tagged event with two numbers and two texts.
  static void trackTagEvent(std::string_view eventName, std::string_view tag, int eventParam1,
                            int eventParam2, std::string_view eventParam3,
                            std::string_view eventParam4);
  /// An item change ("Shipyard_2").
  static void trackItem(std::string_view item);
  /// A click on a screen's element.
  static void trackClick(std::string_view screen, std::string_view element);
  /// Soft currency earned: the change, the balance before it and the reason.
  static void trackSoftIncome(int amount, int total, std::string_view place);
  /// Soft currency spent.
  static void trackSoftOutcome(int amount, int total, std::string_view place);
  /// Hard currency earned.
  static void trackHardIncome(int amount, int total, std::string_view place);
  /// Hard currency spent.
  static void trackHardOutcome(int amount, int total, std::string_view place);
  /// A level start with the level alone.
  static void trackLevelStarted(int level);
  /// A level start with a tag, level, score, extra text, a number and a text.
  static void trackLevelStarted(std::string_view tag, int level, int score, std::string_view extra,
                                int eventParam1, std::string_view eventParam2);
  /// A level completion, arguments as trackLevelStarted.
  static void trackLevelCompleted(std::string_view tag, int level, int score,
                                  std::string_view extra, int eventParam1,
                                  std::string_view eventParam2);

  // --- rating and consent ---
  /// Asks the kit to show its store-rating prompt; the game ignores the result.
  static bool showCustomRateAppPopup();
  /// Whether privacy consent rules apply; none when the kit does not know (counts as false).
  static std::optional<bool> isGdprApplicable();
  /// Withdraws the player's consent.
  static void revokeGdprConsent();
};

}  // namespace game
