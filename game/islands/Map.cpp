#include "game/islands/Map.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/TableLoader.h"
#include "game/islands/MapPopupConfig.h"

namespace game {

void Map::SetActiveMap(bool active) {
  if (!isBuildMap) BuildPages();
  if (engine::GameObject* screen = mainContent.Get()) screen->SetActive(active);
}

void Map::SwithOffCloseButton(bool active) {
  if (engine::Button* button = closeButton.Get()) button->gameObject().SetActive(active);
}

bool Map::IsOpen() const {
  const engine::GameObject* screen = mainContent.Get();
  return screen && screen->ActiveSelf();
}

void Map::Fields(engine::FieldVisitor& v) {
  v.Field("scrollRect", scrollRect);
  v.Field("content", content);
  v.Field("mapPopupConfig", mapPopupConfig);
  v.Field("closeButton", closeButton);
  v.Field("mainContent", mainContent);
}

void Map::Start() {
  if (closeWired_) return;
  if (engine::Button* button = closeButton.Get()) {
    // The listener outlives nothing it uses: a destroyed map reads as none.
    button->AddListener([self = engine::Ref<Map>(this)] {
      if (Map* map = self.Get()) map->SetActiveMap(false);
    });
    closeWired_ = true;
  }
}

void Map::BuildPages() {
  isBuildMap = true;
  engine::RectTransform* container = content.Get();
  if (!container) {
    engine::Log::Warning("Map: no page container; the sea map has no pages");
    return;
  }
  TableLoader::Load<MapPopupConfig>(mapPopupConfig)->Initialize(container->transform());
}

}  // namespace game
