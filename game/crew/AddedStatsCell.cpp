/*
 * Set fills the two value texts through CrewUi and takes the added part as ready-made text; the
 * icon and name are exposed as fields but not written here.
 */
#include "game/crew/AddedStatsCell.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/crew/CrewUi.h"

namespace game {

void AddedStatsCell::Fields(engine::FieldVisitor& v) {
  v.Field("image", image);
  v.Field("nameText", nameText);
  v.Field("currentValue", currentValue);
  v.Field("addedValue", addedValue);
}

void AddedStatsCell::Set(int current, std::string_view added) {
  CrewUi::SetText(currentValue, std::to_string(current));
  CrewUi::SetText(addedValue, added);
}

}  // namespace game
