/*
 * Ties content names to C++ component types, so that a content file naming one of them can have
 * that component built. RegisterIslandsComponents does all the work by filling the process-wide
 * ComponentRegistry; it creates no component itself. It has to run before content that uses these
 * names is read.
 */
#include "game/islands/RegisterIslands.h"

#include "engine/content/ComponentRegistry.h"
#include "game/islands/CurrentMapButton.h"
#include "game/islands/GoToNewIsland.h"
#include "game/islands/LoadingWindow.h"
#include "game/islands/Map.h"
#include "game/islands/MapButton.h"
#include "game/islands/MapPopupContent.h"
#include "game/islands/MapPopupContentComingSun.h"
#include "game/islands/NewWordLabel.h"
#include "game/islands/SceneTransition.h"
#include "game/islands/ViewingButton.h"
#include "game/islands/ViewingNewContent.h"
#include "game/islands/ViewingWindow.h"
#include "game/islands/WindowNextIslandLocalization.h"

namespace game {

void RegisterIslandsComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  // Each string is the lookup key and here equals the class name. Renaming a class leaves content
  // working as long as its string stays the same.
  registry.Register<SceneTransition>("SceneTransition");
  registry.Register<LoadingWindow>("LoadingWindow");
  registry.Register<Map>("Map");
  registry.Register<MapButton>("MapButton");
  registry.Register<CurrentMapButton>("CurrentMapButton");
  registry.Register<MapPopupContent>("MapPopupContent");
  registry.Register<MapPopupContentComingSun>("MapPopupContentComingSun");
  registry.Register<NewWordLabel>("NewWordLabel");
  registry.Register<ViewingButton>("ViewingButton");
  registry.Register<ViewingWindow>("ViewingWindow");
  registry.Register<ViewingNewContent>("ViewingNewContent");
  registry.Register<GoToNewIsland>("GoToNewIsland");
  registry.Register<WindowNextIslandLocalization>("WindowNextIslandLocalization");
}

}  // namespace game
