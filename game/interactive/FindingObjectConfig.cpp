/*
 * Looks up and lists the parts of one object's record and makes random GUID texts.
 */
#include "game/interactive/FindingObjectConfig.h"

#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"

namespace game {

void FindingObjectConfig::Fields(engine::FieldVisitor& v) {
  v.Field("id", id);
  v.Field("description", description);
  v.Field("initialState", initialState);
  v.Field("states", states);
  v.Field("actions", actions);
}

// Searches in listed order and skips empty entries; if two states share an id, the first wins.
const FindingObjectState* FindingObjectConfig::FindState(const std::string& stateId) const {
  for (const Polymorphic<FindingObjectState>& state : states)
    if (state && state->id == stateId) return state.Get();
  return nullptr;
}

std::vector<std::shared_ptr<ActionMediator>> FindingObjectConfig::Mediators() const {
  std::vector<std::shared_ptr<ActionMediator>> list;
  for (const Polymorphic<ActionMediator>& action : actions)
    if (action) list.push_back(action.Shared());
  return list;
}

std::string FindingObjectConfig::NewGuid() {
  static constexpr char kHex[] = "0123456789abcdef";
  engine::Random& random = engine::Runtime::Current().Rng();
  std::string text;
  // The counter runs over digits, not characters, so hyphens go in before digits 8, 12, 16 and 20
  // and the text ends up 36 characters long.
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) text.push_back('-');
    // The upper bound has to be exclusive, since index 16 is the terminating null of kHex.
    text.push_back(kHex[random.Range(0, 16)]);
  }
  return text;
}

}  // namespace game
