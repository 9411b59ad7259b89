/*
 * Hands SortingOrder to the renderers found from this object downwards, once per enabling; a value
 * changed later reaches them only when the object is enabled again.
 */
#include "game/enemies/AlarmObj.h"

#include "engine/content/FieldVisitor.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace game {

void AlarmObj::Fields(engine::FieldVisitor& v) {
  v.Field("SortingLayerName", SortingLayerName);
  v.Field("SortingOrder", SortingOrder);
}

void AlarmObj::OnEnable() {
  std::vector<engine::Renderer*> renderers;
  gameObject().GetComponentsInChildren(renderers, true);
  for (engine::Renderer* renderer : renderers)
    renderer->SetFloat("_SortingOrder", static_cast<float>(SortingOrder));
}

}  // namespace game
