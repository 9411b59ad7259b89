/*
 * Checks how sprite records are read from JSON atlases and reached by name through UiSystem. The
 * fixture writes the atlas files into a content folder; a lookup loads the atlas it needs and
 * returns a pointer to the stored record, or null. Image resolves its sprite by the same names and
 * uses the sprite's aspect to fit its drawing rectangle. Lookups hand out raw pointers, so a
 * loaded atlas must refuse to be loaded again or replaced.
 */
#include "engine/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/ContentFolderTest.h"

namespace engine {
namespace {

// A content folder with two atlases, one of them with a broken entry.
class UiSpriteAtlas : public tests::ContentFolderTest {
 protected:
  void SetUp() override {
    ContentFolderTest::SetUp();
    // Of the four entries, "broken" is an object with two bad fields and "odd" is no object at
    // all; the first must load with defaults, the second must be dropped.
    Write("sprites/ui.json", R"({"sprites": {
      "icon_gold": {"color": [1, 0.8, 0.2, 1], "shape": "circle", "glyph": "G"},
      "panel": {"color": [0.1, 0.2, 0.3], "shape": "roundedRect", "size": [200, 100]},
      "broken": {"color": "gold", "shape": "blob", "glyph": "B"},
      "odd": 5
    }})");
    Write("sprites/icons.json",
          R"({"sprites": {"chest": {"shape": "diamond", "image": "icons/chest.png"}}})");
    Write("sprites/bad.json", "{ not json");
  }
  UiSystem& ui() { return rt().Service<UiSystem>(); }
};

TEST_F(UiSpriteAtlas, LooksUpSpritesByNameInTheDefaultOrANamedAtlas) {
  LogCapture log;
  // A name without a slash is looked up in the "ui" atlas; "icons/chest" names the atlas before
  // the slash.
  const Sprite* gold = ui().FindSprite("icon_gold");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->name, "icon_gold");
  EXPECT_EQ(gold->color, (Color{1, 0.8f, 0.2f, 1}));
  EXPECT_EQ(gold->shape, SpriteShape::Circle);
  EXPECT_EQ(gold->glyph, "G");
  EXPECT_FLOAT_EQ(gold->Aspect(), 1.0f);
  const Sprite* panel = ui().FindSprite("ui/panel");
  ASSERT_NE(panel, nullptr);
  // The file gives three colour components, and the missing alpha becomes 1.
  EXPECT_EQ(panel->color, (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_FLOAT_EQ(panel->Aspect(), 2.0f);
  const Sprite* chest = ui().FindSprite("icons/chest");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->image, "icons/chest.png");
  EXPECT_EQ(chest->color, Color::White());
  EXPECT_EQ(ui().FindSprite("icon_gold"), gold) << "the same record every time";
  // Counts icon_gold, panel and broken; only "odd" is left out.
  EXPECT_EQ(ui().Atlas("ui").Count(), 3u) << "a bad entry is skipped, a bad field is not fatal";
}

TEST_F(UiSpriteAtlas, BadContentIsLoggedAndKeepsDefaults) {
  // The capture has to exist before the first lookup, because that lookup loads the atlas and logs
  // its errors.
  LogCapture log;
  const Sprite* broken = ui().FindSprite("broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->color, Color::White());
  EXPECT_EQ(broken->shape, SpriteShape::Rect);
  // The valid field survives next to the two that fell back to their defaults.
  EXPECT_EQ(broken->glyph, "B");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sprites/ui.json: sprites.broken: color"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sprites/ui.json: sprites.broken: shape"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sprites.odd"));
  EXPECT_EQ(ui().FindSprite("bad/anything"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sprites/bad.json"));
}

TEST_F(UiSpriteAtlas, MissingNamesAndAtlasesGiveNullAndLogOnce) {
  LogCapture log;
  EXPECT_EQ(ui().FindSprite("icon_gems"), nullptr);
  EXPECT_EQ(ui().FindSprite("icon_gems"), nullptr);
  EXPECT_EQ(ui().FindSprite("icon_pearls"), nullptr);
  // Three lookups but two distinct names, so the repeated icon_gems adds no second warning.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "once per missing name";
  EXPECT_TRUE(log.Contains("icon_gems"));
  log.Clear();
  EXPECT_EQ(ui().FindSprite("nowhere/x"), nullptr);
  EXPECT_EQ(ui().FindSprite("nowhere/x"), nullptr);
  // A missing atlas is an error, whereas a missing sprite in an atlas that loaded is a warning.
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the missing atlas once";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sprites/nowhere.json"));
}

TEST_F(UiSpriteAtlas, ImagesResolveTheirSpriteAndKeepItsAspect) {
  LogCapture log;
  auto& image = rt().GetScene().CreateObject("Panel").AddComponent<Image>();
  EXPECT_EQ(image.GetSprite(), nullptr) << "no name, a plain rectangle";
  image.SetSprite("panel");
  ASSERT_NE(image.GetSprite(), nullptr);
  EXPECT_EQ(image.GetSprite()->name, "panel");
  const Rect square{0, 0, 100, 100};
  EXPECT_EQ(image.DrawRect(square), square);
  image.preserveAspect = true;
  // The panel sprite is 200 by 100, aspect 2. In the square the width limits: the height becomes
  // 100 / 2 = 50, centred at y = (100 - 50) / 2 = 25. In the 400 by 100 rectangle the height
  // limits: the width is 200 and x is 100.
  EXPECT_EQ(image.DrawRect(square), (Rect{0, 25, 100, 50}));
  EXPECT_EQ(image.DrawRect({0, 0, 400, 100}), (Rect{100, 0, 200, 100}));
  image.SetSprite("icons/gone");
  EXPECT_EQ(image.GetSprite(), nullptr);
  EXPECT_EQ(image.GetSprite(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(UiSpriteAtlas, AtlasesAreNeverReplaced) {
  LogCapture log;
  auto extra = std::make_unique<SpriteAtlas>("extra");
  ASSERT_TRUE(extra->LoadFromText(R"({"sprites": {"a": {}}})", "extra"));
  // The second load is refused as a whole: "a" stays and "b" is not added.
  EXPECT_FALSE(extra->LoadFromText(R"({"sprites": {"b": {}}})", "extra")) << "pointers stay valid";
  EXPECT_TRUE(extra->Contains("a"));
  EXPECT_FALSE(extra->Contains("b"));
  // Ownership moves to the UI system here, so extra must not be used afterwards.
  EXPECT_TRUE(ui().AddAtlas(std::move(extra)));
  EXPECT_NE(ui().FindSprite("extra/a"), nullptr);
  // This lookup makes sure "ui" is loaded before an empty atlas of the same name is offered; the
  // refusal must leave the very same record in place.
  const Sprite* gold = ui().FindSprite("icon_gold");
  EXPECT_FALSE(ui().AddAtlas(std::make_unique<SpriteAtlas>("ui")));
  EXPECT_EQ(ui().FindSprite("icon_gold"), gold);
}

}  // namespace
}  // namespace engine
