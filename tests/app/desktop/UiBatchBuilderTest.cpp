/*
 * Feeds images, labels, a joystick and bare shapes to a UiBatchBuilder and checks the quads that
 * come out of its vertex and index arrays. Most fixture tests place nodes under the shared canvas
 * and call Build(), which collects the draw list, refills the batch and has Quads() turn the
 * vertices back into rectangles, kinds and colours. SetUp() has to find a font first, because the
 * batch is made from it. The tests on covering mostly skip the scene and call AddShape() directly,
 * to pin down when one rectangle hides the whole screen and what is then dropped.
 */
#include "app/desktop/UiBatchBuilder.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Joystick.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/desktop/DesktopFont.h"

namespace desktop {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// The quads of a batch, read back from its vertices.
struct Quad {
  Rect rect;
  UiShape kind;
  Color color;
  Vector2 localMin;  // the first corner's offset from the shape's centre
  // Half the size of the whole shape, which a clip or a horizontal fill leaves alone: a 200x40 bar
  // cut to 50 wide still has {100, 20}.
  Vector2 half;
  // A fill of 1 means no radial cut; fillStart is in radians, and fillDir is -1 when the fill does
  // not run clockwise.
  float fill, fillStart, fillDir;
};

std::vector<Quad> Quads(const UiBatchBuilder& batch) {
  std::vector<Quad> out;
  const auto& v = batch.Vertices();
  // A quad is two triangles, so 4 vertices go with 6 indices: 12 vertices need 18.
  EXPECT_EQ(batch.Indices().size(), v.size() / 4 * 6);
  // Written as i + 3 < size because size - 3 would wrap round to a huge number on an empty batch.
  for (size_t i = 0; i + 3 < v.size(); i += 4) {
    const UiVertex& a = v[i];
    // Vertices 0 and 2 are opposite corners, enough to span the rectangle; the rest is read from
    // the first vertex alone.
    const UiVertex& c = v[i + 2];
    out.push_back({Rect::MinMaxRect({a.x, a.y}, {c.x, c.y}),
                   static_cast<UiShape>(static_cast<int>(a.kind)),
                   {a.r, a.g, a.b, a.a},
                   {a.localX, a.localY},
                   {a.halfX, a.halfY},
                   a.fill,
                   a.fillStart,
                   a.fillDir});
  }
  return out;
}

// A portrait canvas at one pixel per unit with an atlas of three sprites.
class DesktopUiBatch : public ::testing::Test {
 protected:
  void SetUp() override {
    font = test::SharedFont();
    // GTEST_SKIP returns from SetUp and the test body is then not run, so nothing uses the null
    // font or the batch that was never made.
    if (!font) GTEST_SKIP() << "DejaVu Sans is not installed";
    auto atlas = std::make_unique<engine::SpriteAtlas>("ui");
    ASSERT_TRUE(atlas->LoadFromText(R"({"sprites": {
      "coin": {"color": [1, 0.5, 0, 1], "shape": "circle", "glyph": "G"},
      "mark": {"color": [0, 0, 0, 1], "shape": "none", "glyph": "X"},
      "plain": {"shape": "diamond"}}})",
                                    "test"));
    ASSERT_TRUE(runtime.Service<engine::UiSystem>().AddAtlas(std::move(atlas)));
    canvas.AddComponent<engine::Canvas>();
    batch = std::make_unique<UiBatchBuilder>(*font);
  }
  // A rectangle placed under the canvas comes out of the batch with the same numbers, so the tests
  // can compare against what they passed in.
  engine::GameObject& Node(const char* name, Rect r, engine::GameObject* parent = nullptr) {
    engine::GameObject& o =
        runtime.GetScene().CreateObject(name, &(parent ? *parent : canvas).transform());
    o.AddComponent<engine::RectTransform>().SetAnchoredRect({0, 0}, r.Size(), r.Position());
    return o;
  }
  // Returns the image so that a test can still set its colour or fill before Build() collects it.
  engine::Image& MakeImage(Rect r, const char* sprite = "", engine::GameObject* parent = nullptr) {
    auto& image = Node("Image", r, parent).AddComponent<engine::Image>();
    image.SetSprite(sprite);
    return image;
  }
  // Collects anew on each call, so changes made to nodes since the last one show up. Clear() gets
  // no screen size here, so nothing is dropped for lying under a cover.
  std::vector<Quad> Build() {
    runtime.Service<engine::UiSystem>().CollectDrawList(items);
    batch->Clear();
    batch->AddDrawList(items);
    return Quads(*batch);
  }

  const FontAtlas* font = nullptr;
  engine::Runtime runtime;
  // Must stay declared after runtime: members are initialised in declaration order, and this one
  // is created in the runtime's scene.
  engine::GameObject& canvas = runtime.GetScene().CreateObject("Canvas");
  std::unique_ptr<UiBatchBuilder> batch;
  std::vector<engine::DrawItem> items;
};

