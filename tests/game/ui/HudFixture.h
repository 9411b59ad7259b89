#pragma once
// A small runtime for the heads-up display's tests: the publisher's test kit, every content type,
// a scene with GameData and the wallet, and helpers that build counters and panels in code.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/RegisterComponents.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/core/Wallet.h"
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneTestKit.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/TopPanel.h"
#include "game/ui/Tutorial.h"

namespace game::testing {

class HudFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  void SetUp() override {
    RegisterComponents();
    engine::RuntimeConfig config;
    config.assetsDir = SEVEN_ASSETS_DIR;
    config.deviceClock = std::make_unique<engine::ManualClock>();
    runtime_ = std::make_unique<engine::Runtime>(std::move(config));
    kit_ = &VorlaneTestKit::Install();
    Utils::ResetCachedTexts();
    Tutorial::nonAction = 0.0f;
    engine::GameObject& services = scene().CreateObject("GameServices");
    data_ = &services.AddComponent<GameData>();
    wallet_ = &services.AddComponent<Wallet>();
  }
  void TearDown() override {
    runtime_.reset();
    Vorlane::SetKit(nullptr);
    Utils::ResetCachedTexts();
    Tutorial::nonAction = 0.0f;
  }

  engine::Runtime& rt() { return *runtime_; }
  engine::Scene& scene() { return runtime_->GetScene(); }
  VorlaneTestKit& kit() { return *kit_; }
  GameData& data() { return *data_; }
  Wallet& wallet() { return *wallet_; }

  /// Runs frames of kFrame seconds until `seconds` have passed (rounded to whole frames).
  void Run(float seconds, float frame = kFrame) {
    const int frames = static_cast<int>(seconds / frame + 0.5f);
    rt().RunFrames(frames, frame);
  }

  /// A root canvas laid out for the portrait reference screen.
  engine::Canvas& MakeCanvas(const std::string& name = "Canvas") {
    engine::GameObject& go = scene().CreateObject(name);
    return go.AddComponent<engine::Canvas>();
  }

  /// A widget object with a rect under `parent`.
  engine::GameObject& MakeWidget(const std::string& name, engine::Transform* parent,
                                 engine::Vector2 size = {100.0f, 100.0f}, bool active = true) {
    engine::GameObject& go = scene().CreateObject(name, parent, active);
    go.AddComponent<engine::RectTransform>().sizeDelta = size;
    return go;
  }

  /// A counter of `currency` (icon and count label; a max label when asked) under `parent`,
  /// wired before it is enabled, as a content file would wire it.
  CurrencyUI& MakeCounter(Currency currency, engine::Transform* parent, bool withMax = false) {
    engine::GameObject& go =
        MakeWidget(std::string(engine::EnumToName(currency)), parent, {170.0f, 96.0f}, false);
    engine::GameObject& icon = MakeWidget("Icon", &go.transform(), {68.0f, 68.0f});
    engine::GameObject& count = MakeWidget("Count", &go.transform());
    auto& counter = go.AddComponent<CurrencyUI>();
    counter.currency = currency;
    counter.icon = &icon.AddComponent<engine::Image>();
    counter.countText = &count.AddComponent<engine::Text>();
    if (withMax) {
      engine::GameObject& max = MakeWidget("Max", &go.transform());
      counter.maxText = &max.AddComponent<engine::Text>();
    }
    go.SetActive(true);
    return counter;
  }

  /// A top panel on a canvas, with counters of the given currencies.
  TopPanel& MakeTopPanel(std::initializer_list<Currency> currencies) {
    engine::Canvas& canvas = MakeCanvas();
    engine::GameObject& panel = MakeWidget("TopPanel", &canvas.transform(), {1080.0f, 192.0f});
    auto& top = panel.AddComponent<TopPanel>();
    for (Currency c : currencies) MakeCounter(c, &panel.transform(), c == Currency::Barrel);
    return top;
  }

  static std::string CountText(const CurrencyUI& counter) {
    return counter.countText ? counter.countText->GetText() : std::string("<no label>");
  }

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  VorlaneTestKit* kit_ = nullptr;
  GameData* data_ = nullptr;
  Wallet* wallet_ = nullptr;
};

}  // namespace game::testing
