/*
 * Reports an opened chest as a tag event: the awards are flattened into one text, wrapped in a
 * small JSON object and sent with the mission tag, the price and the ship context.
 */
#include "game/analytics/AnalyticsBank.h"

#include "game/analytics/AnalyticsContextCreator.h"
#include "game/analytics/AnalyticsMissions.h"
#include "game/analytics/AnalyticsWrap.h"
#include "game/core/StringBuilder.h"
#include "game/core/StringBuilderExtensions.h"
#include "game/core/StringExtensions.h"
#include "game/core/Utils.h"

namespace game {

std::string AnalyticsBank::ChestObject(std::string_view chestTypeName, Currency currency,
                                       const std::vector<Reward>& rewards) {
  std::string list;
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (i > 0) list += ',';
    list += rewards[i].first;
    list += ':';
    // Stored rarities start at 0 and reported ones at 1: {"a", 0} and {"b", 2} give "a:1,b:3".
    // Without rewards the text stays empty, but the member is still written.
    list += std::to_string(rewards[i].second + 1);
  }
  StringBuilder json;
  json.Append('{');
  json.Append(Utils::CreateJsonValue("type", StringExtensions::ToSnakeCase(chestTypeName)));
  json.Append(Utils::CreateJsonValue("currency",
                                     StringExtensions::ToSnakeCase(engine::EnumToName(currency))));
  json.Append(Utils::CreateJsonValue("rewards", list));
  StringBuilderExtensions::AppendLast(json, '}', ',');
  return json.ToString();
}

void AnalyticsBank::SendEventChestOpened(std::string_view chestTypeName, Currency currency,
                                         int price, const std::vector<Reward>& rewards) {
  // ShipContext returns a static buffer that its next call rewrites, whereas ChestObject returns a
  // new string.
  AnalyticsWrap::SendTagEvent("chest_opened", AnalyticsMissions::GetTag(), price, 0,
                              ChestObject(chestTypeName, currency, rewards),
                              AnalyticsContextCreator::ShipContext());
}

}  // namespace game
