#include "game/publisher/Vorlane.h"

#include <array>

#include "game/publisher/VorlaneFrameHook.h"

namespace game {
namespace {

// Stands in while no kit is installed: nothing starts, nothing shows, texts are their keys.
class EmptyKit final : public VorlaneKit {
 public:
  void init(const VorlaneConfig&) override {}
  bool isInitialized() override { return false; }
  std::string BuildVersion() override { return {}; }
  const VorlaneGameConfig& gameConfig() override { return config_; }
  std::string getLocalizedString(std::string_view key, const VorlaneTextValues&) override {
    return std::string(key);
  }
  bool isRewardedAvailable(std::string_view) override { return false; }
  bool isInterstitialAvailable(std::string_view) override { return false; }
  // Answers before returning, unlike LocalKit, which queues refusals; a callback must therefore
  // cope with running inside the request.
  void showRewarded(std::string_view, std::function<void(bool)> onClose) override {
    if (onClose) onClose(false);
  }
  // The callback still runs although nothing was shown, so a flow waiting for the advert to close
  // can go on.
  bool showInterstitial(std::string_view, std::function<void()> onClose) override {
    if (onClose) onClose();
    return false;
  }
  void Track(std::string_view, std::span<const VorlaneArg>) override {}
  bool showCustomRateAppPopup() override { return false; }
  std::optional<bool> isGdprApplicable() override { return std::nullopt; }
  void revokeGdprConsent() override {}

 private:
  VorlaneGameConfig config_;
};

std::unique_ptr<VorlaneKit>& Installed() {
  // Created on first use, so a call made during the start of another static object still finds it.
  static std::unique_ptr<VorlaneKit> kit;
  return kit;
}

EmptyKit& Empty() {
  static EmptyKit kit;
  return kit;
}

// The argument array lives only until this call ends, so a kit must format or copy the arguments
// before Track returns.
void Track(std::string_view op, std::initializer_list<VorlaneArg> args) {
  Vorlane::Kit().Track(op, std::span<const VorlaneArg>(args.begin(), args.size()));
}

}  // namespace

void Vorlane::SetKit(std::unique_ptr<VorlaneKit> kit) {
  // Move the old kit out first so a kit destroyed here never sees itself as installed.
  std::unique_ptr<VorlaneKit> old = std::move(Installed());
  Installed() = std::move(kit);
  // Destroyed after the new kit is in place, so calls made by its destructor reach the new kit, or
  // the empty one if null was passed.
  old.reset();
  if (Installed()) VorlaneFrameHook::EnsureOnCurrentRuntime();
}

VorlaneKit& Vorlane::Kit() {
  if (Installed()) return *Installed();
  return Empty();
}

void Vorlane::init(const VorlaneConfig& withConfig) {
  // Done before the kit starts, since a start with a delay is completed only by frame ticks.
  VorlaneFrameHook::EnsureOnCurrentRuntime();
  Kit().init(withConfig);
}

bool Vorlane::isInitialized() {
  VorlaneFrameHook::EnsureOnCurrentRuntime();
  return Kit().isInitialized();
}

std::string Vorlane::BuildVersion() {
  return Kit().BuildVersion();
}

// LocalKit returns its own member, so the reference must not be held across SetKit.
const VorlaneGameConfig& Vorlane::gameConfig() {
  return Kit().gameConfig();
}

std::string Vorlane::getLocalizedString(std::string_view key,
                                        const std::optional<std::string>& val1,
                                        const std::optional<std::string>& val2,
                                        const std::optional<std::string>& val3,
                                        const std::optional<std::string>& val4,
                                        const std::optional<std::string>& val5) {
  // Position decides the placeholder: val1 fills {0} and val5 fills {4}, so a skipped value must
  // still be passed as nullopt.
  return Kit().getLocalizedString(key, VorlaneTextValues{val1, val2, val3, val4, val5});
}

void Vorlane::getLocalizedStringInto(std::string_view key, std::string& out) {
  static const VorlaneTextValues kNoValues{};
  Kit().getLocalizedStringInto(key, kNoValues, out);
}

bool Vorlane::isRewardedAvailable(std::string_view place) {
  return Kit().isRewardedAvailable(place);
}

bool Vorlane::isInterstitialAvailable(std::string_view place) {
  return Kit().isInterstitialAvailable(place);
}

void Vorlane::showRewarded(std::string_view place, std::function<void(bool)> onCloseCallback) {
  VorlaneFrameHook::EnsureOnCurrentRuntime();
  Kit().showRewarded(place, std::move(onCloseCallback));
}

bool Vorlane::showInterstitial(std::string_view place, std::function<void()> onCloseCallback) {
  // False means refused, yet the callback still comes, at once from the empty kit or on a later
  // tick from LocalKit.
  VorlaneFrameHook::EnsureOnCurrentRuntime();
  return Kit().showInterstitial(place, std::move(onCloseCallback));
}

void Vorlane::trackRewardedOffer(std::string_view place) {
  Track("trackRewardedOffer", {place});
}

void Vorlane::trackEvent(std::string_view eventName, int eventParam) {
  // The trackEvent overloads share one operation name, so only the number of arguments tells their
  // log lines apart.
  Track("trackEvent", {eventName, eventParam});
}

void Vorlane::trackEvent(std::string_view eventName, int eventParam1, int eventParam2) {
  Track("trackEvent", {eventName, eventParam1, eventParam2});
}

void Vorlane::trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                         std::string_view eventParam3, std::string_view eventParam4) {
  Track("trackEvent", {eventName, eventParam1, eventParam2, eventParam3, eventParam4});
}

