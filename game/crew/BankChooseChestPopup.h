#pragma once
// Crew: the bank's first screen: one button per chest type; raises OnOpen each time it is shown.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/BasePopup.h"

namespace engine {
class Text;
}

namespace game {

class ButtonBankChooseChest;

class BankChooseChestPopup : public BasePopup {
 public:
  static inline engine::Event<> OnOpen;

  std::vector<engine::Ref<ButtonBankChooseChest>> buttons;
  engine::Ref<engine::Text> header;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
