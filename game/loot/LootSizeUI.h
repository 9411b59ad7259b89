#pragma once
// Loot: the floating label over a barrel pile that shows how many barrels are left in it.

#include <string_view>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class UILinkToWorldPosition;

class LootSizeUI : public engine::Component {
 public:
  /// The count's label.
  engine::Ref<engine::Text> text;
  /// Pins the label to the pile (found on this object when not set).
  engine::Ref<UILinkToWorldPosition> link;

  /// Sets the label's text.
  void CheckLootSizeUI(std::string_view size);
  /// The label's text (empty without a label).
  std::string_view Text() const;

  void Fields(engine::FieldVisitor& v) override;
  /// Reusable as it is: its state is its fields.
  void ResetForReuse() {}
  void Awake() override;
};

}  // namespace game
