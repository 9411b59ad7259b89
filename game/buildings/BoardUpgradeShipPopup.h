#pragma once
// The ship-upgrade popup of a built shipyard: one row per stat (health, damage, guns, speed,
// hold) with its buy button, the ship's picture, level and experience bar. Closing it raises
// OnClose (the shipyard then asks for an interstitial).

#include <string_view>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/buildings/CellType.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class BoardShipPopupCell;
class BuildingShipyard;

class BoardUpgradeShipPopup : public engine::Component {
 public:
  /// Raised whenever the popup is hidden.
  static inline engine::Event<> OnClose;

  engine::Ref<BoardShipPopupCell> healthCell;
  engine::Ref<BoardShipPopupCell> damageCell;
  engine::Ref<BoardShipPopupCell> gunsCell;
  engine::Ref<BoardShipPopupCell> speedCell;
  engine::Ref<BoardShipPopupCell> holdCell;
  engine::Ref<engine::Image> shipImage;
  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Text> nextLevelLevelText;
  engine::Ref<engine::Text> levelProgressText;
  engine::Ref<engine::Text> header;
  engine::Ref<engine::Slider> experienceSlider;
  engine::Ref<engine::Button> closeButton;

  /// Shows the popup and refreshes it.
  void UpdateShipBoard();
  /// Refreshes the five rows, the picture and the experience bar.
  void UpdateAllValues();
  void UpdateProgressBar();
  /// Hides the popup.
  void ClosePopupWindow();
  /// The ship's picture (a sprite name; kept when the atlas has no such sprite).
  void SetShipPicture(std::string_view sprite);

  /// A buy button: try the stat, warn when it fails, refresh.
  void OnBuy(CellType stat);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  BuildingShipyard* Shipyard() const;
  void UpdateCell(CellType stat, BoardShipPopupCell* cell);
  int LiveValue(CellType stat, int tableValue) const;

  engine::Subscription upgraded_;
  bool wired_ = false;
};

}  // namespace game
