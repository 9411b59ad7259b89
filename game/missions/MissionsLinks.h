#pragma once
// Missions: sits on the root of the missions template and hands the scene's GameData the
// objects that live inside it (the mission camera, the find button and the rating popup's
// template), wherever the scene left them unset. A scene file can only name a template's root.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class MissionsLinks : public engine::Component {
 public:
  engine::Ref<engine::GameObject> missionCamera;
  engine::Ref<engine::GameObject> findMissionArrow;
  engine::TemplateRef rateUs;

  /// Fills GameData's unset fields with the ones above.
  void Link();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override { Link(); }
};

}  // namespace game
