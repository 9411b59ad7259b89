#pragma once
// Crew: one row of a stats window (health, damage or repair): an icon, the current value and
// the added value.

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AddedStatsCell : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> currentValue;
  engine::Ref<engine::Text> addedValue;

  /// Sets both values; an empty added text hides nothing but shows nothing.
  void Set(int current, std::string_view added);

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