TEST_F(DesktopUiBatch, ImagesBecomeShapesInTheirColours) {
  MakeImage({10, 10, 100, 50}).color = {0.2f, 0.4f, 0.6f, 1.0f};
  MakeImage({200, 10, 80, 80}, "plain");
  const std::vector<Quad> quads = Build();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].kind, UiShape::Rect);
  EXPECT_EQ(quads[0].rect, Rect(10, 10, 100, 50));
  EXPECT_EQ(quads[0].color, Color(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(quads[0].half, Vector2(50, 25));
  // An uncut shape starts at minus its half size; only a cut moves the two apart.
  EXPECT_EQ(quads[0].localMin, Vector2(-50, -25));
  EXPECT_EQ(quads[1].kind, UiShape::Diamond);
}

TEST_F(DesktopUiBatch, SpritesCarryTheirGlyph) {
  engine::Image& coin = MakeImage({0, 0, 100, 100}, "coin");
  coin.color = {1, 1, 1, 0.5f};
  MakeImage({200, 0, 100, 100}, "mark");
  const std::vector<Quad> quads = Build();
  ASSERT_EQ(quads.size(), 3u) << "coin, its glyph, the shapeless mark's glyph";
  EXPECT_EQ(quads[0].kind, UiShape::Ellipse);
  EXPECT_EQ(quads[0].color, Color(1, 0.5f, 0, 0.5f)) << "tint times sprite colour";
  EXPECT_EQ(quads[1].kind, UiShape::Glyph);
  EXPECT_EQ(quads[1].color.a, 0.5f) << "the glyph fades with its image";
  // The glyph sits in the middle of its sprite.
  EXPECT_NEAR(quads[1].rect.Center().x, 50.0f, 8.0f);
  EXPECT_NEAR(quads[1].rect.Center().y, 50.0f, 12.0f);
  EXPECT_EQ(quads[2].kind, UiShape::Glyph);
  // The mark's sprite starts at x = 200, so its letter has to begin inside it.
  EXPECT_GT(quads[2].rect.x, 200.0f);
}

TEST_F(DesktopUiBatch, FillsCutTheShape) {
  engine::Image& bar = MakeImage({0, 0, 200, 40});
  bar.fillMethod = engine::FillMethod::Horizontal;
  // A quarter of 200 is 50, so the quad ends at x = 50 while its offsets still describe the full
  // bar.
  bar.fillAmount = 0.25f;
  engine::Image& pie = MakeImage({300, 0, 100, 100}, "plain");
  pie.fillMethod = engine::FillMethod::Radial360;
  pie.fillAmount = 0.4f;
  pie.fillOrigin = 2;  // top
  pie.fillClockwise = false;
  engine::Image& empty = MakeImage({500, 0, 100, 100});
  empty.fillMethod = engine::FillMethod::Radial360;
  empty.fillAmount = 0.0f;
  const std::vector<Quad> quads = Build();
  ASSERT_EQ(quads.size(), 2u) << "an empty pie draws nothing";
  EXPECT_EQ(quads[0].rect, Rect(0, 0, 50, 40));
  EXPECT_EQ(quads[0].localMin, Vector2(-100, -20)) << "cut from the whole bar, not squeezed";
  EXPECT_EQ(quads[0].half, Vector2(100, 20));
  EXPECT_EQ(quads[0].fill, 1.0f);
  EXPECT_FLOAT_EQ(quads[1].fill, 0.4f);
  // Origin 2 turns into a start angle of a quarter turn, pi / 2.
  EXPECT_FLOAT_EQ(quads[1].fillStart, 1.5707963f);
  EXPECT_EQ(quads[1].fillDir, -1.0f);
}

TEST_F(DesktopUiBatch, MasksClipAndGroupsFade) {
  engine::GameObject& view = Node("View", {0, 0, 100, 100});
  view.AddComponent<engine::RectMask>();
  view.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  // Spans 50 to 150 on both axes, and the mask ends at 100, which leaves a 50x50 quad. The uncut
  // centre is (100, 100), so the first corner's offset is -50.
  MakeImage({50, 50, 100, 100}, "", &view);  // half out on both axes
  MakeImage({300, 300, 10, 10}, "", &view);  // wholly outside
  const std::vector<Quad> quads = Build();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].rect, Rect(50, 50, 50, 50));
  EXPECT_EQ(quads[0].localMin, Vector2(-50, -50)) << "the shape keeps its own centre";
  EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);
}

