#pragma once
// Makes every engine component type known to the content loader (colliders, widgets, cameras,
// joystick, audio, effects, shapes, animator). Calling it again is harmless.

namespace engine {

void RegisterEngineComponents();

}  // namespace engine
