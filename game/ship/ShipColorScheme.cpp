/*
 * Colours a ship's renderers in three groups and then removes the component, so one instance
 * paints once.
 */
#include "game/ship/ShipColorScheme.h"

#include "engine/content/FieldVisitor.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace game {

void ShipColorScheme::Fields(engine::FieldVisitor& v) {
  v.Field("Body", Body);
  v.Field("Sails", Sails);
  v.Field("Flag", Flag);
}

void ShipColorScheme::Paint(const std::vector<engine::Ref<engine::Renderer>>& group,
                            engine::Color color) {
  // Empty references are skipped, so a group may have gaps.
  for (const engine::Ref<engine::Renderer>& renderer : group)
    if (engine::Renderer* r = renderer.Get()) r->SetColor(color);
}

void ShipColorScheme::SetUpColors(engine::Color body, engine::Color sails, engine::Color flag) {
  Paint(Body, body);
  Paint(Sails, sails);
  Paint(Flag, flag);
  // Comes last because the groups just painted belong to this component.
  scene().Destroy(*this);
}

}  // namespace game
