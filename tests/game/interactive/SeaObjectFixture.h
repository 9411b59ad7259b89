#pragma once
// A small runtime for the interactive sea objects' tests: the publisher's test kit, GameData with
// a main and an interactive canvas, a wallet, a ship whose hull the objects react to, the
// scene's dialog, and objects built from JSON text. Boot again with the same data folder to
// play a restart of the game.

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/content/ContentLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/interactive/FlowingObjectInteraction.h"
#include "game/interactive/ObjectInteractionDialogUI.h"
#include "game/ship/CharacterMovement.h"
#include "tests/game/StoredGameFixture.h"

namespace game::testing {

class SeaObjectFixture : public StoredGameFixture {
 protected:
  SeaObjectFixture() : StoredGameFixture("seven-sea-") {}

  /// GameData with both canvases, the wallet, the scene's dialog, a ship far from everything and
  /// a main camera high above that sees every object (floating buttons show only on screen).
  void MakeWorld() {
    engine::GameObject& camera = scene().CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.transform().SetPosition(engine::Vector3{0, 500, -300});
    camera.transform().LookAt(engine::Vector3{0, 0, 0});
    camera.AddComponent<engine::Camera>();
    engine::GameObject& canvasObject = scene().CreateObject("Canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvas_ = &canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& overlay = scene().CreateObject("InteractiveCanvas");
    overlay.AddComponent<engine::RectTransform>();
    interactiveCanvas_ = &overlay.AddComponent<engine::Canvas>();
    engine::GameObject& services = scene().CreateObject("GameServices", nullptr, false);
    data_ = &services.AddComponent<GameData>();
    data_->canvas = canvas_;
    data_->interactiveCanvas = interactiveCanvas_;
    wallet_ = &services.AddComponent<Wallet>();
    services.SetActive(true);
    dialog_ = scene()
                  .Instantiate(*rt().Content().LoadTemplate("interactive/ui/dialog"))
                  ->GetComponent<ObjectInteractionDialogUI>();
    MakeShip();
  }

  /// The ship: movement on the root and a hull child that interactive objects react to.
  void MakeShip() {
    ship_ = &scene().CreateObject("Ship", nullptr, false);
    ship_->SetLayer(8);
    ship_->transform().SetPosition(kFarAway);
    auto& movement = ship_->AddComponent<CharacterMovement>();
    movement.maxDistaceFromIsland = 1000.0f;  // no fog over the test sea
    engine::GameObject& hull = scene().CreateObject("Hull", &ship_->transform());
    auto& box = hull.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    movement.baseCollider = &box;
    movement.baseColliderObject = &hull;
    data_->character = ship_;
    ship_->SetActive(true);
  }

  /// An interactive object at `position` with this configuration (JSON of FindingObjectConfig);
  /// its range is 10 units and its button the game's.
  FlowingObjectInteraction& MakeObject(const std::string& config,
                                       engine::Vector3 position = engine::Vector3{0, 0, 100}) {
    const std::string text = R"({"objects": [{"id": 1, "name": "SeaObject", "position": [)" +
                             std::to_string(position.x) + "," + std::to_string(position.y) + "," +
                             std::to_string(position.z) + R"(],
          "components": [
            {"type": "SphereCollider", "isTrigger": true, "radius": 10},
            {"type": "ObjectIdCollector"},
            {"type": "FlowingObjectInteraction", "ui": "interactive/ui/interaction_button",
             "cam": 3, "alarmObj": 2, "RangeFx": 4, "collector": 1, "description": "castaway",
             "data": )" + config +
                             R"(}],
          "children": [
            {"id": 2, "name": "Marker", "components": [{"type": "ObjectId", "id": "marker"}]},
            {"id": 3, "name": "Camera", "active": false},
            {"id": 4, "name": "RangeFx", "active": false},
            {"id": 5, "name": "Figure", "components": [{"type": "ObjectId", "id": "figure"}]}
          ]}]})";
    engine::GameObject* root = rt().Content().BuildFromText(text, "test object", scene());
    for (const std::string& report : rt().Content().Reports()) ADD_FAILURE() << report;
    rt().Content().ClearReports();
    EXPECT_NE(root, nullptr);
    return *root->GetComponent<FlowingObjectInteraction>();
  }

  void SailTo(const FlowingObjectInteraction& object) {
    ship_->transform().SetPosition(object.transform().Position() + engine::Vector3{2, 0, 0});
    Frames(2);
  }
  void SailAway() {
    ship_->transform().SetPosition(kFarAway);
    Frames(2);
  }
  static std::string StateOf(const FlowingObjectInteraction& object) {
    const FindingObjectState* state = object.currentState();
    return state ? state->id : std::string("<none>");
  }

  static constexpr engine::Vector3 kFarAway{0, 0, -500};

  GameData* data_ = nullptr;
  Wallet* wallet_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
  engine::Canvas* interactiveCanvas_ = nullptr;
  ObjectInteractionDialogUI* dialog_ = nullptr;
  engine::GameObject* ship_ = nullptr;
};

}  // namespace game::testing