void Vorlane::trackTagEvent(std::string_view eventName, std::string_view tag, int eventParam1,
                            int eventParam2, std::string_view eventParam3,
                            std::string_view eventParam4) {
  Track("trackTagEvent", {eventName, tag, eventParam1, eventParam2, eventParam3, eventParam4});
}

void Vorlane::trackItem(std::string_view item) {
  Track("trackItem", {item});
}

void Vorlane::trackClick(std::string_view screen, std::string_view element) {
  Track("trackClick", {screen, element});
}

void Vorlane::trackSoftIncome(int amount, int total, std::string_view place) {
  Track("trackSoftIncome", {amount, total, place});
}

void Vorlane::trackSoftOutcome(int amount, int total, std::string_view place) {
  Track("trackSoftOutcome", {amount, total, place});
}

void Vorlane::trackHardIncome(int amount, int total, std::string_view place) {
  Track("trackHardIncome", {amount, total, place});
}

void Vorlane::trackHardOutcome(int amount, int total, std::string_view place) {
  Track("trackHardOutcome", {amount, total, place});
}

void Vorlane::trackLevelStarted(int level) {
  Track("trackLevelStarted", {level});
}

// Same operation name as the short form, but the level is the second argument here and the first
// one there.
void Vorlane::trackLevelStarted(std::string_view tag, int level, int score, std::string_view extra,
                                int eventParam1, std::string_view eventParam2) {
  Track("trackLevelStarted", {tag, level, score, extra, eventParam1, eventParam2});
}

void Vorlane::trackLevelCompleted(std::string_view tag, int level, int score,
                                  std::string_view extra, int eventParam1,
                                  std::string_view eventParam2) {
  Track("trackLevelCompleted", {tag, level, score, extra, eventParam1, eventParam2});
}

bool Vorlane::showCustomRateAppPopup() {
  return Kit().showCustomRateAppPopup();
}

std::optional<bool> Vorlane::isGdprApplicable() {
  // No value means the answer is unknown, as with no kit installed, and differs from false.
  return Kit().isGdprApplicable();
}

void Vorlane::revokeGdprConsent() {
  Kit().revokeGdprConsent();
}

}  // namespace game
