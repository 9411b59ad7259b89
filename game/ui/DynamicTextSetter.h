#pragma once
// A label whose text is set from code (the floating warning text, the "coming soon" label).

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class DynamicTextSetter : public engine::Component {
 public:
  /// The label (the first one on this object or below it when not set).
  engine::Ref<engine::Text> text;

  /// Shows `value` in the label.
  void SetText(std::string_view value);

  void Fields(engine::FieldVisitor& v) override;
  /// Reusable as it is: its state is its fields.
  void ResetForReuse() {}
  void Awake() override;

 private:
  engine::Text* Label();
};

}  // namespace game
