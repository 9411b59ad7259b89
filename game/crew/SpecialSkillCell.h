#pragma once
// Crew: one special skill in a list: its icon and name; a tap opens its description bubble, and
// opening one closes the others of the same list; the next press anywhere closes it again.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/crew/SpecialSkillType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class SpecialSkillCell : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::GameObject> descriptionBubble;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Button> button;

  /// Fills the cell: "<b>name</b>" and the description with `value` as its first value.
  /// `filled` false leaves the texts empty (the kinds without an effect).
  void Fill(SpecialSkillType type, int value, bool filled);
  /// The localised description shown.
  const std::string& Description() const { return description_; }
  /// Opens or closes the bubble.
  void SetDescriptionOpen(bool open);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  /// A new press anywhere closes an open description.
  void Update() override;

 private:
  std::string description_;
  bool pressed_ = false;
  bool closedByPress_ = false;
  engine::EventToken clickToken_;
};

}  // namespace game
