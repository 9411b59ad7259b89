#pragma once
// Interactive sea objects: one reward of a dialog choice, authored as data. Value is the amount
// the reward popup shows; Apply grants it.

#include <memory>
#include <string>

#include "engine/content/FieldVisitor.h"

namespace game {

class FindingObjectAction {
 public:
  /// The reward's icon (a sprite name).
  std::string sprite;

  virtual ~FindingObjectAction() = default;

  const std::string& Icon() const { return sprite; }
  /// The amount shown in the reward popup.
  virtual float Value() const = 0;
  /// Grants the reward; never fails (amounts are added without limit).
  virtual void Apply() = 0;

  virtual void Fields(engine::FieldVisitor& v) { v.Field("sprite", sprite); }
};

}  // namespace game
