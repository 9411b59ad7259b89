#include "game/analytics/AnalyticsWrap.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

// The debug line of each report is built in one kept buffer: custom log sinks see every line,
// so it is always built, and a kill's report must not allocate for it.
std::string& LineBuffer() {
  static std::string line;
  return line;
}

}  // namespace

void AnalyticsWrap::SendTagEvent(std::string_view eventName, std::string_view tag, int eventParam1,
                                 int eventParam2, std::string_view eventParam3,
                                 std::string_view eventParam4) {
  Vorlane::trackTagEvent(eventName, tag, eventParam1, eventParam2, eventParam3, eventParam4);
  std::string& line = LineBuffer();
  engine::FormatInto(line, "event Tag tracked: {0} {1} {2} {3} {4} {5}", eventName, tag,
                     eventParam1, eventParam2, eventParam3, eventParam4);
  engine::Log::Debug(line);
}

void AnalyticsWrap::SendEvent(std::string_view name, int param1, int param2,
                              std::string_view param3, std::string_view param4) {
  Vorlane::trackEvent(name, param1, param2, param3, param4);
  std::string& line = LineBuffer();
  engine::FormatInto(line, "event tacked: {0} {1} {2} {3} {4}", name, param1, param2, param3,
                     param4);
  engine::Log::Debug(line);
}

void AnalyticsWrap::SendRewardedOfferEvent(std::string_view placement) {
  if (!Vorlane::isRewardedAvailable(placement)) return;
  Vorlane::trackRewardedOffer(placement);
  std::string& line = LineBuffer();
  engine::FormatInto(line, "event rewarded offer tracked: {0}", placement);
  engine::Log::Debug(line);
}

}  // namespace game
