#pragma once
// Makes every engine and game component type known to the content loader. Call once at
// start-up (again is harmless).

namespace game {

void RegisterComponents();

}  // namespace game
