#pragma once
// A small runtime for the advert offers' tests: the publisher's test kit, GameData with a main
// canvas, a wallet, and offers built from their shipped templates. Boot again with the same data
// folder to play a restart of the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/ContentLoader.h"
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
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneTestKit.h"

namespace game::testing {

class OffersFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  void SetUp() override { Boot(std::nullopt); }
  void TearDown() override {
    runtime_.reset();
    Vorlane::SetKit(nullptr);
    Utils::ResetCachedTexts();
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_);
  }

  /// A fresh runtime with GameData, a wallet and a canvas; with a data folder its store is a
  /// file that the next Boot reads again.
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
    engine::GameObject& canvasObject = scene().CreateObject("Canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvas_ = &canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& services = scene().CreateObject("GameServices", nullptr, false);
    data_ = &services.AddComponent<GameData>();
    data_->canvas = canvas_;
    data_->interactiveCanvas = canvas_;
    wallet_ = &services.AddComponent<Wallet>();
    services.SetActive(true);
  }
  std::filesystem::path DataDir() {
    if (dataDir_.empty()) {
      const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
      dataDir_ = std::filesystem::temp_directory_path() /
                 (std::string("seven-offers-") + info->name() + "-" + std::to_string(::getpid()));
      std::filesystem::remove_all(dataDir_);
    }
    return dataDir_;
  }

  /// A copy of a shipped template under the canvas, and its component T.
  template <class T>
  T& Place(const std::string& name) {
    engine::GameObject* object =
        scene().Instantiate(*rt().Content().LoadTemplate(name), &canvas_->transform());
    for (const std::string& report : rt().Content().Reports()) ADD_FAILURE() << report;
    T* component = object ? object->GetComponentInChildren<T>(true) : nullptr;
    EXPECT_NE(component, nullptr);
    return *component;
  }

  engine::Runtime& rt() { return *runtime_; }
  engine::Scene& scene() { return runtime_->GetScene(); }
  VorlaneTestKit& kit() { return *kit_; }
  engine::ManualClock& clock() { return *clock_; }
  engine::Preferences& prefs() { return runtime_->Prefs(); }
  void Frames(int count, float dt = kStep) { runtime_->RunFrames(count, dt); }
  /// Frames of kStep until `seconds` have passed.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
  bool Click(engine::Selectable* widget) {
    return widget && rt().Service<engine::UiSystem>().Click(*widget);
  }

  GameData* data_ = nullptr;
  Wallet* wallet_ = nullptr;
  engine::Canvas* canvas_ = nullptr;

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  engine::ManualClock* clock_ = nullptr;
  VorlaneTestKit* kit_ = nullptr;
  std::filesystem::path dataDir_;
};

}  // namespace game::testing
