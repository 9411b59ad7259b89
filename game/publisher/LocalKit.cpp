/*
 * Simulates a publisher kit on the local machine: it reads remote settings and texts from files,
 * plays adverts as timers and writes analytics lines. init loads the settings, then either
 * finishes at once or leaves the rest of the start to Tick, which must run each frame for delayed
 * starts, queued refusals and self-closing adverts. One optional advert slot serves both kinds, so
 * a request made while it is taken is refused. An advert closes through Finish, by timer or by
 * request, which reports the outcome and then calls the requester back.
 */
#include "game/publisher/LocalKit.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/JsonFields.h"
#include "engine/content/JsonText.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Runtime.h"
#include "game/publisher/VorlaneLogLine.h"

namespace game {
namespace {

constexpr const char* kRemoteConfigAsset = "config/remote_config.json";
constexpr const char* kAnalyticsFile = "analytics.log";

std::optional<std::string> ReadRemoteConfigText(const LocalKitSettings& settings,
                                                std::string& label) {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  if (!settings.remoteConfigFile.empty()) {
    // A file chosen by the player of the app: read through the engine's content reader rooted at
    // its folder, which takes plain names only.
    label = settings.remoteConfigFile.string();
    // A bare file name such as rc.json has an empty parent path, so the current directory becomes
    // the root; cfg/rc.json is read as rc.json inside cfg.
    const engine::Assets folder(settings.remoteConfigFile.parent_path().empty()
                                    ? std::filesystem::path(".")
                                    : settings.remoteConfigFile.parent_path());
    return folder.ReadText(settings.remoteConfigFile.filename().string());
  }
  label = kRemoteConfigAsset;
  if (!runtime) return std::nullopt;
  return runtime->GetAssets().ReadText(kRemoteConfigAsset);
}

}  // namespace

LocalKit::LocalKit(LocalKitSettings settings) : settings_(std::move(settings)) {}

void LocalKit::init(const VorlaneConfig& config) {
  if (started_) {
    engine::Log::Warning("The publisher kit was started twice; the second start is ignored");
    return;
  }
  started_ = true;
  hasAttributionKey_ = !config.tenjinApiKey.empty();
  remoteConfigUpdated_ = config.remoteConfigUpdated;
  engine::Log::Debug("Local publisher kit starting for app \"" + config.appKey + "\"" +
                     (hasAttributionKey_ ? ", attribution key set" : ", no attribution key"));
  // Settings are loaded before the start can finish, so the update callback finds them in place.
  // With no delay that callback runs inside this call, before init returns.
  EnsureTexts();
  LoadRemoteConfig();
  if (settings_.initDelaySeconds <= 0.0f) FinishStarting();
}

void LocalKit::LoadRemoteConfig() {
  std::string label;
  const std::optional<std::string> text = ReadRemoteConfigText(settings_, label);
  if (!text) {
    engine::Log::Warning("No remote configuration at " + label + "; the built-in tables are used");
    return;
  }
  // The result can be ignored: a failed read leaves config_ at its built-in values and starting
  // goes on.
  ReadRemoteConfig(*text, label, config_);
}

bool LocalKit::ReadRemoteConfig(std::string_view text, const std::string& label,
                                VorlaneGameConfig& config) {
  // Checked before anything walks the tree: writing tables back out below recurses.
  std::string error;
  nlohmann::json root = engine::ParseJsonText(text, &error);
  if (root.is_discarded()) {
    engine::Log::Error(label + ": the remote configuration is " + error + "; ignored");
    return false;
  }
  if (!root.is_object()) {
    engine::Log::Error(label + ": the remote configuration is not a JSON object; ignored");
    return false;
  }
  // Tables may be written inline as JSON instead of as JSON inside a text; the game reads texts.
  for (auto& [key, value] : root.items())
    if (value.is_object() || value.is_array()) value = value.dump();
  // Fields go into a fresh object first, so a failed read cannot leave config half changed.
  VorlaneGameConfig loaded;
  std::vector<std::string> reports;
  const std::string flat = root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!engine::ReadJsonFields(flat, label, loaded, &reports)) return false;
  // Only 0 and 1 mean something; anything else would silently stop every voyage.
  if (loaded.isAutoMapTransition != 0 && loaded.isAutoMapTransition != 1) {
    engine::Log::Warning(label + ": isAutoMapTransition: expected 0 or 1, not " +
                         std::to_string(loaded.isAutoMapTransition) + "; sailing on by itself");
    loaded.isAutoMapTransition = VorlaneGameConfig{}.isAutoMapTransition;
  }
  config = std::move(loaded);
  return true;
}

void LocalKit::EnsureTexts() {
  if (textsLoaded_) return;
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  // Without a runtime the loaded flag stays false, so the next text request tries again.
  if (!runtime) return;
  textsLoaded_ = true;
  texts_.Load(runtime->GetAssets(), settings_.language);
}

void LocalKit::FinishStarting() {
  if (initialized_) return;
  // Set before the callback, which may already ask for adverts and must see an initialised kit.
  initialized_ = true;
  if (remoteConfigUpdated_) remoteConfigUpdated_();
}

std::string LocalKit::getLocalizedString(std::string_view key, const VorlaneTextValues& values) {
  EnsureTexts();
  return texts_.Get(key, values);
}

void LocalKit::getLocalizedStringInto(std::string_view key, const VorlaneTextValues& values,
                                      std::string& out) {
  EnsureTexts();
  texts_.GetInto(key, values, out);
}

