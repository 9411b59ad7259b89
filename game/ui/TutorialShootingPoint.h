#pragma once
// World tutorial signs of the first island: their labels take the tutorial texts on start
// ("3d_tutorial_base", "..._kraken", "..._girl", "..._treasure", "..._tentacles"). A sign is
// pinned over its sea point with UILinkToWorldPosition, so it draws beneath the HUD.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class TutorialShootingPoint : public engine::Component {
 public:
  engine::Ref<engine::Text> base;
  engine::Ref<engine::Text> kraken;
  engine::Ref<engine::Text> girl;
  engine::Ref<engine::Text> treasure;
  engine::Ref<engine::Text> tentacles;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
};

/// The second island's signs: "3d_tutorial_godzilla_alert", "3d_tutorial_godzilla_tactic" and
/// "3d_tytorial_brothel".
class TutorialShootingPointLevel2Loc : public engine::Component {
 public:
  engine::Ref<engine::Text> godzillaAlert;
  engine::Ref<engine::Text> godzillaTactic;
  engine::Ref<engine::Text> brothel;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
};

}  // namespace game
