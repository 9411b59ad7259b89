/*
 * Shows the reward picture matching the active scene each time the popup is enabled, and wires its
 * close button once.
 */
#include "game/islands/GoToNewIsland.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"

namespace game {

void GoToNewIsland::Close() {
  gameObject().SetActive(false);
}

void GoToNewIsland::Fields(engine::FieldVisitor& v) {
  v.Field("rewards", rewards);
  v.Field("closeButton", closeButton);
}

void GoToNewIsland::Start() {
  if (closeWired_) return;
  if (engine::Button* button = closeButton.Get()) {
    // The listener holds a reference instead of a raw pointer, so a click after the popup is
    // destroyed does nothing.
    button->AddListener([self = engine::Ref<GoToNewIsland>(this)] {
      if (GoToNewIsland* popup = self.Get()) popup->Close();
    });
    closeWired_ = true;
  }
}

void GoToNewIsland::OnEnable() {
  const int scene = runtime().ActiveSceneNumber();
  // In scene 2 only rewards[2] is shown; a scene number past the list hides every picture.
  for (size_t i = 0; i < rewards.size(); ++i)
    if (engine::GameObject* picture = rewards[i].Get())
      picture->SetActive(static_cast<int>(i) == scene);
}

}  // namespace game
