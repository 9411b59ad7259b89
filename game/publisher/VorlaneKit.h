#pragma once
// The publisher kit behind the Vorlane facade. The apps install the local kit (LocalKit), tests
// the scripted one (VorlaneTestKit); a real publisher kit would implement the same interface.
// Every call arrives on the main thread.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "game/publisher/VorlaneConfig.h"
#include "game/publisher/VorlaneGameConfig.h"

namespace game {

/// One argument of an analytics call: a number or a text (valid during the call only).
using VorlaneArg = std::variant<int, std::string_view>;

/// The up to five values put into a localised text's placeholders; none stands for null.
using VorlaneTextValues = std::array<std::optional<std::string>, 5>;

/// Kinds of full-screen advert.
enum class VorlaneAdKind { Rewarded, Interstitial };

/// The interface every kit implements; the facade forwards to the installed one.
class VorlaneKit {
 public:
  virtual ~VorlaneKit() = default;

  /// Starts the kit (once per process); the kit may finish starting later.
  virtual void init(const VorlaneConfig& config) = 0;
  /// True once the kit has started, remote configuration included.
  virtual bool isInitialized() = 0;
  /// The kit's build text, for the debug log.
  virtual std::string BuildVersion() = 0;
  /// The current game configuration (defaults until the remote one arrived).
  virtual const VorlaneGameConfig& gameConfig() = 0;
  /// The text of `key` with the values filled in; never fails (a missing key gives the key).
  virtual std::string getLocalizedString(std::string_view key, const VorlaneTextValues& values) = 0;
  /// The same text written into `out`; a kit that can keeps `out`'s buffer (texts set during
  /// play then allocate nothing).
  virtual void getLocalizedStringInto(std::string_view key, const VorlaneTextValues& values,
                                      std::string& out) {
    out = getLocalizedString(key, values);
  }

  /// Whether an advert of that kind can be shown now for the placement.
  virtual bool isRewardedAvailable(std::string_view place) = 0;
  virtual bool isInterstitialAvailable(std::string_view place) = 0;
  /// Shows a rewarded advert; `onClose` gets true when it was watched to the end. A kit calls
  /// `onClose` exactly once (false when nothing could be shown), possibly during the call.
  virtual void showRewarded(std::string_view place, std::function<void(bool)> onClose) = 0;
  /// Shows an interstitial; true when one is being shown. `onClose` (may be empty) runs once
  /// when it closes or at once when none could be shown.
  virtual bool showInterstitial(std::string_view place, std::function<void()> onClose) = 0;

  /// Every analytics operation: `op` is the facade's operation name ("trackEvent",
  /// "trackTagEvent", "trackRewardedOffer", ...), `args` its arguments in order.
  virtual void Track(std::string_view op, std::span<const VorlaneArg> args) = 0;

  /// Asks for the store-rating prompt; true when the kit showed it.
  virtual bool showCustomRateAppPopup() = 0;
  /// Whether privacy consent rules apply to the player; none when not known.
  virtual std::optional<bool> isGdprApplicable() = 0;
  /// Withdraws the player's consent.
  virtual void revokeGdprConsent() = 0;

  /// Called once per frame (at the start of the frame) with the frame's real seconds.
  virtual void Tick(float /*realDeltaSeconds*/) {}
};

}  // namespace game
