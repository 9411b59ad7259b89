#pragma once
// A small runtime for the advert offers' tests: the publisher's test kit, GameData with a main
// canvas, a wallet, and offers built from their shipped templates. Boot again with the same data
// folder to play a restart of the game.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "tests/game/StoredGameFixture.h"

namespace game::testing {

class OffersFixture : public StoredGameFixture {
 protected:
  OffersFixture() : StoredGameFixture("seven-offers-") {}

  /// GameData with the main canvas (also the interactive one) and a wallet.
  void AfterBoot() override {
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

  GameData* data_ = nullptr;
  Wallet* wallet_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
};

}  // namespace game::testing
