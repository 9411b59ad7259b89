#pragma once
// The publisher kit for tests: scripted availability and outcomes, adverts that close at once or
// when the test says so, and a record of every call in order.
//
//   game::VorlaneTestKit& kit = game::VorlaneTestKit::Install();
//   kit.SetRewardedOutcome("ad_rewarded_revive", false);     // closed early
//   ... step frames ...
//   EXPECT_EQ(kit.Events("kill").size(), 1u);

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/publisher/VorlaneKit.h"

namespace game {

/// One recorded call: the facade operation and its arguments as text (numbers in decimal,
/// optional values that are none as "null", bools as "true"/"false").
struct VorlaneCall {
  std::string op;
  std::vector<std::string> args;
};

class VorlaneTestKit final : public VorlaneKit {
 public:
  /// How a shown rewarded advert closes.
  enum class Completion {
    Immediate,  ///< during showRewarded, with the scripted outcome
    Manual,     ///< when the test calls CompletePendingAdvert
  };

  /// Installs a fresh test kit behind the facade and returns it (owned by the facade).
  static VorlaneTestKit& Install();

  // --- scripting ---
  /// What isInitialized answers (true at first).
  void SetInitialized(bool initialized) { initialized_ = initialized; }
  /// What BuildVersion answers ("test" at first).
  void SetBuildVersion(std::string version) { buildVersion_ = std::move(version); }
  /// The configuration that gameConfig hands out; change it freely.
  VorlaneGameConfig& GameConfig() { return config_; }
  /// Gives a key a text (placeholders {0}..{4}); keys without text read as the key.
  void SetText(std::string key, std::string text);
  /// Availability of every placement without its own setting (true at first).
  void SetRewardedAvailable(bool available) { rewardedDefault_ = available; }
  void SetRewardedAvailable(std::string_view place, bool available);
  void SetInterstitialAvailable(bool available) { interstitialDefault_ = available; }
  void SetInterstitialAvailable(std::string_view place, bool available);
  /// Outcome of rewarded adverts without their own setting (watched at first).
  void SetRewardedOutcome(bool watched) { outcomeDefault_ = watched; }
  void SetRewardedOutcome(std::string_view place, bool watched);
  /// Outcomes used first, one per shown rewarded advert, in order.
  void QueueRewardedOutcome(bool watched) { outcomeQueue_.push_back(watched); }
  /// Immediate (the default) or manual completion of rewarded adverts.
  void SetCompletion(Completion completion) { completion_ = completion; }
  /// What isGdprApplicable answers (false at first).
  void SetGdprApplicable(std::optional<bool> applicable) { gdpr_ = applicable; }
  /// Whether queries (isInitialized, isRewardedAvailable, getLocalizedString ...) are recorded
  /// too (true at first); turn off in long runs that poll every frame.
  void SetRecordQueries(bool record) { recordQueries_ = record; }

  // --- manual adverts ---
  /// Rewarded adverts shown and not completed yet (manual completion only).
  size_t PendingAdvertCount() const { return pending_.size(); }
  bool HasPendingAdvert() const { return !pending_.empty(); }
  /// Placement of the oldest pending advert; empty when none.
  std::string PendingPlacement() const;
  /// Closes the oldest pending advert, calling its callback with `watched`; false when none.
  bool CompletePendingAdvert(bool watched);

  // --- record ---
  /// Every call so far, oldest first.
  const std::vector<VorlaneCall>& Calls() const { return calls_; }
  /// The calls of one operation ("showRewarded"), oldest first.
  std::vector<VorlaneCall> CallsOf(std::string_view op) const;
  /// The analytics events (trackEvent, trackTagEvent) with this event name, oldest first.
  std::vector<VorlaneCall> Events(std::string_view eventName) const;
  /// The latest call of an operation, or nullptr.
  const VorlaneCall* Last(std::string_view op) const;
  /// The latest event with this name, or nullptr.
  const VorlaneCall* LastEvent(std::string_view eventName) const;
  /// Number of calls of an operation.
  int Count(std::string_view op) const;
  /// Forgets the record.
  void ClearCalls() { calls_.clear(); }
  /// How often the rating prompt and the consent withdrawal were asked for.
  int RatePromptCount() const { return Count("showCustomRateAppPopup"); }
  int RevokeCount() const { return Count("revokeGdprConsent"); }

  // --- the kit ---
  void init(const VorlaneConfig& config) override;
  bool isInitialized() override;
  std::string BuildVersion() override;
  const VorlaneGameConfig& gameConfig() override;
  std::string getLocalizedString(std::string_view key, const VorlaneTextValues& values) override;
  bool isRewardedAvailable(std::string_view place) override;
  bool isInterstitialAvailable(std::string_view place) override;
  void showRewarded(std::string_view place, std::function<void(bool)> onClose) override;
  bool showInterstitial(std::string_view place, std::function<void()> onClose) override;
  void Track(std::string_view op, std::span<const VorlaneArg> args) override;
  bool showCustomRateAppPopup() override;
  std::optional<bool> isGdprApplicable() override;
  void revokeGdprConsent() override;

  /// The configuration init received (appKey and so on); none before init.
  const std::optional<VorlaneConfig>& InitConfig() const { return initConfig_; }

 private:
  struct Pending {
    std::string place;
    std::function<void(bool)> onClose;
  };
  void Record(std::string op, std::vector<std::string> args);
  void RecordQuery(std::string op, std::vector<std::string> args);
  bool NextOutcome(std::string_view place);

  bool initialized_ = true;
  std::string buildVersion_ = "test";
  VorlaneGameConfig config_;
  std::unordered_map<std::string, std::string> texts_;
  bool rewardedDefault_ = true;
  bool interstitialDefault_ = true;
  bool outcomeDefault_ = true;
  std::map<std::string, bool, std::less<>> rewardedAvailable_;
  std::map<std::string, bool, std::less<>> interstitialAvailable_;
  std::map<std::string, bool, std::less<>> outcomes_;
  std::deque<bool> outcomeQueue_;
  Completion completion_ = Completion::Immediate;
  std::deque<Pending> pending_;
  std::optional<bool> gdpr_ = false;
  bool recordQueries_ = true;
  std::optional<VorlaneConfig> initConfig_;
  std::vector<VorlaneCall> calls_;
};

}  // namespace game
