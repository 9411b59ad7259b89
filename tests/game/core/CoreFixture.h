/*
 * Gives each test a fresh runtime, a device clock moved by hand and a newly installed kit, and
 * takes them down afterwards. A derived fixture calls this SetUp() before its own steps and this
 * TearDown() after them, because its objects live inside the runtime.
 */
#pragma once
// A small runtime with the publisher's test kit installed, for the game core's tests.

#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/time/DeviceClock.h"
#include "game/RegisterComponents.h"
#include "game/core/Utils.h"
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneTestKit.h"

namespace game::testing {

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterComponents();
    engine::RuntimeConfig config;
    config.assetsDir = SEVEN_ASSETS_DIR;
    auto clock = std::make_unique<engine::ManualClock>();
    // The pointer is taken before ownership moves through the config into the runtime, so clock()
    // is usable only until TearDown().
    clock_ = clock.get();
    config.deviceClock = std::move(clock);
    runtime_ = std::make_unique<engine::Runtime>(std::move(config));
    kit_ = &VorlaneTestKit::Install();
    Utils::ResetCachedTexts();
  }
  void TearDown() override {
    // The runtime goes first, so components that are destroyed with it can still reach the kit.
    runtime_.reset();
    Vorlane::SetKit(nullptr);
    Utils::ResetCachedTexts();
  }

  engine::Runtime& rt() { return *runtime_; }
  engine::Preferences& prefs() { return runtime_->Prefs(); }
  engine::ManualClock& clock() { return *clock_; }
  VorlaneTestKit& kit() { return *kit_; }

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  engine::ManualClock* clock_ = nullptr;
  VorlaneTestKit* kit_ = nullptr;
};

}  // namespace game::testing
