#include "game/analytics/AnalyticsWrap.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/publisher/Vorlane.h"

namespace game {

void AnalyticsWrap::SendTagEvent(std::string_view eventName, std::string_view tag, int eventParam1,
                                 int eventParam2, std::string_view eventParam3,
                                 std::string_view eventParam4) {
  Vorlane::trackTagEvent(eventName, tag, eventParam1, eventParam2, eventParam3, eventParam4);
  engine::Log::Debug(engine::Format("event Tag tracked: {0} {1} {2} {3} {4} {5}", eventName, tag,
                                    eventParam1, eventParam2, eventParam3, eventParam4));
}

void AnalyticsWrap::SendEvent(std::string_view name, int param1, int param2,
                              std::string_view param3, std::string_view param4) {
  Vorlane::trackEvent(name, param1, param2, param3, param4);
  engine::Log::Debug(
      engine::Format("event tacked: {0} {1} {2} {3} {4}", name, param1, param2, param3, param4));
}

void AnalyticsWrap::SendRewardedOfferEvent(std::string_view placement) {
  if (!Vorlane::isRewardedAvailable(placement)) return;
  Vorlane::trackRewardedOffer(placement);
  engine::Log::Debug("event rewarded offer tracked: " + std::string(placement));
}

}  // namespace game
