#pragma once
// Crew: the crew screen: the five slots, the roster (a scroll view of cards; equipped members
// sit in their slots instead), the active special skills, and the ship totals with the crew's
// share. Shown, it recalculates the crew; hidden, it reports the crew's state. It redraws on
// every crew change while shown.

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/BasePopup.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class AddedStatsCell;
class CrewMemberCell;
class EquppedSlotController;

class CrewPopup : public BasePopup {
 public:
  /// One per profession, in profession order.
  std::vector<engine::Ref<EquppedSlotController>> slotControllers;
  /// The roster scroll view's content, the card template and the grid's geometry.
  engine::Ref<engine::RectTransform> rosterContent;
  engine::TemplateRef cellTemplate;
  int columns = 4;
  float cellWidth = 220.0f;
  float cellHeight = 250.0f;
  float spacing = 24.0f;
  /// The active special skills' list and its row template.
  engine::Ref<engine::RectTransform> skillsContent;
  engine::TemplateRef skillCellTemplate;
  float skillRowHeight = 64.0f;
  engine::Ref<engine::Text> noSkillsText;
  /// Ship totals: health, damage, repair.
  std::vector<engine::Ref<AddedStatsCell>> addedStats;
  /// Captions.
  engine::Ref<engine::Text> header;
  engine::Ref<engine::Text> abilitiesTitle;
  engine::Ref<engine::Text> collectionTitle;

  /// Rebuilds the slots, the roster, the skills and the totals.
  void Redraw();
  /// The roster cards currently shown, in roster order.
  std::vector<CrewMemberCell*> RosterCells() const;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DrawSlots();
  void DrawRoster();
  void DrawSkills();
  void DrawTotals();

  engine::Subscription changed_, recalculated_;
  bool redrawing_ = false;
};

}  // namespace game
