/*
 * Places the closing page of the sea map and fills its texts. Start chooses the half once, while
 * OnEnable works out the position again each time the page is enabled.
 */
#include "game/islands/MapPopupContentComingSun.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/islands/Map.h"
#include "game/islands/SceneTransition.h"
#include "game/publisher/Vorlane.h"

namespace game {

void MapPopupContentComingSun::Fields(engine::FieldVisitor& v) {
  v.Field("leftContent", leftContent);
  v.Field("rightContent", rightContent);
  v.Field("comingSoonTexts", comingSoonTexts);
}

void MapPopupContentComingSun::Start() {
  const Map* map = gameObject().GetComponentInParent<Map>();
  if (!map)
    if (SceneTransition* transition = SceneTransition::Instance()) map = transition->map.Get();
  // Island numbers start at 0, so the count is the number this page would have: with 7 islands the
  // last page is 6, a left one, and this page shows its right half. Without a map it shows the
  // left.
  const bool even = map ? map->TotalIslands() % 2 == 0 : true;
  if (engine::GameObject* half = leftContent.Get()) half->SetActive(even);
  if (engine::GameObject* half = rightContent.Get()) half->SetActive(!even);
  const std::string text = Vorlane::getLocalizedString("map_pupup_coming_soon");
  for (const auto& label : comingSoonTexts)
    if (engine::Text* live = label.Get()) live->SetText(text);
}

void MapPopupContentComingSun::OnEnable() {
  engine::Transform& self = transform();
  self.SetAsLastSibling();
  engine::Transform* parent = self.Parent();
  auto* rect = GetComponent<engine::RectTransform>();
  if (!parent || !rect) return;
  // Adds up the heights of the active siblings present now, so the island pages must exist before
  // this page is enabled. Three pages 1000 high put it at -3000.
  float below = 0.0f;
  for (const engine::Transform* sibling : parent->Children()) {
    if (sibling == &self || !sibling->gameObject().ActiveSelf()) continue;
    if (auto* other = sibling->gameObject().GetComponent<engine::RectTransform>())
      below += other->sizeDelta.y;
  }
  rect->anchoredPosition.y = -below;
}

}  // namespace game
