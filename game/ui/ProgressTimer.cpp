/*
 * Forwards a countdown's text, picture and world anchor to other objects through references that
 * may be empty; without its target a setter does nothing and a getter returns an empty string or
 * false.
 */
#include "game/ui/ProgressTimer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/UILinkToWorldPosition.h"

namespace game {

void ProgressTimer::Fields(engine::FieldVisitor& v) {
  v.Field("text", text);
  v.Field("link", link);
  v.Field("rewardImage", rewardImage);
}

void ProgressTimer::Awake() {
  if (!link) link = GetComponent<UILinkToWorldPosition>();
  if (!text) text = gameObject().GetComponentInChildren<engine::Text>(true);
}

std::string ProgressTimer::Text() const {
  const engine::Text* label = text.Get();
  return label ? label->GetText() : std::string();
}

void ProgressTimer::SetText(std::string_view value) {
  if (engine::Text* label = text.Get()) label->SetText(value);
}

void ProgressTimer::SetRewardVisible(bool visible) {
  // Skips SetActive when the picture already has the wanted state, so repeated calls cost little.
  if (engine::GameObject* image = rewardImage.Get(); image && image->ActiveSelf() != visible)
    image->SetActive(visible);
}

bool ProgressTimer::IsRewardVisible() const {
  const engine::GameObject* image = rewardImage.Get();
  return image && image->ActiveSelf();
}

void ProgressTimer::Anchor(engine::GameObject* point) {
  // Repeats the lookup made in Awake, so anchoring works even when Awake has not filled the link
  // yet.
  if (!link) link = GetComponent<UILinkToWorldPosition>();
  if (UILinkToWorldPosition* pin = link.Get()) pin->SetWorldPoint(point);
}

}  // namespace game
