#pragma once
// Crew: one member card (roster list, the five slots, the bank's result popup). It shows the
// portrait on the rarity's background, the level, the profession icon, the marker of an empty
// profession slot (roster cards) and the marker of an affordable level-up (slot cards). A tap
// opens the member screen.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Currency.h"
#include "game/crew/CellData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CrewMemberCell : public engine::Component {
 public:
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Image> professionIcon;
  engine::Ref<engine::GameObject> tutorialIndicator;
  engine::Ref<engine::GameObject> tutorialUpgradeIndicator;
  engine::Ref<engine::Button> button;

  /// The member shown (a copy; uid 0 for a display-only card).
  CellData cellData;
  /// True for a card inside the equipped-slots area.
  bool isEquipped = false;
  /// Whether a tap opens the member screen.
  bool opensMemberScreen = true;

  /// Shows `data` and refreshes the look.
  void Show(const CellData& data, bool slotCard);
  /// Level text, rarity background, profession icon and both markers.
  void Refresh();
  /// Upgrade marker: only a slot card, and only while the rum pays the next level.
  void RefreshUpgradeMarker();
  /// Opens the member screen with this card.
  void OpenMemberScreen();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCurrencyChanged(Currency currency);

  engine::EventToken clickToken_;
  engine::Subscription increased_, decreased_;
};

}  // namespace game
