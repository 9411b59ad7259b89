#pragma once
// Offers: the gift button on the HUD. Each time it shows it has its controller (GiftPopup) reset
// its time bar and draw the offer's kind, then raises OnGiftPopupOfferOpened.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class GiftPopup;

class GiftPopupOffer : public engine::Component {
 public:
  /// The controller.
  engine::Ref<GiftPopup> gift;
  /// The button's own Button (a tap opens the gift panel); found on this object when unset.
  engine::Ref<engine::Button> button;
  /// Raised every time the button shows, after the offer was drawn.
  engine::Event<> OnGiftPopupOfferOpened;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::EventToken clickToken_;
};

}  // namespace game
