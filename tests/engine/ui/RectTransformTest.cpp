#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"

namespace engine::test {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
  constexpr float kTolerance = 1e-3f;
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.width, expected.width, kTolerance);
  EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

using UiLayout = UiFixture;

struct ScaleCase {
  Vector2 screen;
  float match;
  float expectedScale;
};

TEST_F(UiLayout, CanvasScalesTheReferenceResolutionToTheScreen) {
  const ScaleCase cases[] = {
      {{1080, 1920}, 0.5f, 1.0f},  // the design size itself
      {{540, 960}, 0.0f, 0.5f},    // half size, any match
      {{540, 960}, 1.0f, 0.5f},
      {{2160, 1920}, 0.0f, 2.0f},             // twice as wide: width match doubles
      {{2160, 1920}, 1.0f, 1.0f},             // ... height match keeps
      {{2160, 1920}, 0.5f, std::sqrt(2.0f)},  // ... halfway in log space
      {{1920, 1080}, 1.0f, 0.5625f},          // landscape window matched by height
  };
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& box = MakeRect("Box", canvas, 0, 0, 0, 0);
  box.SetAnchoredRect({1.0f, 1.0f}, {100.0f, 50.0f}, {-10.0f, -20.0f});  // top-right corner
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    ui().SetScreenSize(c.screen.x, c.screen.y);
    canvas.matchWidthOrHeight = c.match;
    const float s = c.expectedScale;
    EXPECT_NEAR(canvas.ScaleFactor(), s, 1e-4f);
    ExpectRect(box.ComputeRect(),
               {c.screen.x - 110.0f * s, c.screen.y - 70.0f * s, 100.0f * s, 50.0f * s});
  }
}

TEST_F(UiLayout, ConstantPixelSizeUsesTheCanvasFactor) {
  ui().SetScreenSize(800, 600);
  Canvas& canvas = MakeCanvas("Canvas");
  canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
  canvas.scaleFactor = 2.0f;
  ExpectRect(MakeRect("Box", canvas, 10, 20, 30, 40).ComputeRect(), {20, 40, 60, 80});
}

TEST_F(UiLayout, AnchorsPivotAndStretchUnderAScaledCanvas) {
  ui().SetScreenSize(540, 960);  // half the design size: 0.5 pixels per unit
  Canvas& canvas = MakeCanvas("Canvas");
  // A panel filling the screen but 100 units in from the left and bottom, 200 from the top.
  RectTransform& panel = MakeRect("Panel", canvas, 0, 0, 0, 0);
  panel.Stretch({100, 100}, {0, 200});
  ExpectRect(panel.ComputeRect(), {50, 50, 490, 810});

  // The left half of the panel, 20 units narrower, pivot on its right edge.
  RectTransform& half = MakeRect("Half", panel, 0, 0, 0, 0);
  half.anchorMin = {0.0f, 0.0f};
  half.anchorMax = {0.5f, 1.0f};
  half.pivot = {1.0f, 0.5f};
  half.sizeDelta = {-20.0f, 0.0f};
  half.anchoredPosition = {0.0f, 0.0f};
  // Panel is 980 x 1620 units; half is 470 x 1620 with its right edge on the panel's middle.
  ExpectRect(half.ComputeRect(), {50 + (490 - 470) * 0.5f, 50, 235, 810});

  // A centred 200 x 100 badge in the half, moved 10 units up.
  RectTransform& badge = MakeRect("Badge", half, 0, 0, 0, 0);
  badge.SetAnchoredRect({0.5f, 0.5f}, {200, 100}, {0, 10});
  const Rect h = half.ComputeRect();
  ExpectRect(badge.ComputeRect(), {h.Center().x - 50, h.Center().y - 25 + 5, 100, 50});
}

TEST_F(UiLayout, ObjectsWithoutRectTransformStretchOverTheirParent) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& panel = MakeRect("Panel", canvas, 100, 200, 300, 400);
  GameObject& group = scene().CreateObject("Group", &panel.transform());
  RectTransform& inner = MakeRect("Inner", group, 10, 10, 50, 50);
  ExpectRect(inner.ComputeRect(), {110, 210, 50, 50});
  // The canvas itself always covers the screen, whatever its own rect says.
  canvas.gameObject().AddComponent<RectTransform>().SetAnchoredRect({0, 0}, {5, 5});
  ExpectRect(canvas.gameObject().GetComponent<RectTransform>()->ComputeRect(), {0, 0, 1080, 1920});
}

