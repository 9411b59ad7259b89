#include "game/islands/MapPopupContent.h"

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameData.h"
#include "game/islands/Map.h"
#include "game/islands/SceneTransition.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* live = button.Get()) live->gameObject().SetActive(shown);
}

}  // namespace

void MapPopupContent::TransitionToNextIsland() {
  if (moving_) return;
  moving_ = true;
  if (Map* map = FindMap()) {
    map->SwithOffCloseButton(false);
    if (engine::ScrollRect* scroll = map->scrollRect.Get()) scroll->SetEnabled(false);
  }
  if (SceneTransition* transition = SceneTransition::Instance()) {
    if (engine::Image* fade = transition->FadeImage.Get()) fade->gameObject().SetActive(true);
    if (engine::Animator* fadeAnimator = transition->animator.Get()) fadeAnimator->Play("FADE");
  }
  ShowMoveButtons(false);
  StartRoutine(SetTransitionLater());
}

bool MapPopupContent::IsMoveButtonWanted() const {
  if (moving_ || Vorlane::gameConfig().isAutoMapTransition != 0) return false;
  const Map* map = FindMap();
  return map && map->IsTransition && index_ == GameData::IslandNumber() + 1;
}

void MapPopupContent::Fields(engine::FieldVisitor& v) {
  v.Field("index_", index_);
  v.Field("buttonMove_Left", buttonMove_Left);
  v.Field("buttonMove_Right", buttonMove_Right);
}

void MapPopupContent::Start() {
  if (wired_) return;
  wired_ = true;
  for (engine::Button* button : {buttonMove_Left.Get(), buttonMove_Right.Get()}) {
    if (!button) continue;
    button->AddListener([self = engine::Ref<MapPopupContent>(this)] {
      if (MapPopupContent* page = self.Get()) page->TransitionToNextIsland();
    });
  }
}

void MapPopupContent::Update() {
  // The tap's voyage is over once SceneTransition has cleared the map's flag.
  if (moving_) {
    const Map* map = FindMap();
    if (!map || !map->IsTransition) moving_ = false;
  }
  if (!IsMoveButtonWanted()) {
    ShowMoveButtons(false);
    return;
  }
  const bool left = index_ % 2 == 0;
  ShowButton(buttonMove_Left, left);
  ShowButton(buttonMove_Right, !left);
}

engine::Routine MapPopupContent::SetTransitionLater() {
  co_await engine::WaitForSeconds{1.0f};
  if (SceneTransition* transition = SceneTransition::Instance()) transition->IsTransition = true;
}

Map* MapPopupContent::FindMap() const {
  if (Map* map = gameObject().GetComponentInParent<Map>()) return map;
  SceneTransition* transition = SceneTransition::Instance();
  return transition ? transition->map.Get() : nullptr;
}

void MapPopupContent::ShowMoveButtons(bool shown) {
  ShowButton(buttonMove_Left, shown);
  ShowButton(buttonMove_Right, shown);
}

}  // namespace game
