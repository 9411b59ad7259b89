/*
 * Keeps a marker on its target's screen position, or at the screen edge when the target is out of
 * view. LateUpdate projects the target, converts the marker's size to pixels and passes both to
 * Place, a pure calculation whose `corrected` result then picks the animator state.
 */
#include "game/ui/UIIslandMarker.h"

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/ui/UILinkToWorldPosition.h"

namespace game {

void UIIslandMarker::Fields(engine::FieldVisitor& v) {
  v.Field("WorldPoint", WorldPoint);
  v.Field("marker", marker);
  v.Field("offsets", offsets);
  v.Field("animator", animator);
}

void UIIslandMarker::Awake() {
  if (!marker) marker = GetComponent<engine::RectTransform>();
  UILinkToWorldPosition::PinBeneathInterface(gameObject());
}

// Example for the right edge: on a 1000 wide screen, a 100 wide marker at x 980 with offsets.x 20
// gives right = 1000 - 1030 - 20 = -50, so it moves to 930 and its right side stops at 980.
engine::Vector2 UIIslandMarker::Place(engine::Vector2 target, engine::Vector2 screen,
                                      engine::Vector2 markerSize, const MarkerOffsets& offsets,
                                      bool& corrected) {
  const float x = target.x;
  const float y = target.y;
  const float w = screen.x;
  const float h = screen.y;
  // A zero divisor leaves its margin out rather than dividing by zero.
  const float topMargin = offsets.z != 0.0f ? h / offsets.z : 0.0f;
  // The sign matters: a positive divisor lets the marker pass the top or bottom edge by that share
  // of the height, a negative one holds it inside. On an 800 high screen, -10 keeps it 80 pixels
  // in.
  const float bottomMargin = offsets.w != 0.0f ? h / offsets.w : 0.0f;
  // Every test reads the uncorrected point; their corrections add up.
  const float right = w - (x + markerSize.x / 2.0f) - offsets.x;
  const float left = offsets.y + markerSize.x / 2.0f - x;
  const float top = topMargin + (h - (y + markerSize.y / 2.0f));
  const float bottom = markerSize.y / 2.0f - y - bottomMargin;
  engine::Vector2 placed = target;
  corrected = false;
  if (right < 0.0f) {
    placed.x += right;
    corrected = true;
  }
  if (left > 0.0f) {
    placed.x += left;
    corrected = true;
  }
  if (top < 0.0f) {
    placed.y += top;
    corrected = true;
  }
  if (bottom > 0.0f) {
    placed.y += bottom;
    corrected = true;
  }
  return placed;
}

void UIIslandMarker::LateUpdate() {
  engine::GameObject* target = WorldPoint.Get();
  engine::RectTransform* rect = marker.Get();
  engine::Camera* camera = view_.MainCamera(scene());
  if (!target || !rect || !camera) return;
  engine::Vector3 screen = camera->WorldToScreenPoint(target->transform().Position());
  const engine::Vector2 size{static_cast<float>(camera->PixelWidth()),
                             static_cast<float>(camera->PixelHeight())};
  if (screen.z < 0.0f) {
    // Behind the camera the projection comes out mirrored: mirror it back and drop it below the
    // screen, so the marker holds the bottom edge on the target's side.
    screen.x = size.x - screen.x;
    // Far enough down that the bottom test in Place catches it: at height 800, a 60 high marker
    // with offsets.w 0 gives bottom = 30 + 800 = 830 and lands at y 30.
    screen.y = -size.y;
  }
  // Place works in screen pixels, so sizeDelta is multiplied by the canvas scale: 50 units at
  // scale 2 count as 100 pixels. Without a canvas the factor stays 1.
  float scale = 1.0f;
  if (GameData* data = scene().FindObjectOfType<GameData>(true)) {
    if (engine::Canvas* canvas = data->canvas.Get()) scale = canvas->ScaleFactor();
  }
  const engine::Vector2 markerSize = rect->sizeDelta * scale;
  bool corrected = false;
  const engine::Vector2 placed = Place({screen.x, screen.y}, size, markerSize, offsets, corrected);
  rect->SetScreenPosition(placed);
  if (engine::Animator* anim = animator.Get()) {
    const char* state = corrected ? "IN" : "OUT";
    // Play is called only when the state changes, not on every frame the marker stays at an edge.
    if (anim->CurrentState() != state) anim->Play(state);
  }
}

}  // namespace game
