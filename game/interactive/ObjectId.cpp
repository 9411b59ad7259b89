/*
 * Exposes the component's id to the field visitor under the key "id".
 */
#include "game/interactive/ObjectId.h"

#include "engine/content/FieldVisitor.h"

namespace game {

void ObjectId::Fields(engine::FieldVisitor& v) {
  v.Field("id", id);
}

}  // namespace game
