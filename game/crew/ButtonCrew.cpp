/*
 * Attaches the crew screen to the button on the parent object; without a parent or a button there,
 * no listener is added.
 */
#include "game/crew/ButtonCrew.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/UIManager.h"

namespace game {

void ButtonCrew::Awake() {
  if (engine::Transform* parent = transform().Parent())
    if (auto* tab = parent->gameObject().GetComponent<engine::Button>())
      clickToken_ = tab->AddListener([] {
        if (UIManager* manager = UIManager::Find()) manager->SetActiveCrewPopup(true);
      });
}

}  // namespace game
