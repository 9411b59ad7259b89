// GameData's advert pacing: rewarded adverts with the caller's two outcomes, interstitials, the
// four-minute rule and the rewarded-to-interstitial substitution.
//
// rewardedCount counts rewarded adverts actually put on screen (available when asked), and
// advances when the advert is shown, whatever its outcome; requests without an available advert
// and substituted requests do not count. With frequencyInterAdsInstedRewarded = N > 1 the
// request after N - 1 shown rewarded adverts is served by an interstitial (when one is
// available), so roughly one request in N is substituted; the counter then starts again.

#include <utility>

#include "game/analytics/AnalyticsEvents.h"
#include "game/core/GameData.h"
#include "game/publisher/Vorlane.h"

namespace game {

namespace {
constexpr std::string_view kFourMinutesPlacement = "ad_interstitial_4_min_without_inter";
constexpr std::string_view kInsteadRewardPlacement = "ad_interstitial_instead_reward";
}  // namespace

void GameData::ShowInterADS(std::string_view placement) {
  // No availability check: when nothing can be shown, the clock restarts all the same.
  Vorlane::showInterstitial(placement);
  timeWithoutInter = 0.0f;
}

void GameData::UpdateInterstitialClock(float deltaTime) {
  // Game time: frozen while NotificationPause holds the time scale at 0.
  timeWithoutInter += deltaTime;
  if (timeWithoutInter >= kSecondsWithoutInter) {
    ShowInterADS(kFourMinutesPlacement);
    timeWithoutInter = 0.0f;
  }
}

bool GameData::TrySubstituteRewarded(std::string_view placement,
                                     const std::function<void()>& finishWach) {
  const int frequency = Vorlane::gameConfig().frequencyInterAdsInstedRewarded;
  // A negative frequency from a bad remote value counts as off, like 0.
  if (rewardedCount == 0 || frequency <= 0 || rewardedCount < frequency - 1) return false;
  if (!Vorlane::isInterstitialAvailable(kInsteadRewardPlacement)) return false;
  ShowInterADS(kInsteadRewardPlacement);
  // The reward is granted without a rewarded view, so the advert mission does not count it.
  if (finishWach) finishWach();
  AnalyticsEvents::SendRewardedInterstitial(placement);
  rewardedCount = 0;
  return true;
}

void GameData::ShowRewardAds(std::string_view placement, std::function<void()> finishWach,
                             std::function<void()> skipAds) {
  if (TrySubstituteRewarded(placement, finishWach)) return;
  if (!Vorlane::isRewardedAvailable(placement)) return;  // neither outcome runs
  ++rewardedCount;
  // The close callback may come in a later frame, after this GameData is gone: it holds only
  // the caller's callbacks and touches nothing of this object.
  Vorlane::showRewarded(
      placement, [finishWach = std::move(finishWach), skipAds = std::move(skipAds)](bool watched) {
        if (watched) {
          if (finishWach) finishWach();
          OnAdsWathed.Raise();
        } else if (skipAds) {
          skipAds();
        }
      });
}

}  // namespace game
