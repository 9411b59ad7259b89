/*
 * Ties a Button's click event to a virtual call from Awake until OnDestroy.
 */
#include "game/ui/ButtonBase.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonBase::Awake() {
  button_ = GetComponent<engine::Button>();
  if (engine::Button* b = button_.Get()) token_ = b->AddListener([this] { OnButtonClick(); });
}

engine::Button* ButtonBase::button() const {
  return button_.Get();
}

void ButtonBase::OnDestroy() {
  // The listener captures this, so it must not outlive the component.
  if (engine::Button* b = button_.Get()) b->RemoveListener(token_);
}

}  // namespace game
