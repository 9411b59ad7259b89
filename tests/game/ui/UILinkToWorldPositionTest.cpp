#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/FogOfWar.h"
#include "game/ui/UILinkToWorldPosition.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class WorldPin : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    MakeWorld();
    // Straight down from high up: the whole sea around the island is in view.
    engine::Camera* camera = engine::Camera::MainIn(scene());
    camera->transform().SetPosition(Vector3{0, 400, 0});
    camera->transform().LookAt(Vector3{0, 0, 0}, Vector3::Forward());
  }
  UILinkToWorldPosition& Pin(Vector3 at, float additionalIslandDistance = 0.0f) {
    engine::GameObject& point = scene().CreateObject("Point");
    point.transform().SetPosition(at);
    engine::GameObject& label = scene().CreateObject("Label", &canvas_->transform(), false);
    label.AddComponent<engine::RectTransform>();
    UILinkToWorldPosition& link = label.AddComponent<UILinkToWorldPosition>();
    link.additionalIslandDistance = additionalIslandDistance;
    link.WorldPoint = &point;
    label.SetActive(true);
    return link;
  }
  static bool Shown(const UILinkToWorldPosition& link) {
    return link.OwnCanvas() && link.OwnCanvas()->IsEnabled();
  }
};

TEST_F(WorldPin, TheFogRuleComparesTheSeaPlaneDistanceWithRangePlusExtra) {
  struct Case {
    Vector3 point;
    bool fogged;
  };
  for (const Case c : {Case{{90, 0, 90}, true}, Case{{60, 0, 60}, false}, Case{{120, 0, 0}, false},
                       Case{{120.01f, 0, 0}, true}, Case{{60, 500, 60}, false}}) {
    EXPECT_EQ(FogOfWar::IsInFog(c.point, 20.0f, 100.0f), c.fogged) << c.point.x << " " << c.point.z;
  }
}

TEST_F(WorldPin, LabelsBeyondTheLighthouseRangeAreHiddenByTheFog) {
  MakeShip(Vector3{0, 0, 0}, 100.0f);  // the lighthouse's range reaches the ship's sailing range
  UILinkToWorldPosition& far = Pin(Vector3{90, 0, 90}, 20.0f);   // about 127 from the island
  UILinkToWorldPosition& near = Pin(Vector3{60, 0, 60}, 20.0f);  // about 85
  Frames(2);
  EXPECT_TRUE(far.IsInsideOfScreen);
  EXPECT_FALSE(Shown(far));
  EXPECT_TRUE(near.IsInsideOfScreen);
  EXPECT_TRUE(Shown(near));
  movement_->maxDistaceFromIsland = 120.0f;  // the lighthouse grew
  Frames(1);
  EXPECT_TRUE(Shown(far));
}

TEST_F(WorldPin, ALabelFollowsItsPointOnScreenAndHidesBehindTheCamera) {
  UILinkToWorldPosition& link = Pin(Vector3{20, 0, 30});
  Frames(2);
  ASSERT_TRUE(link.IsInsideOfScreen);
  EXPECT_TRUE(Shown(link));
  const Vector3 screen = engine::Camera::MainIn(scene())->WorldToScreenPoint(Vector3{20, 0, 30});
  const engine::Vector2 placed = link.GetComponent<engine::RectTransform>()->ScreenPosition();
  EXPECT_NEAR(placed.x, screen.x, 0.5f);
  EXPECT_NEAR(placed.y, screen.y, 0.5f);

  link.WorldPoint->transform().SetPosition(Vector3{0, 600, 0});  // above the camera: behind it
  Frames(1);
  EXPECT_FALSE(link.IsInsideOfScreen);
  EXPECT_FALSE(Shown(link));
}

TEST_F(WorldPin, WithoutAPointTheLabelIsOff) {
  UILinkToWorldPosition& link = Pin(Vector3{0, 0, 0});
  Frames(1);
  ASSERT_TRUE(Shown(link));
  scene().Destroy(*link.WorldPoint);
  Frames(2);
  EXPECT_FALSE(Shown(link));
  EXPECT_FALSE(link.IsInsideOfScreen);
}

// Bars and countdowns are created under the HUD's canvas, after its panels and popups; they must
// still be drawn (and hit) beneath every one of them.
TEST_F(WorldPin, APinnedBarDrawsBeneathEveryHudWidgetAndPopup) {
  const auto widget = [&](const char* name, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& go = scene().CreateObject(name, parent);
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    go.AddComponent<engine::Image>();
    return go;
  };
  // A nested HUD canvas (sorted in place) and a popup, both covering the screen.
  engine::GameObject& panel = widget("TopPanel", &canvas_->transform());
  panel.AddComponent<engine::Canvas>().sortingOrder = 1;
  engine::GameObject& popup = widget("Popup", &canvas_->transform());
  UILinkToWorldPosition& link = Pin(Vector3{0, 0, 0});
  engine::GameObject& bar = widget("Fill", &link.transform());
  Frames(2);
  ASSERT_TRUE(Shown(link));

  std::vector<engine::DrawItem> items;
  auto& ui = rt().Service<engine::UiSystem>();
  ui.CollectDrawList(items);
  const auto indexOf = [&](const engine::GameObject& object) {
    for (size_t i = 0; i < items.size(); ++i)
      if (&items[i].graphic->gameObject() == &object) return static_cast<int>(i);
    return -1;
  };
  const int barAt = indexOf(bar);
  ASSERT_GE(barAt, 0) << "the bar is not drawn at all";
  EXPECT_LT(barAt, indexOf(panel));
  EXPECT_LT(barAt, indexOf(popup));
  // A press where both lie reaches the popup on top, not the bar beneath.
  const engine::Vector2 at = bar.GetComponent<engine::RectTransform>()->ScreenPosition();
  engine::Graphic* hit = ui.Raycast(at);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(&hit->gameObject(), &popup);
}

}  // namespace
}  // namespace game::testing
