/*
 * Answers the facade from scripted values and keeps the calls as text. Availability and outcomes
 * go through Lookup, where a placement's own setting beats the general default. A rewarded advert
 * that is available either closes inside showRewarded or waits in pending_ until
 * CompletePendingAdvert closes it, oldest first. Record always appends to calls_, which the search
 * methods read, while RecordQuery does so only when recordQueries_ is on.
 */
#include "game/publisher/VorlaneTestKit.h"

#include <memory>

#include "game/publisher/LocalizationTable.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

// Numbers and texts end up alike: the number 3 and the text "3" cannot be told apart in the
// record.
std::string ArgText(const VorlaneArg& arg) {
  if (const int* number = std::get_if<int>(&arg)) return std::to_string(*number);
  return std::string(std::get<std::string_view>(arg));
}

bool Lookup(const std::map<std::string, bool, std::less<>>& table, std::string_view place,
            bool fallback) {
  // The maps compare with std::less<>, so a string_view can be looked up without building a
  // std::string.
  const auto it = table.find(place);
  return it == table.end() ? fallback : it->second;
}

// The event name is the first argument of both operations; checking for empty arguments first
// keeps args[0] valid.
bool IsEvent(const VorlaneCall& call, std::string_view eventName) {
  return (call.op == "trackEvent" || call.op == "trackTagEvent") && !call.args.empty() &&
         call.args[0] == eventName;
}

}  // namespace

VorlaneTestKit& VorlaneTestKit::Install() {
  auto kit = std::make_unique<VorlaneTestKit>();
  // Moving the unique_ptr leaves the kit at the same address, so this reference holds until
  // another SetKit destroys the kit.
  VorlaneTestKit& ref = *kit;
  Vorlane::SetKit(std::move(kit));
  return ref;
}

void VorlaneTestKit::SetText(std::string key, std::string text) {
  texts_[std::move(key)] = std::move(text);
}

void VorlaneTestKit::SetRewardedAvailable(std::string_view place, bool available) {
  rewardedAvailable_[std::string(place)] = available;
}

void VorlaneTestKit::SetInterstitialAvailable(std::string_view place, bool available) {
  interstitialAvailable_[std::string(place)] = available;
}

void VorlaneTestKit::SetRewardedOutcome(std::string_view place, bool watched) {
  outcomes_[std::string(place)] = watched;
}

std::string VorlaneTestKit::PendingPlacement() const {
  return pending_.empty() ? std::string() : pending_.front().place;
}

bool VorlaneTestKit::CompletePendingAdvert(bool watched) {
  if (pending_.empty()) return false;
  // The advert leaves the queue before its callback runs, so a callback that shows another advert
  // or asks for the pending count sees this one as already closed.
  Pending advert = std::move(pending_.front());
  pending_.pop_front();
  if (advert.onClose) advert.onClose(watched);
  return true;
}

std::vector<VorlaneCall> VorlaneTestKit::CallsOf(std::string_view op) const {
  std::vector<VorlaneCall> found;
  for (const VorlaneCall& call : calls_)
    if (call.op == op) found.push_back(call);
  return found;
}

std::vector<VorlaneCall> VorlaneTestKit::Events(std::string_view eventName) const {
  std::vector<VorlaneCall> found;
  for (const VorlaneCall& call : calls_)
    if (IsEvent(call, eventName)) found.push_back(call);
  return found;
}

// The pointer leads into calls_, so the next recorded call, queries included, or ClearCalls can
// invalidate it.
const VorlaneCall* VorlaneTestKit::Last(std::string_view op) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
    if (it->op == op) return &*it;
  return nullptr;
}

const VorlaneCall* VorlaneTestKit::LastEvent(std::string_view eventName) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
    if (IsEvent(*it, eventName)) return &*it;
  return nullptr;
}

int VorlaneTestKit::Count(std::string_view op) const {
  int count = 0;
  for (const VorlaneCall& call : calls_)
    if (call.op == op) ++count;
  return count;
}

void VorlaneTestKit::Record(std::string op, std::vector<std::string> args) {
  calls_.push_back(VorlaneCall{std::move(op), std::move(args)});
}

