#pragma once
// A small runtime for the interactive sea objects' tests: the publisher's test kit, GameData with
// a main and an interactive canvas, a wallet, a ship whose hull the objects react to, the
// scene's dialog, and objects built from JSON text. Boot again with the same data folder to
// play a restart of the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/content/ContentLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/RegisterComponents.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/core/Wallet.h"
#include "game/interactive/FlowingObjectInteraction.h"
#include "game/interactive/ObjectInteractionDialogUI.h"
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneTestKit.h"
#include "game/ship/CharacterMovement.h"

namespace game::testing {

class SeaObjectFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  void SetUp() override { Boot(std::nullopt); }
  void TearDown() override {
    runtime_.reset();
    Vorlane::SetKit(nullptr);
    Utils::ResetCachedTexts();
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_);
  }

  /// A fresh runtime; with a data folder its store is a file that the next Boot reads again.
  void Boot(std::optional<std::filesystem::path> dataDir,
            engine::DateTime utc = engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0,
                                                               engine::DateTimeKind::Utc)) {
    if (runtime_) runtime_->Prefs().Flush();
    runtime_.reset();
    RegisterComponents();
    engine::RuntimeConfig config;
    config.assetsDir = SEVEN_ASSETS_DIR;
    config.dataDir = std::move(dataDir);
    auto clock = std::make_unique<engine::ManualClock>(utc);
    clock_ = clock.get();
    config.deviceClock = std::move(clock);
    runtime_ = std::make_unique<engine::Runtime>(std::move(config));
    kit_ = &VorlaneTestKit::Install();
    kit_->SetRecordQueries(false);
    Utils::ResetCachedTexts();
  }
  /// A data folder of this test's own, for restarts.
  std::filesystem::path DataDir() {
    if (dataDir_.empty()) {
      const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
      dataDir_ = std::filesystem::temp_directory_path() /
                 (std::string("seven-sea-") + info->name() + "-" + std::to_string(::getpid()));
      std::filesystem::remove_all(dataDir_);
    }
    return dataDir_;
  }

  engine::Runtime& rt() { return *runtime_; }
  engine::Scene& scene() { return runtime_->GetScene(); }
  VorlaneTestKit& kit() { return *kit_; }
  engine::ManualClock& clock() { return *clock_; }
  engine::Preferences& prefs() { return runtime_->Prefs(); }
  void Frames(int count, float dt = kStep) { runtime_->RunFrames(count, dt); }
  bool Click(engine::Selectable* widget) {
    return widget && rt().Service<engine::UiSystem>().Click(*widget);
  }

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

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  engine::ManualClock* clock_ = nullptr;
  VorlaneTestKit* kit_ = nullptr;
  std::filesystem::path dataDir_;
};

}  // namespace game::testing
