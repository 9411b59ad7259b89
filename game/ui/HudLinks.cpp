/*
 * Copies this component's canvas and template references into the scene's GameData when it awakes.
 */
#include "game/ui/HudLinks.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameData.h"

namespace game {

void HudLinks::Fields(engine::FieldVisitor& v) {
  v.Field("canvas", canvas);
  v.Field("interactiveCanvas", interactiveCanvas);
  v.Field("joysticCanvas", joysticCanvas);
  v.Field("WarningText", WarningText);
}

void HudLinks::Link() {
  GameData* data = scene().FindObjectOfType<GameData>(true);
  // Without a GameData nothing is linked, and Awake does not try again later.
  if (!data) return;
  // A value already present wins, so calling Link again does not replace it.
  if (!data->canvas) data->canvas = canvas;
  if (!data->interactiveCanvas) data->interactiveCanvas = interactiveCanvas;
  if (!data->joysticCanvas) data->joysticCanvas = joysticCanvas;
  if (!data->WarningText) data->WarningText = WarningText;
}

}  // namespace game
