/*
 * Builds the JSON texts that describe one pirate or the whole crew and sends them as tag events. A
 * single pirate comes from the caller, while the crew state is read from the stored roster through
 * AnalyticsSceneValues::Crew. Both senders take the mission tag and the ship context at the moment
 * of sending. Levels and rarities count from 0 in the game and are raised by one here.
 */
#include "game/analytics/AnalyticsCrew.h"

#include <array>

#include "game/analytics/AnalyticsContextCreator.h"
#include "game/analytics/AnalyticsMissions.h"
#include "game/analytics/AnalyticsSceneValues.h"
#include "game/analytics/AnalyticsWrap.h"
#include "game/core/CompositeKey.h"
#include "game/core/StringBuilder.h"
#include "game/core/StringBuilderExtensions.h"
#include "game/core/StringExtensions.h"
#include "game/core/Utils.h"

namespace game {
namespace {

// The profession names as the crew's enumeration spells them.
constexpr std::array<std::string_view, 5> kProfessions = {"Captain", "Navigator", "Cannoneer",
                                                          "Carpenter", "Quartermaster"};

}  // namespace

std::string AnalyticsCrew::ProfessionName(int profession) {
  // The check comes before the cast, since a negative number turned into size_t would index far
  // past the table. An unknown profession ends up as an empty "class" text.
  if (profession < 0 || profession >= static_cast<int>(kProfessions.size())) return {};
  return StringExtensions::ToSnakeCase(kProfessions[static_cast<size_t>(profession)]);
}

std::string AnalyticsCrew::PirateObject(const AnalyticsPirate& pirate, std::string_view cause) {
  StringBuilder json;
  json.Append('{');
  json.Append(Utils::CreateJsonValue("id", pirate.id));
  json.Append(Utils::CreateJsonValue("class", ProfessionName(pirate.profession)));
  json.Append(Utils::CreateJsonValue("rarity", pirate.rarity + 1));
  if (!cause.empty()) json.Append(Utils::CreateJsonValue("cause", cause));
  StringBuilderExtensions::AppendLast(json, '}', ',');
  return json.ToString();
}

const std::string& AnalyticsCrew::SlotsObject() {
  static std::string json;
  static std::string slot;
  const AnalyticsCrewView& crew = AnalyticsSceneValues::Crew();
  // The kept buffer restarts with the opening brace; without that, the previous report's text
  // would stay in front.
  json.assign(1, '{');
  for (size_t i = 0; i < crew.slots.size(); ++i) {
    slot.assign(1, '{');
    if (const auto& pirate = crew.slots[i]) {
      Utils::AppendJsonValue(slot, "id", pirate->id, true);
      Utils::AppendJsonValue(slot, "class", ProfessionName(pirate->profession), true);
      Utils::AppendJsonValue(slot, "rarity", pirate->rarity + 1);
      Utils::AppendJsonValue(slot, "level", pirate->level + 1);
    }
    StringBuilderExtensions::AppendLast(slot, '}', ',');
    // The slot text is already a JSON object, so it is passed with false where the texts above
    // pass true. Index 0 becomes "Slot_1".
    Utils::AppendJsonValue(json, CompositeKey("Slot_", static_cast<int>(i) + 1).View(), slot,
                           false);
  }
  StringBuilderExtensions::AppendLast(json, '}', ',');
  return json;
}

void AnalyticsCrew::SendEventPirate(std::string_view eventName, const AnalyticsPirate& pirate,
                                    std::string_view cause) {
  AnalyticsWrap::SendTagEvent(eventName, AnalyticsMissions::GetTag(), pirate.level + 1, 0,
                              PirateObject(pirate, cause), AnalyticsContextCreator::ShipContext());
}

void AnalyticsCrew::SendEventCrewState() {
  const AnalyticsCrewView& crew = AnalyticsSceneValues::Crew();
  int equipped = 0;
  for (const auto& slot : crew.slots)
    if (slot) ++equipped;
  // Filled slots are counted, not equipped flags: a roster of 7 with 3 filled slots reports 4. Two
  // equipped pirates of one profession share a slot, so one of them counts as unequipped.
  AnalyticsWrap::SendTagEvent("crew_state", AnalyticsMissions::GetTag(),
                              crew.rosterCount - equipped, 0, SlotsObject(),
                              AnalyticsContextCreator::ShipContext());
}

std::string AnalyticsCrew::GenerateCause(std::string_view chestTypeName, Currency currency) {
  return StringExtensions::ToSnakeCase(chestTypeName) + ":" +
         StringExtensions::ToSnakeCase(engine::EnumToName(currency));
}

}  // namespace game
