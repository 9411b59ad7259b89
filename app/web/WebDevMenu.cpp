// The developer menu is left out of the browser build (it needs Dear ImGui's desktop back ends):
// the window's calls find a menu that never opens.

#include "app/desktop/DevMenu.h"

namespace desktop {

DevMenu::~DevMenu() = default;

bool DevMenu::Init(GLFWwindow*, std::string& error) {
  error = "the developer menu is not part of the browser build";
  return false;
}

bool DevMenu::WantsPointer(engine::Vector2) const {
  return false;
}

bool DevMenu::WantsKeyboard() const {
  return false;
}

void DevMenu::Draw(DevMenuModel&) {}

}  // namespace desktop
