#pragma once
// Islands: the arrival popup. It holds one reward picture per scene number and shows the one of
// the active scene whenever it is shown; its close action hides it.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class GoToNewIsland : public engine::Component {
 public:
  /// Reward pictures, indexed by scene number.
  std::vector<engine::Ref<engine::GameObject>> rewards;
  /// The close button (runs Close).
  engine::Ref<engine::Button> closeButton;

  /// Hides the popup.
  void Close();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnEnable() override;

 private:
  bool closeWired_ = false;
};

}  // namespace game
