/*
 * Shows the chosen confetti looks, moves the rain pieces by hand each frame, and hides everything
 * on a press. Both public switches go through SetShown, which keeps playing_ in step with the
 * objects; Update does nothing while playing_ is false. Switching off also enables the joystick
 * again, provided the manager reports the next island as available.
 */
#include "game/missions/ConfettiEffects.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/MissionsManager.h"
#include "game/missions/SceneLookup.h"
#include "game/ui/Tutorial.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

bool PressedThisFrame() {
  const engine::Input& input = engine::Input::Current();
  if (input.GetMouseButtonDown(0)) return true;
  for (const engine::Touch& touch : input.Touches())
    if (touch.phase == engine::TouchPhase::Began) return true;
  return false;
}

}  // namespace

void ConfettiEffects::Fields(engine::FieldVisitor& v) {
  v.Field("rain", rain);
  v.Field("bombs", bombs);
  v.Field("fountains", fountains);
  v.Field("isTypeRain", isTypeRain);
  v.Field("isTypeBomb", isTypeBomb);
  v.Field("isTypeFountain", isTypeFountain);
  v.Field("fallSpeed", fallSpeed);
  v.Field("wrapHeight", wrapHeight);
}

void ConfettiEffects::ActivatingConfetti() {
  Tutorial::nonAction = 0.0f;
  SetShown(true);
}

void ConfettiEffects::SwitchOffConfetti() {
  Tutorial::nonAction = 0.0f;
  MissionsManager* manager = FindInScene<MissionsManager>();
  if (manager && manager->IsAvailableNextIsland()) {
    if (engine::Joystick* stick = joystick_.Get()) stick->SetEnabled(true);
  }
  SetShown(false);
}

// A look appears only if its type flag is set, but hiding ignores the flags, so a flag changed
// during play cannot leave a look on screen.
void ConfettiEffects::SetShown(bool shown) {
  playing_ = shown;
  Show(rain, shown && isTypeRain);
  for (const auto& bomb : bombs) Show(bomb, shown && isTypeBomb);
  for (const auto& fountain : fountains) Show(fountain, shown && isTypeFountain);
}

void ConfettiEffects::Update() {
  if (!playing_) return;
  // The scene is searched by name only after a press, because the cheaper test comes first.
  if (PressedThisFrame() && !scene().Find(kCheatBaseName)) {
    SwitchOffConfetti();
    return;
  }
  Fall(runtime().Clock().DeltaTime());
}

void ConfettiEffects::Fall(float deltaTime) {
  engine::GameObject* shower = rain.Get();
  if (!shower) return;
  for (engine::Transform* child : shower->transform().Children()) {
    auto* piece = child->gameObject().GetComponent<engine::RectTransform>();
    if (!piece) continue;
    piece->anchoredPosition.y -= fallSpeed * deltaTime;
    // Adding wrapHeight rather than resetting to zero keeps the overshoot: with 2200, a piece at
    // -2207 goes to -7, so the spacing between pieces survives the wrap. The sway below depends on
    // this height and repeats about every 628 units of fall.
    if (piece->anchoredPosition.y < -wrapHeight) piece->anchoredPosition.y += wrapHeight;
    // A slow sway, different for every piece, so the shower does not fall as a block.
    piece->anchoredPosition.x += std::sin(piece->anchoredPosition.y * 0.01f) * 40.0f * deltaTime;
  }
}

}  // namespace game
