/*
 * Shows one special skill and manages its description bubble. Fill writes the icon and texts,
 * while the button listener set up in Awake and the polling in Update share control of the bubble.
 * Update closes it on a new press and notes in closedByPress_ whether it had been open, and the
 * click handler reads that note to decide whether to open it.
 */
#include "game/crew/SpecialSkillCell.h"

#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/crew/CrewManager.h"
#include "game/crew/CrewUi.h"
#include "game/crew/SpecialSkillsConfig.h"

namespace game {

void SpecialSkillCell::Fields(engine::FieldVisitor& v) {
  v.Field("icon", icon);
  v.Field("text", text);
  v.Field("descriptionBubble", descriptionBubble);
  v.Field("descriptionText", descriptionText);
  v.Field("button", button);
}

void SpecialSkillCell::Awake() {
  CrewUi::SetActive(descriptionBubble, false);
  if (engine::Button* b = button.Get())
    clickToken_ = b->AddListener([this] {
      // Decided before the loop below, which also closes this cell. Tapping an open cell: the
      // press closes the bubble and sets closedByPress_, so the click yields false and it stays
      // closed.
      const bool open =
          descriptionBubble.Get() && !descriptionBubble.Get()->ActiveSelf() && !closedByPress_;
      // The note counts for one click only; left set, it would block the next opening.
      closedByPress_ = false;
      if (engine::Transform* parent = transform().Parent())
        for (engine::Transform* sibling : parent->Children())
          if (auto* cell = sibling->gameObject().GetComponent<SpecialSkillCell>())
            cell->SetDescriptionOpen(false);
      SetDescriptionOpen(open);
    });
}

void SpecialSkillCell::Update() {
  const bool pressed = runtime().Service<engine::Input>().TouchCount() > 0;
  // True only on the update where touching begins, so a held finger does not close the bubble
  // repeatedly.
  if (pressed && !pressed_) {
    // Remember it, so the tap that closed the bubble on its own cell does not open it again.
    closedByPress_ = descriptionBubble.Get() && descriptionBubble.Get()->ActiveSelf();
    SetDescriptionOpen(false);
  }
  pressed_ = pressed;
}

void SpecialSkillCell::SetDescriptionOpen(bool open) {
  CrewUi::SetActive(descriptionBubble, open);
}

void SpecialSkillCell::Fill(SpecialSkillType type, int value, bool filled) {
  // The icon is set even for an unfilled cell; without a manager or a matching entry the previous
  // sprite stays.
  if (CrewManager::Exists())
    if (const SpecialSkillData* data =
            CrewManager::Instance()->SpecialSkills().GetSpecialSkill(type))
      CrewUi::SetSprite(icon, data->icon);
  if (!filled) {
    description_.clear();
    CrewUi::SetText(text, "");
    CrewUi::SetText(descriptionText, "");
    return;
  }
  const std::string number = std::to_string(value);
  description_ = CrewUi::L(SpecialSkillsConfig::DescriptionKey(type), &number);
  CrewUi::SetText(text,
                  "<b>" + CrewUi::L(SpecialSkillsConfig::NameKey(type)) + "</b> " + description_);
  CrewUi::SetText(descriptionText, description_);
}

}  // namespace game
