#pragma once
// Crew: the member screen: portrait on the rarity's colour, name, level, profession, base skills
// with the next level's gain, special skills with their strengths, equip or unequip, and the
// level-up for rum (or the max-level state).

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/BasePopup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class AddedStatsCell;

class CrewMemberUpgradePopup : public BasePopup {
 public:
  /// Raised after every level-up.
  static inline engine::Event<> OnCharacterUpgraded;

  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> professionText;
  engine::Ref<engine::Image> professionIcon;
  engine::Ref<engine::Image> portrait;
  engine::Ref<engine::Image> rarityBackground;
  engine::Ref<engine::Button> equipButton;
  engine::Ref<engine::Text> equipButtonText;
  engine::Ref<engine::GameObject> equipMarker;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Text> upgradeButtonText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::GameObject> priceIcon;
  engine::Ref<engine::Text> parametersTitle;
  engine::Ref<engine::Text> legendaryTitle;
  /// Base skills: health, damage, repair.
  std::vector<engine::Ref<AddedStatsCell>> statRows;
  /// Special-skill rows.
  engine::Ref<engine::RectTransform> skillsContent;
  engine::TemplateRef skillRowTemplate;
  float skillRowHeight = 64.0f;
  /// Distance between two shown base-skill rows.
  float rowStep = 84.0f;

  /// The member shown (its uid) and whether it was opened from a slot card.
  int currentUid = 0;
  bool currentIsSlotCard = false;

  /// Shows the member with this uid.
  void Show(int uid, bool slotCard);
  /// Rebuilds every text and row from the member's current data.
  void Rebuild();
  /// The equip button: unequip for a slot card, else equip; then the screen closes.
  void EquipAction();
  /// The upgrade button.
  void UpgradeCrewMember();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;

 private:
  void DrawStats();
  void DrawSkills();

  engine::EventToken equipToken_, upgradeToken_;
  float firstRowY_ = 0.0f;
};

}  // namespace game
