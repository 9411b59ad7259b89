/*
 * Recolours the Image on its own object with one of two field colours.
 */
#include "game/ui/FillArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void FillArea::CharacterFillArea() {
  // The colour is copied, so a later change to the field shows only after another call.
  if (engine::Image* image = GetComponent<engine::Image>()) image->color = Character;
}

void FillArea::EnemyFillArea() {
  if (engine::Image* image = GetComponent<engine::Image>()) image->color = Enemy;
}

void FillArea::Fields(engine::FieldVisitor& v) {
  v.Field("Character", Character);
  v.Field("Enemy", Enemy);
}

}  // namespace game