TEST_F(DesktopUiBatch, LabelsLayOutTheirRuns) {
  auto& text = Node("Label", {0, 0, 600, 100}).AddComponent<engine::Text>();
  text.SetText("<b>12</b> <color=#FF0000>Gold</color>");
  text.fontSize = 40;
  text.alignment = engine::TextAnchor::MiddleLeft;
  const std::vector<Quad> quads = Build();
  // The letters are 1, 2, G, o, l and d; the tags and the space produce no quads.
  ASSERT_EQ(quads.size(), 6u) << "one quad per visible letter";
  for (const Quad& q : quads) EXPECT_EQ(q.kind, UiShape::Glyph);
  EXPECT_EQ(quads[0].color, Color::White());
  // The last letter lies inside the colour tag, the first one outside it.
  EXPECT_EQ(quads[5].color, Color(1, 0, 0, 1));
  EXPECT_LT(quads[0].rect.x, 10.0f);
  EXPECT_NEAR(quads[0].rect.Center().y, 50.0f, 12.0f);
}

TEST_F(DesktopUiBatch, JoystickShowsOnlyWhileHeld) {
  auto& stick = runtime.GetScene().CreateObject("Movement").AddComponent<engine::Joystick>();
  stick.SetHandleRange(100.0f);
  batch->Clear();
  batch->AddJoystick(stick);
  EXPECT_TRUE(batch->Vertices().empty());
  stick.SetKeyboardAxes(1, 0);
  batch->AddJoystick(stick);
  EXPECT_TRUE(batch->Vertices().empty()) << "keys steer without a stick on screen";
  ASSERT_TRUE(stick.Press({500, 500}));
  // A drag of 50 stays within the handle range of 100, so the knob sits exactly under the pointer.
  stick.Drag({550, 500});
  batch->AddJoystick(stick);
  const std::vector<Quad> quads = Quads(*batch);
  // The two earlier AddJoystick() calls added nothing, so all three quads come from this one
  // without another Clear().
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].rect.Center(), Vector2(500, 500)) << "base";
  EXPECT_EQ(quads[0].half, Vector2(100, 100));
  EXPECT_EQ(quads[1].kind, UiShape::Ring);
  EXPECT_EQ(quads[2].rect.Center(), Vector2(550, 500)) << "knob follows the drag";
}

TEST_F(DesktopUiBatch, SkipsWhatCannotBeSeen) {
  batch->Clear();
  batch->AddShape({0, 0, 10, 10}, {1, 1, 1, 0}, UiShape::Rect);
  batch->AddShape({0, 0, 0, 10}, Color::White(), UiShape::Rect);
  // NaN fails every comparison, so a plain "alpha <= 0" test would let this shape through.
  batch->AddShape({0, 0, 10, 10}, {1, 1, 1, std::numeric_limits<float>::quiet_NaN()},
                  UiShape::Rect);
  const Rect clip{100, 100, 10, 10};
  batch->AddShape({0, 0, 10, 10}, Color::White(), UiShape::Rect, &clip);
  EXPECT_TRUE(batch->Vertices().empty());
  EXPECT_TRUE(batch->Indices().empty());
}

