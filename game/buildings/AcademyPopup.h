#pragma once
// The academy popup of a built academy: four buff rows (critical strike, manoeuvre, intimidation,
// gentle robbing), each bought for black marks. The critical value has no row.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/BuffType.h"

namespace engine {
class Button;
}

namespace game {

class AcademyPopupCell;
class BuildingAcademy;

class AcademyPopup : public engine::Component {
 public:
  engine::Ref<AcademyPopupCell> intimidationCell;
  engine::Ref<AcademyPopupCell> spawnReduceCell;
  engine::Ref<AcademyPopupCell> luckCell;
  engine::Ref<AcademyPopupCell> critChanceCell;
  engine::Ref<engine::Button> closeButton;

  /// Wires the buttons.
  void Initialize();
  void UpdateAllValues();
  void UpdateCell(BuffType type, AcademyPopupCell* cell);
  /// A buy button: the purchase, then a refresh.
  void BaseUpdate(BuffType type);
  void ClosePopupWindow();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override { Initialize(); }
  void OnEnable() override { UpdateAllValues(); }

 private:
  BuildingAcademy* Academy() const;
};

}  // namespace game
