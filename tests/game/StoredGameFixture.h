#pragma once
// A small runtime for a game subsystem's tests: the publisher's test kit, a stepped clock and the
// shipped content, with the store in memory or, for restarts, in a data folder of the test's own
// that the next Boot reads again. Subclasses add the scene objects they need in AfterBoot.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/UiSystem.h"
#include "game/RegisterComponents.h"
#include "game/core/Utils.h"
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneTestKit.h"

namespace game::testing {

class StoredGameFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  /// `dataDirPrefix` names the test's data folders ("seven-offers-").
  explicit StoredGameFixture(std::string dataDirPrefix) : prefix_(std::move(dataDirPrefix)) {}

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
    AfterBoot();
  }
  /// What every boot adds to the fresh scene.
  virtual void AfterBoot() {}

  /// A data folder of this test's own, for restarts.
  std::filesystem::path DataDir() {
    if (dataDir_.empty()) {
      const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
      dataDir_ = std::filesystem::temp_directory_path() /
                 (prefix_ + info->name() + "-" + std::to_string(::getpid()));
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
  /// Frames of kStep until `seconds` have passed.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
  bool Click(engine::Selectable* widget) {
    return widget && rt().Service<engine::UiSystem>().Click(*widget);
  }

 private:
  std::string prefix_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::ManualClock* clock_ = nullptr;
  VorlaneTestKit* kit_ = nullptr;
  std::filesystem::path dataDir_;
};

}  // namespace game::testing
