#pragma once
// The floating countdown over an empty spawn point or a closed chest: a label, the link that pins
// it to a world point, and the advert picture shown while the wait can be shortened by an advert.

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class UILinkToWorldPosition;

class ProgressTimer : public engine::Component {
 public:
  /// The countdown label.
  engine::Ref<engine::Text> text;
  /// Pins the widget to its owner's point (found on this object when not set).
  engine::Ref<UILinkToWorldPosition> link;
  /// The advert picture.
  engine::Ref<engine::GameObject> rewardImage;

  /// The label's text (empty without a label).
  std::string Text() const;
  /// Sets the label.
  void SetText(std::string_view value);
  /// Shows or hides the advert picture.
  void SetRewardVisible(bool visible);
  /// True while the advert picture is shown.
  bool IsRewardVisible() const;
  /// Pins the widget to `point` (nullptr: none).
  void Anchor(engine::GameObject* point);

  void Fields(engine::FieldVisitor& v) override;
  /// Reusable as it is: its state is its fields (Awake fills the missing links again).
  void ResetForReuse() {}
  void Awake() override;
};

}  // namespace game
