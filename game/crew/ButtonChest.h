#pragma once
// Crew: the bank tab's state on the bottom panel: the key counter ("9+" from 10 keys), the marker
// shown while keys pay the cheapest chest, and the one-time tutorial arrow shown while the
// cheapest chest is affordable, until the bank is first opened ("tutor_bank_chest_button_arrow").
// It also opens the bank when its tab is pressed.

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Currency.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonChest : public engine::Component {
 public:
  static constexpr std::string_view kArrowKey = "tutor_bank_chest_button_arrow";

  engine::Ref<engine::Text> keyCounter;
  engine::Ref<engine::GameObject> indicator;
  engine::Ref<engine::GameObject> arrow;

  /// The counter text for a key balance: the number, or "9+" from 10 up.
  static std::string CounterText(int keys);
  void RefreshCounterAndIndicator();
  void RefreshArrow();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCurrency(Currency currency);
  void OnBankOpened();

  bool arrowDismissed_ = false;
  engine::Subscription increased_, decreased_, afterLoad_, bankOpen_;
  engine::EventToken clickToken_;
};

}  // namespace game
