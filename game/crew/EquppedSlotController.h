#pragma once
// Crew: one of the five slots on the crew screen: its own slot card, a background shown while
// the slot is empty, and the profession it serves.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/crew/CellData.h"
#include "game/crew/ProfessionType.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CrewMemberCell;

class EquppedSlotController : public engine::Component {
 public:
  game::ProfessionType ProfessionType = game::ProfessionType::Captain;
  engine::Ref<CrewMemberCell> Cell;
  engine::Ref<engine::GameObject> emptyBackground;
  engine::Ref<engine::Text> professionLabel;

  /// Shows `member` in the slot card and hides the empty background.
  void EnableCell(const CellData& member);
  /// Shows the empty background and hides the card.
  void DisableCell();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace game
