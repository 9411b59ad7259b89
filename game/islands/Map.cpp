/*
 * Runs the sea map screen, whose pages are created on the first SetActiveMap call and kept
 * afterwards. Opening closes other popups and then activates mainContent; closing only deactivates
 * it. The page set and the current location come from the shared popup config, which in turn names
 * the island order table. BuildPages also sizes the scroll container to fit what it created.
 */
#include "game/islands/Map.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/TableLoader.h"
#include "game/islands/MapPopupConfig.h"
#include "game/islands/MapPopupContent.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/publisher/Vorlane.h"
#include "game/ui/UIManager.h"

namespace game {

void Map::SetActiveMap(bool active) {
  // Runs on the first call even when that call hides the map; later calls reuse the pages.
  if (!isBuildMap) BuildPages();
  // The map is a full screen: no popup stays open under it.
  if (active)
    if (UIManager* manager = UIManager::Find()) manager->CloseEveryPopup();
  if (engine::GameObject* screen = mainContent.Get()) screen->SetActive(active);
}

void Map::SwithOffCloseButton(bool active) {
  if (engine::Button* button = closeButton.Get()) button->gameObject().SetActive(active);
}

bool Map::IsOpen() const {
  const engine::GameObject* screen = mainContent.Get();
  // Looks at the screen's own flag, so an inactive parent does not count as closed; a map without
  // a screen reads as closed.
  return screen && screen->ActiveSelf();
}

int Map::TotalIslands() const {
  return Config().TotalIslands();
}

int Map::CurrentLocation() const {
  // The order table's name is taken from the popup config, so both must be loadable for this to
  // answer.
  return TableLoader::Load<OrderIslandConfig>(Config().orderIslandConfig)->Island();
}

void Map::Fields(engine::FieldVisitor& v) {
  v.Field("scrollRect", scrollRect);
  v.Field("content", content);
  v.Field("mapPopupConfig", mapPopupConfig);
  v.Field("closeButton", closeButton);
  v.Field("mainContent", mainContent);
  v.Field("header", header);
  v.Field("comingSoonSea", comingSoonSea);
}

void Map::Start() {
  if (engine::Text* text = header.Get())
    text->SetText(Vorlane::getLocalizedString("map_popup_header"));
  if (engine::Text* text = comingSoonSea.Get())
    text->SetText(Vorlane::getLocalizedString("map_pupup_coming_soon"));
  // The captions above are set on each Start, but a second listener must not be added. Without a
  // button the flag stays false, so a later Start can still wire one.
  if (closeWired_) return;
  if (engine::Button* button = closeButton.Get()) {
    // The listener outlives nothing it uses: a destroyed map reads as none.
    button->AddListener([self = engine::Ref<Map>(this)] {
      if (Map* map = self.Get()) map->SetActiveMap(false);
    });
    closeWired_ = true;
  }
}

const MapPopupConfig& Map::Config() const {
  // Shared for the runtime's life, so the reference stays good.
  return *TableLoader::Load<MapPopupConfig>(mapPopupConfig);
}

void Map::BuildPages() {
  // Set before anything can fail, so a missing container is warned about once and not tried again
  // at each opening.
  isBuildMap = true;
  engine::RectTransform* container = content.Get();
  if (!container) {
    engine::Log::Warning("Map: no page container; the sea map has no pages");
    return;
  }
  const MapPopupConfig& config = Config();
  const std::vector<MapPopupContent*> pages = config.Initialize(container->transform());
  float height = 0.0f;
  // Pages without a RectTransform add nothing to the height. Three pages of 800 and a closing page
  // of 400 make the container 2800 high.
  for (MapPopupContent* page : pages)
    if (auto* rect = page->GetComponent<engine::RectTransform>()) height += rect->sizeDelta.y;
  // The closing page is optional, and its height is added to the total so that it can be scrolled
  // into view.
  if (const engine::Template* tmpl = config.mapPopupContentComingSun.Get()) {
    // It places itself after the pages whenever it is shown.
    if (engine::GameObject* soon = scene().Instantiate(*tmpl, &container->transform()))
      if (auto* rect = soon->GetComponent<engine::RectTransform>()) height += rect->sizeDelta.y;
  }
  // The scroll view scrolls over exactly the pages.
  if (height > 0.0f) container->sizeDelta.y = height;
}

}  // namespace game
