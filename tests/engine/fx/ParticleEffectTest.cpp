/*
 * Drives ParticleEffect components through a Runtime and checks two results: whether an effect
 * reports itself as playing, and what the shared FxSystem service records about each play.
 * Starting a play adds an entry to that record, while the playing state follows duration, loop,
 * Stop and the active state of the object. Time moves only through Frame and RunFrames, so end
 * times depend on simulated seconds and not on the clock. The last test builds the same component
 * from JSON.
 */
#include "engine/fx/ParticleEffect.h"

#include <gtest/gtest.h>

#include "engine/content/ContentLoader.h"
#include "engine/fx/FxSystem.h"
#include "engine/fx/RegisterFx.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

class FxTest : public ::testing::Test {
 protected:
  // Creates the object inactive so that its place and effect name are set before activation; with
  // active = false it is left that way. The local fx hides the fixture's FxSystem member of the
  // same name.
  ParticleEffect& Effect(const char* name, bool active = true) {
    GameObject& object = runtime.GetScene().CreateObject(name, nullptr, false);
    object.transform().SetPosition({3, 0, 4});
    ParticleEffect& fx = object.AddComponent<ParticleEffect>();
    fx.SetEffectName(name);
    if (active) object.SetActive(true);
    return fx;
  }
  Runtime runtime;
  // Refers to a service owned by runtime, so it has to be declared after it.
  FxSystem& fx = runtime.Service<FxSystem>();
};

TEST_F(FxTest, PlaysAreRecordedWithPlaceAndFrame) {
  ParticleEffect& splash = Effect("splash");
  runtime.Frame(0.02f);
  splash.Play();
  ASSERT_EQ(fx.Plays().size(), 1u);
  EXPECT_EQ(fx.Plays()[0].effect, "splash");
  EXPECT_EQ(fx.Plays()[0].objectId, splash.gameObject().GetInstanceID());
  EXPECT_FLOAT_EQ(fx.Plays()[0].position.z, 4.0f);
  // One frame ran before the play, hence frame 1.
  EXPECT_EQ(fx.Plays()[0].frame, 1);
  splash.Play();  // restarts
  // A restart counts as a play of its own, though the first one was never stopped.
  EXPECT_EQ(fx.CountPlays("splash"), 2);
  EXPECT_EQ(splash.PlayCount(), 2);
  EXPECT_EQ(fx.CountPlays("smoke"), 0);
}

TEST_F(FxTest, DurationLoopAndStop) {
  struct Case {
    const char* what;
    float duration;
    bool loop;
    bool playingAfterOneSecond;
  };
  const Case cases[] = {
      {"short one-off ends", 0.5f, false, false},
      {"ends exactly on time", 1.0f, false, false},
      {"long one-off goes on", 2.0f, false, true},
      {"loop goes on", 0.5f, true, true},
      {"no duration plays until stopped", 0.0f, false, true},
  };
  for (const Case& c : cases) {
    ParticleEffect& e = Effect(c.what);
    e.SetDuration(c.duration);
    e.SetLoop(c.loop);
    e.Play();
    // Fifty frames of 0.02 make one second, up to float rounding. The 1.0 case therefore pins the
    // boundary: reaching the duration counts as ended.
    runtime.RunFrames(50, 0.02f);
    EXPECT_EQ(e.IsPlaying(), c.playingAfterOneSecond) << c.what;
    // For the cases that have already ended, this also covers stopping an idle effect.
    e.Stop();
    EXPECT_FALSE(e.IsPlaying()) << c.what;
  }
}

TEST_F(FxTest, PlayOnAwakeDisableAndInactiveObjects) {
  GameObject& object = runtime.GetScene().CreateObject("Range", nullptr, false);
  ParticleEffect& range = object.AddComponent<ParticleEffect>();
  range.SetPlayOnAwake(true);
  range.SetLoop(true);
  range.Play();
  EXPECT_FALSE(range.IsPlaying()) << "an inactive effect does not play";
  object.SetActive(true);
  EXPECT_TRUE(range.IsPlaying());
  object.SetActive(false);
  EXPECT_FALSE(range.IsPlaying());
  // The refused Play on the inactive object leaves no record; the single entry comes from the
  // activation.
  EXPECT_EQ(fx.CountPlays(), 1);
}

TEST(FxContent, EffectReadsItsFields) {
  // Comes before loading so that the type name in the JSON can be matched to the component.
  RegisterFxComponents();
  Runtime runtime;
  runtime.Content().BuildFromText(R"({"objects": [{"id": 1, "name": "Boom", "components": [
      {"type": "ParticleEffect", "effectName": "explosion", "color": [1, 0.5, 0],
       "duration": 0.8, "loop": false, "playOnAwake": true, "size": 3}]}]})",
                                  "test.json", runtime.GetScene());
  EXPECT_TRUE(runtime.Content().Reports().empty());
  auto* e = runtime.GetScene().Find("Boom")->GetComponent<ParticleEffect>();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->IsPlaying());
  EXPECT_EQ(e->EffectName(), "explosion");
  EXPECT_FLOAT_EQ(e->GetColor().g, 0.5f);
  EXPECT_FLOAT_EQ(e->Size(), 3.0f);
  EXPECT_EQ(runtime.Service<FxSystem>().CountPlays("explosion"), 1);
}

}  // namespace
}  // namespace engine