TEST_F(UiLayout, TransformScaleScalesAboutThePivotAndCarriesToChildren) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& icon = MakeRect("Icon", canvas, 100, 100, 100, 100);
  icon.pivot = {0.5f, 0.5f};
  icon.anchoredPosition = {150, 150};  // same rect, pivot in the middle
  ExpectRect(icon.ComputeRect(), {100, 100, 100, 100});
  icon.transform().SetLocalScale({0.5f, 2.0f, 1.0f});
  ExpectRect(icon.ComputeRect(), {125, 50, 50, 200});
  RectTransform& dot = MakeRect("Dot", icon, 0, 0, 10, 10);  // bottom-left corner of the icon
  ExpectRect(dot.ComputeRect(), {125, 50, 5, 20});
}

TEST_F(UiLayout, SetScreenPositionPutsThePivotOnThePoint) {
  ui().SetScreenSize(720, 1280);
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& panel = MakeRect("Panel", canvas, 0, 0, 0, 0);
  panel.Stretch({50, 80}, {10, 30});
  panel.transform().SetLocalScale({1.5f, 1.5f, 1.0f});
  RectTransform& marker = MakeRect("Marker", panel, 0, 0, 80, 40);
  marker.anchorMin = {0.2f, 0.7f};
  marker.anchorMax = {0.2f, 0.7f};
  marker.pivot = {0.5f, 0.0f};
  for (const Vector2 point : {Vector2{0, 0}, Vector2{360, 640}, Vector2{700.5f, 12.25f}}) {
    marker.SetScreenPosition(point);
    const Vector2 at = marker.ScreenPosition();
    EXPECT_NEAR(at.x, point.x, 1e-3f);
    EXPECT_NEAR(at.y, point.y, 1e-3f);
    const Rect r = marker.ComputeRect();
    EXPECT_NEAR(r.Center().x, point.x, 1e-3f);
    EXPECT_NEAR(r.y, point.y, 1e-3f) << "pivot at the bottom edge";
  }
  // A collapsed parent gives no way back to units: the marker stays where it was.
  const Vector2 before = marker.anchoredPosition;
  panel.transform().SetLocalScale({0.0f, 1.0f, 1.0f});
  marker.SetScreenPosition({1, 1});
  EXPECT_EQ(marker.anchoredPosition, before);
}

TEST_F(UiLayout, NestedCanvasFollowsItsParentAndTheRootScale) {
  ui().SetScreenSize(540, 960);
  Canvas& root = MakeCanvas("Canvas");
  RectTransform& holder = MakeRect("Holder", root, 100, 100, 200, 200);
  Canvas& nested = MakeCanvas("Bar", 0, &holder.transform());
  nested.scaleMode = CanvasScaleMode::ConstantPixelSize;  // ignored: only the root scales
  nested.scaleFactor = 3.0f;
  auto& rect = nested.gameObject().AddComponent<RectTransform>();
  rect.Stretch();
  EXPECT_FLOAT_EQ(nested.ScaleFactor(), 0.5f);
  EXPECT_FALSE(nested.IsRootCanvas());
  EXPECT_EQ(&nested.RootCanvas(), &root);
  ExpectRect(rect.ComputeRect(), {50, 50, 100, 100});
  ExpectRect(MakeRect("Fill", nested, 0, 0, 100, 20).ComputeRect(), {50, 50, 50, 10});
}

TEST_F(UiLayout, ElementsOutsideAnyCanvasUseTheWholeScreenUnscaled) {
  ui().SetScreenSize(500, 400);
  GameObject& loose = scene().CreateObject("Loose");
  auto& rect = loose.AddComponent<RectTransform>();
  rect.SetAnchoredRect({1, 1}, {50, 40});
  ExpectRect(rect.ComputeRect(), {450, 360, 50, 40});
}

TEST_F(UiLayout, ScreenSizeIsKeptPositive) {
  ui().SetScreenSize(0, -5);
  EXPECT_EQ(ui().ScreenSize(), (Vector2{1, 1}));
  ui().SetScreenSize(NAN, 300);
  EXPECT_EQ(ui().ScreenSize(), (Vector2{1, 300}));
  Canvas& canvas = MakeCanvas("Canvas");
  EXPECT_TRUE(std::isfinite(canvas.ScaleFactor()));
  EXPECT_GT(canvas.ScaleFactor(), 0.0f);
}

}  // namespace
}  // namespace engine::test
