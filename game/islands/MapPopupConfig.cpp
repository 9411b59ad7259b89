/*
 * Turns the island order into page objects under the map's content. The order table gives a scene
 * number for each island number, and that scene number picks the page template.
 */
#include "game/islands/MapPopupConfig.h"

#include <memory>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TableLoader.h"
#include "game/islands/MapPopupContent.h"
#include "game/islands/OrderIslandConfig.h"

namespace game {

int MapPopupConfig::TotalIslands() const {
  return Order().TotalIslands();
}

std::vector<MapPopupContent*> MapPopupConfig::Initialize(engine::Transform& content) const {
  std::vector<MapPopupContent*> pages;
  const OrderIslandConfig& order = Order();
  engine::Scene& scene = content.gameObject().scene();
  for (int i = 0; i < order.TotalIslands(); ++i) {
    const int sceneNumber = order.GetOrderIsland(i);
    // An order may name a scene beyond the end of the template list; that and an empty entry both
    // become null and share one error path.
    const engine::Template* tmpl = sceneNumber < static_cast<int>(mapPopupContent.size())
                                       ? mapPopupContent[sceneNumber].Get()
                                       : nullptr;
    if (!tmpl) {
      engine::Log::Error(engine::Format("MapPopupConfig: no map page for scene {0}", sceneNumber));
      continue;
    }
    engine::GameObject* page = scene.Instantiate(*tmpl, &content);
    if (!page) continue;
    MapPopupContent* pageContent = page->GetComponent<MapPopupContent>();
    if (!pageContent) pageContent = &page->AddComponent<MapPopupContent>();
    // This is the island number, not the place in the list, so a skipped page does not renumber
    // the ones after it.
    pageContent->index_ = i;
    // Pages stack downward in play order, the first island at the top of the map.
    if (auto* rect = page->GetComponent<engine::RectTransform>())
      rect->anchoredPosition.y = -rect->sizeDelta.y * static_cast<float>(pages.size());
    // Added only after placement, because the offset above counts the pages already made: with
    // pages 1000 high the third one made lands at -2000, and a skipped island leaves no gap.
    pages.push_back(pageContent);
  }
  return pages;
}

void MapPopupConfig::Fields(engine::FieldVisitor& v) {
  v.Field("orderIslandConfig", orderIslandConfig);
  v.Field("mapPopupContent", mapPopupContent);
  v.Field("mapPopupContentComingSun", mapPopupContentComingSun);
}

const OrderIslandConfig& MapPopupConfig::Order() const {
  // Shared for the runtime's life, so the reference stays good.
  return *TableLoader::Load<OrderIslandConfig>(orderIslandConfig);
}

}  // namespace game
