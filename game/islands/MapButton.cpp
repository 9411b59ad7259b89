/*
 * Switches the map button between its accented and usual looks by turning scene objects on and
 * off, and starts or stops the scene's confetti to match. Objects that are gone are skipped.
 */
#include "game/islands/MapButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "game/missions/ConfettiEffects.h"
#include "game/missions/SceneLookup.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void MapButton::AccentButton() {
  const int mode = Vorlane::gameConfig().isAutoMapTransition;
  if (mode == 0 || mode == 1) {
    // The size check lets content list fewer controls than there are modes.
    if (mode < static_cast<int>(nextIsland.size())) Show(nextIsland[mode], true);
    Show(messege, true);
    Show(currentButton, false);
  }
  if (ConfettiEffects* confetti = FindInScene<ConfettiEffects>()) confetti->ActivatingConfetti();
}

void MapButton::UsualButton() {
  // Hides the controls of both modes, so the result does not depend on which mode was accented.
  for (const auto& control : nextIsland) Show(control, false);
  Show(messege, false);
  Show(currentButton, true);
  if (ConfettiEffects* confetti = FindInScene<ConfettiEffects>(); confetti && confetti->IsPlaying())
    confetti->SwitchOffConfetti();
}

void MapButton::Fields(engine::FieldVisitor& v) {
  v.Field("nextIsland", nextIsland);
  v.Field("messege", messege);
  v.Field("currentButton", currentButton);
}

}  // namespace game