bool LocalKit::Available(std::string_view place) const {
  const auto it = settings_.placements.find(place);
  // An entry may set only one of the two options; the one left unset falls through to the general
  // setting.
  if (it != settings_.placements.end() && it->second.available) return *it->second.available;
  return settings_.advertsAvailable;
}

bool LocalKit::Watched(std::string_view place) const {
  const auto it = settings_.placements.find(place);
  if (it != settings_.placements.end() && it->second.watched) return *it->second.watched;
  return settings_.advertsWatched;
}

// Refused before the start has finished and while an advert of either kind is up, whatever the
// placement settings say.
bool LocalKit::isRewardedAvailable(std::string_view place) {
  return initialized_ && !showing_ && Available(place);
}

bool LocalKit::isInterstitialAvailable(std::string_view place) {
  return initialized_ && !showing_ && Available(place);
}

void LocalKit::LogAdvert(VorlaneAdKind kind, std::string_view place, std::string_view result) {
  const VorlaneArg args[] = {place, result};
  Track(kind == VorlaneAdKind::Rewarded ? "showRewarded" : "showInterstitial", args);
}

void LocalKit::showRewarded(std::string_view place, std::function<void(bool)> onClose) {
  if (!isRewardedAvailable(place)) {
    LogAdvert(VorlaneAdKind::Rewarded, place, "unavailable");
    if (onClose) deferred_.push_back([cb = std::move(onClose)] { cb(false); });
    return;
  }
  Show(place, VorlaneAdKind::Rewarded);
  rewardedClose_ = std::move(onClose);
  autoWatched_ = Watched(place);
  // Told last, when the callback is already stored, so an observer that closes the advert at once
  // still gets the callback run.
  if (advertShown_) advertShown_(*showing_);
}

bool LocalKit::showInterstitial(std::string_view place, std::function<void()> onClose) {
  if (!isInterstitialAvailable(place)) {
    LogAdvert(VorlaneAdKind::Interstitial, place, "unavailable");
    // A refusal still runs the callback on a later tick, so a caller must not also continue by
    // itself when false comes back.
    if (onClose) deferred_.push_back(std::move(onClose));
    return false;
  }
  Show(place, VorlaneAdKind::Interstitial);
  interstitialClose_ = std::move(onClose);
  if (advertShown_) advertShown_(*showing_);
  return true;
}

void LocalKit::Show(std::string_view place, VorlaneAdKind kind) {
  LocalKitAdvert advert{std::move(placementBuffer_), kind, settings_.advertSeconds};
  advert.placement.assign(place);
  showing_ = std::move(advert);
}

bool LocalKit::Finish(bool watched) {
  if (!showing_) return false;
  const VorlaneAdKind kind = showing_->kind;
  // The observer and the log both read the placement from showing_, so they must come before the
  // swap and reset.
  if (advertClosed_) advertClosed_(*showing_, watched);
  LogAdvert(kind, showing_->placement,
            kind == VorlaneAdKind::Interstitial ? "closed" : (watched ? "watched" : "skipped"));
  // Clear the state before calling back, so the callback may show the next advert.
  placementBuffer_.swap(showing_->placement);
  showing_.reset();
  // Both callbacks are moved to locals because running one may store a new one in the member. A
  // moved-from std::function has an unspecified value, so the members are cleared explicitly.
  std::function<void(bool)> rewarded = std::move(rewardedClose_);
  std::function<void()> interstitial = std::move(interstitialClose_);
  rewardedClose_ = nullptr;
  interstitialClose_ = nullptr;
  if (kind == VorlaneAdKind::Rewarded) {
    if (rewarded) rewarded(watched);
  } else if (interstitial) {
    interstitial();
  }
  return true;
}

void LocalKit::Tick(float realDeltaSeconds) {
  // Start time is summed in frames: a delay of 1.0 with frames of 0.4 seconds finishes on the
  // third tick, at 1.2.
  if (started_ && !initialized_) {
    startElapsed_ += realDeltaSeconds;
    if (startElapsed_ >= settings_.initDelaySeconds) FinishStarting();
  }
  // Only the refusals queued before this tick; callbacks that queue more wait a frame.
  for (size_t n = deferred_.size(); n > 0 && !deferred_.empty(); --n) {
    // Popped before it runs, since the callback may queue another refusal behind it.
    std::function<void()> callback = std::move(deferred_.front());
    deferred_.pop_front();
    callback();
  }
  if (showing_) {
    showing_->remainingSeconds -= realDeltaSeconds;
    if (showing_->remainingSeconds <= 0.0f) Finish(autoWatched_);
  }
}

// Console output takes precedence over the file and needs no data folder; without a runtime there
// is no clock, so the call is dropped.
void LocalKit::Track(std::string_view op, std::span<const VorlaneArg> args) {
  if (!settings_.writeAnalyticsLog) return;
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  if (!runtime) return;
  const int64_t now = runtime->Device().UtcNow().ToUnixMilliseconds();
  if (settings_.analyticsToConsole) {
    std::printf("analytics %s\n", VorlaneLogLine::Format(now, op, args).c_str());
    return;
  }
  if (!runtime->Data()) return;
  runtime->Data()->AppendLine(kAnalyticsFile, VorlaneLogLine::Format(now, op, args));
}

// No prompt is shown; the request is only counted, and true is returned every time.
bool LocalKit::showCustomRateAppPopup() {
  ++ratePrompts_;
  engine::Log::Debug("Local publisher kit: rating prompt requested");
  return true;
}

void LocalKit::revokeGdprConsent() {
  consentRevoked_ = true;
  engine::Log::Debug("Local publisher kit: consent withdrawn");
}

}  // namespace game
