#pragma once
// Analytics: the senders every report goes through. They forward to the publisher facade and
// write a debug line, so a play session's log shows what was reported.

#include <string_view>

namespace game {

class AnalyticsWrap {
 public:
  AnalyticsWrap() = delete;

  /// Vorlane::trackTagEvent with the same arguments; logs "event Tag tracked: ...".
  static void SendTagEvent(std::string_view eventName, std::string_view tag, int eventParam1,
                           int eventParam2, std::string_view eventParam3,
                           std::string_view eventParam4);
  /// Vorlane::trackEvent with two numbers and two texts; logs "event tacked: ...".
  static void SendEvent(std::string_view name, int param1, int param2, std::string_view param3,
                        std::string_view param4);
  /// Vorlane::trackRewardedOffer, only while a rewarded advert is available for the placement;
  /// logs "event rewarded offer tracked: " and the placement. Offer screens call it on opening.
  static void SendRewardedOfferEvent(std::string_view placement);
};

}  // namespace game
