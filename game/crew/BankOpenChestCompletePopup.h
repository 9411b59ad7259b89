#pragma once
// Crew: the bank's result popup: the drawn pirates, one large card for a single pirate or a
// grid of cards for several.

#include <string>
#include <utility>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/ui/BasePopup.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class CrewMemberCell;

class BankOpenChestCompletePopup : public BasePopup {
 public:
  engine::Ref<engine::Text> header;
  engine::Ref<engine::Text> claimText;
  engine::Ref<engine::GameObject> singleView;
  engine::Ref<CrewMemberCell> singleCell;
  engine::Ref<engine::Text> singleName;
  engine::Ref<engine::Text> singleLevel;
  engine::Ref<engine::GameObject> listView;
  engine::Ref<engine::RectTransform> listContent;
  engine::TemplateRef cellTemplate;
  int columns = 5;
  float cellWidth = 170.0f;
  float cellHeight = 200.0f;
  float spacing = 16.0f;

  /// Shows the drawn (character id, rarity) list in draw order.
  void Init(const std::vector<std::pair<std::string, int>>& drawn);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace game
