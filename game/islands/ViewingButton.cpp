/*
 * Turns a tap on a map page's buttons into a preview of that page's island. Start attaches
 * OpenPreview to each button, and OpenPreview reaches the window through the living
 * SceneTransition.
 */
#include "game/islands/ViewingButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/islands/Map.h"
#include "game/islands/SceneTransition.h"
#include "game/islands/ViewingWindow.h"

namespace game {

void ViewingButton::Fields(engine::FieldVisitor& v) {
  v.Field("IslandIndex", IslandIndex);
  v.Field("buttons", buttons);
  v.Field("map", map);
}

void ViewingButton::Start() {
  // Wiring twice would run OpenPreview twice for each tap.
  if (wired_) return;
  wired_ = true;
  for (const auto& ref : buttons) {
    if (engine::Button* button = ref.Get()) {
      button->AddListener([self = engine::Ref<ViewingButton>(this)] {
        if (ViewingButton* live = self.Get()) live->OpenPreview();
      });
    }
  }
}

// With no map found the voyage check is skipped and the preview can still open. A missing
// transition, window object or ViewingWindow component ends the call quietly.
void ViewingButton::OpenPreview() {
  const Map* seaMap = FindMap();
  if (seaMap && seaMap->IsTransition) return;
  SceneTransition* transition = SceneTransition::Instance();
  engine::GameObject* object = transition ? transition->viewingWindow.Get() : nullptr;
  ViewingWindow* window = object ? object->GetComponent<ViewingWindow>() : nullptr;
  if (window) window->Show(IslandIndex);
}

Map* ViewingButton::FindMap() const {
  if (Map* set = map.Get()) return set;
  if (Map* above = gameObject().GetComponentInParent<Map>()) return above;
  SceneTransition* transition = SceneTransition::Instance();
  return transition ? transition->map.Get() : nullptr;
}

}  // namespace game
