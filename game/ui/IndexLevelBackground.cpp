/*
 * Tints the image on its own object with one of two stored colours; HealthBar chooses which when
 * it sets the team, and an object without an image is left alone.
 */
#include "game/ui/IndexLevelBackground.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void IndexLevelBackground::CharacterHealthBar() {
  if (engine::Image* image = GetComponent<engine::Image>()) image->color = Character;
}

void IndexLevelBackground::EnemyHealthBar() {
  if (engine::Image* image = GetComponent<engine::Image>()) image->color = Enemy;
}

void IndexLevelBackground::Fields(engine::FieldVisitor& v) {
  v.Field("Character", Character);
  v.Field("Enemy", Enemy);
}

}  // namespace game
