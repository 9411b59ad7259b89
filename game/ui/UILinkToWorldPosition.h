#pragma once
// Pins an interface element (a health bar, a button, a timer) to a point of the 3D sea. Each frame
// after the world has moved, the element goes to the point's screen position while a 35-unit box
// around the point meets the camera's view volume; otherwise, or when the point lies in the fog
// of war, the element's own canvas is switched off so nothing of it is drawn or hit.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/ui/WorldView.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class UILinkToWorldPosition : public engine::Component {
 public:
  /// The followed object; none switches the element off.
  engine::Ref<engine::GameObject> WorldPoint;
  /// Added to the followed object's position.
  engine::Vector3 worldPointOffset;
  /// Extra distance beyond the lighthouse's range before the fog hides the element.
  float additionalIslandDistance = 0.0f;
  /// The point was inside the view volume at the last update.
  bool IsInsideOfScreen = false;

  /// Full size of the box around the point that is tested against the view volume.
  static constexpr float kBoxSize = 35.0f;
  /// Sorting order of world-pinned widgets: below every interface canvas (the HUD draws at 0 and
  /// above), so bars, tags and countdowns pass under the panels and popups, never over them.
  static constexpr int kWorldPinnedSortingOrder = -10;

  /// Gives `object` a canvas of its own (adding one when missing) sorted at
  /// kWorldPinnedSortingOrder, so it and everything below it draw beneath the interface.
  static engine::Canvas& PinBeneathInterface(engine::GameObject& object);

  /// Follows `point` from now on (nullptr: none).
  void SetWorldPoint(engine::GameObject* point);
  /// The element's own canvas (added on creation when missing); on while the element shows.
  engine::Canvas* OwnCanvas() const;
  /// Places the element now (the frame update does the same).
  void Refresh();

  void Fields(engine::FieldVisitor& v) override;
  /// A reused link finds its canvas and rect again in Awake.
  void ResetForReuse();
  void Awake() override;
  void LateUpdate() override;

 private:
  void SetShown(bool shown);

  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::RectTransform> rect_;
  WorldView view_;
};

}  // namespace game