// The window leaves the 3D view undrawn behind a batch that covers the screen: only an opaque,
// plain, unclipped rectangle over all of it may say so, or the sea would vanish behind a panel
// that lets it show.
TEST(DesktopUiBatchCover, OnlyOneOpaquePlainRectangleOverTheWholeScreenCovers) {
  DESKTOP_REQUIRE_FONT(font);
  const Rect screen{0, 0, 540, 960};
  const Color opaque{0.1f, 0.2f, 0.3f, 1.0f};
  const Rect half{0, 0, 540, 480};
  const RadialFill full{1.0f, 0, true};
  struct Shape {
    Rect rect;
    Color color;
    UiShape kind = UiShape::Rect;
    // Null means unclipped, and for radial no radial fill; the pointers refer to the locals above,
    // which outlive the cases.
    const Rect* clip = nullptr;
    const RadialFill* radial = nullptr;
  };
  struct Case {
    const char* what;
    std::vector<Shape> shapes;
    bool covers;
  };
  // The larger rectangle runs from -10 to 590 and from -10 to 990, so it encloses 540x960, and a
  // panel on top does not undo that. The two halves fill the screen together but still fail, since
  // a single rectangle has to do it.
  const Case cases[] = {
      {"nothing drawn", {}, false},
      {"an opaque rectangle over the screen", {{screen, opaque}}, true},
      {"a larger one, under a small panel",
       {{{-10, -10, 600, 1000}, opaque}, {half, opaque}},
       true},
      {"nearly opaque", {{screen, {0.1f, 0.2f, 0.3f, 0.99f}}}, false},
      {"rounded corners", {{screen, opaque, UiShape::RoundedRect}}, false},
      {"a radial fill", {{screen, opaque, UiShape::Rect, nullptr, &full}}, false},
      {"clipped to half", {{screen, opaque, UiShape::Rect, &half}}, false},
      {"a pixel short", {{{0, 0, 540, 959}, opaque}}, false},
      {"two halves", {{half, opaque}, {{0, 480, 540, 480}, opaque}}, false},
  };
  UiBatchBuilder batch(*font);
  for (const Case& c : cases) {
    batch.Clear();
    for (const Shape& shape : c.shapes)
      batch.AddShape(shape.rect, shape.color, shape.kind, shape.clip, shape.radial);
    EXPECT_EQ(batch.Covers(screen), c.covers) << c.what;
  }
  batch.Clear();
  EXPECT_FALSE(batch.Covers(screen)) << "a new frame starts uncovered";
}

// What a full-screen cover hides is left out of the batch; what comes after it stays. Without a
// screen size nothing is left out.
TEST(DesktopUiBatchCover, ShapesUnderAFullScreenCoverAreDropped) {
  DESKTOP_REQUIRE_FONT(font);
  const Rect screen{0, 0, 540, 960};
  const Color opaque{0, 0, 0, 1};
  const auto build = [&](UiBatchBuilder& batch, Rect size) {
    batch.Clear(size);
    batch.AddShape({10, 10, 100, 100}, opaque, UiShape::RoundedRect);      // the HUD beneath
    batch.AddShape({0, 0, 540, 480}, opaque, UiShape::Rect);               // a half-screen panel
    batch.AddShape(screen, opaque, UiShape::Rect);                         // the cover
    batch.AddShape({200, 400, 140, 140}, {1, 1, 1, 1}, UiShape::Ellipse);  // its emblem
    return Quads(batch);
  };
  UiBatchBuilder batch(*font);
  // The cover comes third, so the two shapes before it go and the cover and its emblem remain, in
  // drawing order.
  const std::vector<Quad> covered = build(batch, screen);
  ASSERT_EQ(covered.size(), 2u);
  EXPECT_EQ(covered[0].rect, screen);
  EXPECT_EQ(covered[1].kind, UiShape::Ellipse);
  EXPECT_TRUE(batch.Covers(screen));
  EXPECT_EQ(build(batch, {}).size(), 4u) << "no screen given: all kept";
}

// A cover fading out (its group's alpha below 1) lets the view show through.
TEST_F(DesktopUiBatch, AFadingCoverDoesNotCover) {
  const Rect screen{0, 0, 540, 960};
  engine::GameObject& cover = Node("Cover", screen);
  auto& group = cover.AddComponent<engine::CanvasGroup>();
  MakeImage(screen, "", &cover).color = {0, 0, 0, 1};
  Build();
  // Shows that this image does cover at full alpha, so the later refusal can only come from the
  // group: 1 times 0.9 is no longer opaque.
  EXPECT_TRUE(batch->Covers(screen));
  group.alpha = 0.9f;
  Build();
  EXPECT_FALSE(batch->Covers(screen));
}

}  // namespace
}  // namespace desktop
