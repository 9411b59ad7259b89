#pragma once
// Sits on the root of the HUD template and hands the scene's GameData the canvases that live
// inside it. A scene file can only name the root of a placed template, so GameData's canvas,
// interactiveCanvas and joysticCanvas (and the warning-text template) are filled from here on
// creation wherever the scene left them unset. Place the HUD before the objects that use those
// canvases on creation (health bars, spawn-point timers), so this runs first.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace game {

class HudLinks : public engine::Component {
 public:
  /// The main interface canvas.
  engine::Ref<engine::Canvas> canvas;
  /// The overlay canvas for popups and floating texts (outside the main canvas, so hiding the
  /// HUD leaves popups visible).
  engine::Ref<engine::Canvas> interactiveCanvas;
  /// The joystick overlay.
  engine::Ref<engine::GameObject> joysticCanvas;
  /// The floating warning text.
  engine::TemplateRef WarningText;

  /// Fills GameData's unset fields with the ones above.
  void Link();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override { Link(); }
};

}  // namespace game
