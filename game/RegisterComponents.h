#pragma once
// Makes every game component type known to the content loader. Call once at start-up.

namespace game {

void RegisterComponents();

}  // namespace game
