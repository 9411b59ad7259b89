#pragma once
// Missions: the HUD's find button (GameData.findMissionArrow). Build and kill missions show it;
// pressing it raises Missions.OnClickFindButton through the panel. On the boss mission it draws
// attention to itself with a pulse and an overlay while the boss is not yet beaten.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class FindMissionButton : public engine::Component {
 public:
  /// The attention pulse (a bool "Attention"); off on creation.
  engine::Ref<engine::Animator> animator;
  /// The overlay shown with the pulse on a boss mission; may be none.
  engine::Ref<engine::GameObject> freezeWindow;

  /// True while the attention pulse plays.
  bool IsAttentionOn() const { return attention_; }

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

 private:
  void SetAttention(bool on);

  bool attention_ = false;
};

}  // namespace game
