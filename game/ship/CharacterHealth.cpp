#include "game/ship/CharacterHealth.h"

#include "engine/content/FieldVisitor.h"
#include "engine/math/Mathf.h"

namespace game {

int CharacterHealth::GetCharacterHp() const {
  const float factor = 1.0f + static_cast<float>(addedReinforcement) / 100.0f;
  return engine::Mathf::RoundToInt(factor * static_cast<float>(maxHealth + addedHealth));
}

void CharacterHealth::Fields(engine::FieldVisitor& v) {
  v.Field("addedHealth", addedHealth);
  v.Field("addedReinforcement", addedReinforcement);
  v.Field("maxHealth", maxHealth);
  v.Field("currentHp", currentHp);
}

}  // namespace game
