#pragma once
// A fixed label of the building windows: the text of `key` from the localisation table, set on
// creation on the Text of the same object.

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace game {

class LocalizedLabel : public engine::Component {
 public:
  std::string key;

  void Fields(engine::FieldVisitor& v) override { v.Field("key", key); }
  /// Reusable as it is: its state is its field.
  void ResetForReuse() {}
  void Awake() override;
};

}  // namespace game
