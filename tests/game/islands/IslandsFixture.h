#pragma once
// A runtime on the real island scenes with the publisher's test kit, for the islands tests:
// boot on a saved island number, step real seconds, and read what the scene flow did.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/time/DeviceClock.h"
#include "game/RegisterComponents.h"
#include "game/core/Utils.h"
#include "game/islands/SceneTransition.h"
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneTestKit.h"

namespace game::testing {

class IslandsFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.02f;

  void SetUp() override {
    RegisterComponents();
    kit_ = &VorlaneTestKit::Install();
    kit_->SetRecordQueries(false);  // the start-up polls the kit every frame
    Utils::ResetCachedTexts();
    MakeRuntime(std::nullopt);
    afterLoad_ =
        engine::Subscription(SceneTransition::OnAfterIslandLoad, [this] { ++afterLoads_; });
  }
  void TearDown() override {
    runtime_.reset();
    Vorlane::SetKit(nullptr);
    Utils::ResetCachedTexts();
  }

  /// A fresh runtime (the old one goes first), keeping its store in `dataDir` when given.
  void MakeRuntime(std::optional<std::filesystem::path> dataDir) {
    runtime_.reset();
    engine::RuntimeConfig config;
    config.assetsDir = SEVEN_ASSETS_DIR;
    config.dataDir = std::move(dataDir);
    config.deviceClock = std::make_unique<engine::ManualClock>();
    runtime_ = std::make_unique<engine::Runtime>(std::move(config));
    loads_.clear();
    runtime_->OnSceneLoaded.Subscribe([this](int scene) { loads_.push_back(scene); });
  }

  /// Starts the game as the apps do, in scene 0, with `islandNumber` saved (none: as stored).
  void Boot(std::optional<int> islandNumber) {
    if (islandNumber) prefs().SetInt("island", *islandNumber);
    ASSERT_TRUE(rt().LoadSceneNow(0));
  }
  /// Boots and runs until the start-up has finished.
  void BootReady(int islandNumber) {
    Boot(islandNumber);
    ASSERT_TRUE(RunUntil([this] { return Transition() && Transition()->IsReady(); }, 10.0f));
  }

  void RunSeconds(float seconds) { rt().RunFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    return rt().RunUntil(condition, static_cast<int>(maxSeconds / kDt) + 1, kDt);
  }

  engine::Runtime& rt() { return *runtime_; }
  engine::Preferences& prefs() { return runtime_->Prefs(); }
  VorlaneTestKit& kit() { return *kit_; }
  SceneTransition* Transition() { return SceneTransition::Instance(); }

  /// The voyage reports ("map_opened", "sea_finished", "sea_started") as
  /// "name tag p1 p2 mode", in order.
  std::vector<std::string> SeaReports() const {
    std::vector<std::string> out;
    for (const VorlaneCall& call : kit_->CallsOf("trackTagEvent")) {
      const std::string& name = call.args.at(0);
      if (name != "map_opened" && name != "sea_finished" && name != "sea_started") continue;
      out.push_back(name + " " + call.args.at(1) + " " + call.args.at(2) + " " + call.args.at(3) +
                    " " + call.args.at(4));
    }
    return out;
  }

  std::vector<int> loads_;
  int afterLoads_ = 0;

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  VorlaneTestKit* kit_ = nullptr;
  engine::Subscription afterLoad_;
};

}  // namespace game::testing