void VorlaneTestKit::RecordQuery(std::string op, std::vector<std::string> args) {
  if (recordQueries_) Record(std::move(op), std::move(args));
}

// A queued outcome wins over the placement's setting and is used up. With false queued and the
// defaults unchanged, the first advert gives false and the second true.
bool VorlaneTestKit::NextOutcome(std::string_view place) {
  if (!outcomeQueue_.empty()) {
    const bool watched = outcomeQueue_.front();
    outcomeQueue_.pop_front();
    return watched;
  }
  return Lookup(outcomes_, place, outcomeDefault_);
}

void VorlaneTestKit::init(const VorlaneConfig& config) {
  initConfig_ = config;
  // The attribution key is a secret: record only whether one was given.
  Record("init", {config.appKey, config.tenjinApiKey.empty() ? "no key" : "key"});
}

bool VorlaneTestKit::isInitialized() {
  RecordQuery("isInitialized", {});
  return initialized_;
}

std::string VorlaneTestKit::BuildVersion() {
  RecordQuery("BuildVersion", {});
  return buildVersion_;
}

const VorlaneGameConfig& VorlaneTestKit::gameConfig() {
  RecordQuery("gameConfig", {});
  return config_;
}

std::string VorlaneTestKit::getLocalizedString(std::string_view key,
                                               const VorlaneTextValues& values) {
  // The check stands here as well as in RecordQuery so that the six argument texts, the key and
  // five values, are not built when queries go unrecorded.
  if (recordQueries_) {
    std::vector<std::string> args{std::string(key)};
    for (const auto& value : values) args.push_back(value ? *value : "null");
    Record("getLocalizedString", std::move(args));
  }
  const auto it = texts_.find(std::string(key));
  // An unscripted key comes back as it is, with the values ignored.
  if (it == texts_.end()) return std::string(key);
  return LocalizationTable::Fill(it->second, values);
}

bool VorlaneTestKit::isRewardedAvailable(std::string_view place) {
  RecordQuery("isRewardedAvailable", {std::string(place)});
  return Lookup(rewardedAvailable_, place, rewardedDefault_);
}

bool VorlaneTestKit::isInterstitialAvailable(std::string_view place) {
  RecordQuery("isInterstitialAvailable", {std::string(place)});
  return Lookup(interstitialAvailable_, place, interstitialDefault_);
}

void VorlaneTestKit::showRewarded(std::string_view place, std::function<void(bool)> onClose) {
  Record("showRewarded", {std::string(place)});
  // An unavailable placement closes with false at once, even under manual completion, and uses up
  // no queued outcome.
  if (!Lookup(rewardedAvailable_, place, rewardedDefault_)) {
    if (onClose) onClose(false);
    return;
  }
  // Manual adverts take their result from CompletePendingAdvert, so the scripted outcomes and the
  // queue stay untouched.
  if (completion_ == Completion::Manual) {
    pending_.push_back(Pending{std::string(place), std::move(onClose)});
    return;
  }
  const bool watched = NextOutcome(place);
  if (onClose) onClose(watched);
}

bool VorlaneTestKit::showInterstitial(std::string_view place, std::function<void()> onClose) {
  Record("showInterstitial", {std::string(place)});
  const bool shown = Lookup(interstitialAvailable_, place, interstitialDefault_);
  // The callback runs before the return whether or not an advert was shown; only the returned
  // value tells the two apart, and Completion has no effect here.
  if (onClose) onClose();
  return shown;
}

void VorlaneTestKit::Track(std::string_view op, std::span<const VorlaneArg> args) {
  std::vector<std::string> texts;
  texts.reserve(args.size());
  // Text arguments are valid during the call only, so each is copied into a string of its own
  // before it is kept.
  for (const VorlaneArg& arg : args) texts.push_back(ArgText(arg));
  Record(std::string(op), std::move(texts));
}

bool VorlaneTestKit::showCustomRateAppPopup() {
  Record("showCustomRateAppPopup", {});
  return true;
}

std::optional<bool> VorlaneTestKit::isGdprApplicable() {
  RecordQuery("isGdprApplicable", {});
  return gdpr_;
}

void VorlaneTestKit::revokeGdprConsent() {
  Record("revokeGdprConsent", {});
}

}  // namespace game
