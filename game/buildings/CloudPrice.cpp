/*
 * Binds the cloud's two labels and its price group to content by field name.
 */
#include "game/buildings/CloudPrice.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void CloudPrice::Fields(engine::FieldVisitor& v) {
  v.Field("text", text);
  v.Field("textnameBulding", textnameBulding);
  v.Field("barrel", barrel);
}

}  // namespace game
