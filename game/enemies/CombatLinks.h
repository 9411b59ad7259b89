#pragma once
// Sits on the root of an island's combat template (its spawn points and the two combat panels)
// and hands the scene the objects that live inside it: a scene file can only name the root of a
// placed template. On creation it fills, wherever the scene left them unset, GameData's skip
// panel and the player ship's revive panel, bar template and respawn point.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class CombatLinks : public engine::Component {
 public:
  /// The skip offer (GameData.rewardSkipTimePanel); hidden on creation.
  engine::Ref<engine::GameObject> rewardSkipTimePanel;
  /// The revive offer (CharacterHealth.RewardResurectUI).
  engine::Ref<engine::GameObject> RewardResurectUI;
  /// The ship's bar template (CharacterHealth.HpBar).
  engine::TemplateRef HpBar;
  /// Where a sunk ship reappears (CharacterHealth.respawnPoint).
  engine::Ref<engine::GameObject> respawnPoint;

  /// Fills the unset fields of GameData and of the ship's health part.
  void Link();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override { Link(); }
};

}  // namespace game
