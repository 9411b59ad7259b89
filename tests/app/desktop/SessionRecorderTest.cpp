/*
 * Plays a fixed session with the recorder attached, then replays the script it wrote in a second
 * game and compares the two endings. The script travels as text from the recorder through the
 * parser to the runner. Both games share their options and frame step, and the second clock starts
 * at the script's first time, because the endings must match exactly. Static state is cleared
 * between the games and at the end.
 */
#include "app/desktop/SessionRecorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/common/GameSession.h"
#include "app/sim/ScriptRunner.h"
#include "app/sim/ScriptedGame.h"
#include "engine/input/Joystick.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/MovementJoystick.h"

namespace desktop {
namespace {

// Used for recording and replay alike; the 900 recorded frames make 15 seconds of play.
constexpr float kFrame = 1.0f / 60.0f;

app::AppOptions Options() {
  app::AppOptions options;
  options.assetsDir = SEVEN_ASSETS_DIR;
  options.inMemory = true;
  options.steppedClock = true;
  return options;
}

// `u` and `v` are fractions of the rectangle from its x and y, so 0.5, 0.5 is the centre. The path
// must name an object with a RectTransform that is in the scene at that frame.
engine::Vector2 PointOn(engine::Runtime& runtime, const char* path, float u, float v) {
  engine::GameObject* object = runtime.GetScene().Find(path);
  EXPECT_NE(object, nullptr) << path;
  const engine::Rect r = object->GetComponent<engine::RectTransform>()->ComputeRect();
  return {r.x + r.width * u, r.y + r.height * v};
}

// Leaves its result in the preferences, 1 for watched and 2 for not, so the advert becomes part of
// the store that the two runs are compared by.
void AskForAdvert(engine::Runtime& runtime) {
  game::Vorlane::showRewarded("test_place", [&runtime](bool watched) {
    runtime.Prefs().SetInt("test_advert", watched ? 1 : 2);
  });
}

// The replaying game, which asks for the advert between the same two frames as the recorded one.
class Replay final : public app::ScriptHost {
 public:
  explicit Replay(app::ScriptedGame& game) : game_(game) {}
  engine::Runtime& Runtime() override { return game_.Runtime(); }
  game::LocalKit* Kit() override { return game_.Kit(); }
  bool Restart(std::string& error) override { return game_.Restart(error); }
  // The 750th call comes after frames 0 to 749, the same gap in which the recording loop asks when
  // its counter reads 750. Changing the count on one side alone would shift the advert by a frame.
  void AfterFrame() override {
    if (++frames_ == kAdvertFrame) AskForAdvert(game_.Runtime());
  }
  static constexpr int kAdvertFrame = 750;

 private:
  // Borrowed, so the game must outlive this host.
  app::ScriptedGame& game_;
  int frames_ = 0;
};

struct Outcome {
  std::string store;
  engine::Vector3 ship;
};

// Returns copies, since the recorded session is destroyed before the two endings are compared.
Outcome Ending(engine::Runtime& runtime) {
  return {runtime.Prefs().ToJson(),
          game::GameData::Instance()->character.Get()->transform().Position()};
}

// A session played as the window plays it (pointer on the joystick, clicks at points, an
// advert) is written down and replayed by the simulator's runner to the same store and the same
// spot at sea.
TEST(SessionRecorder, ARecordedSessionReplaysToTheSameEnd) {
  // Declared outside the block below because the ending and the script must outlive the first
  // session, which ends with that block before the second game is built.
  Outcome recorded;
  std::string script;
  {
    app::GameSession session(Options());
    ASSERT_TRUE(session.Start());
    engine::Runtime& runtime = session.Runtime();
    SessionRecorder recorder(runtime, ::testing::TempDir() + "/recorded.txt");
    recorder.Begin(1080, 1920);
    engine::UiSystem& ui = runtime.Service<engine::UiSystem>();
    for (int frame = 0; frame < 900; ++frame) {
      engine::Joystick* stick = engine::Joystick::Find(game::MovementJoystick::kName);
      if (frame == 380) stick->Press({500, 500});
      // Moves one unit in x and half a unit in y each frame, reaching (619, 559.5) at frame 499.
      if (frame > 380 && frame < 500)
        stick->Drag({500.0f + frame - 380, 500.0f + 0.5f * (frame - 380)});
      if (frame == 500) stick->Release();
      if (frame == 590)  // the first mission's window opens by itself on the first island
        ui.ClickAt(
            PointOn(runtime, "MissionsLayer/MissionsCanvas/RewardMain/Window/Close", 0.5f, 0.5f));
      if (frame == 600)
        ui.ClickAt(
            PointOn(runtime, "HUD/Canvas/Screens/BottomCanvas/BottomPanel/Settings", 0.3f, 0.6f));
      if (frame == 620)
        ui.ClickAt(
            PointOn(runtime, "HUD/Canvas/Popups/SettingPopup/Panel/Music/Toggle", 0.5f, 0.5f));
      if (frame == 640)
        ui.ClickAt(PointOn(runtime, "HUD/Canvas/Popups/SettingPopup/Panel/Close", 0.5f, 0.5f));
      if (frame == 700 || frame == 710) {  // as the window does when minimised and restored
        // True at frame 700 and false at 710. The runtime and the recorder are told separately and
        // must hear the same.
        runtime.SetApplicationPaused(frame == 700);
        recorder.Paused(frame == 700);
      }
      // The recorder brackets the frame: this call comes after the frame's clicks and stick moves,
      // and AfterFrame gets the same time step the runtime was given.
      recorder.BeforeFrame();
      if (frame == Replay::kAdvertFrame) AskForAdvert(runtime);
      runtime.Frame(kFrame);
      recorder.AfterFrame(kFrame);
    }
    recorded = Ending(runtime);
    script = recorder.Text();
    std::string error;
    EXPECT_TRUE(recorder.Write(error)) << error;
  }
  // The kit is static and is not tied to the session's scope, so it is cleared before the next
  // game starts.
  game::Vorlane::SetKit(nullptr);
  // The click 0.3 of the way across the button is written as a path and a fraction, not as a
  // screen point. Only the leading digits are matched.
  EXPECT_NE(script.find("press HUD/Canvas/Screens/BottomCanvas/BottomPanel/Settings at 0.3"),
            std::string::npos)
      << script;
  EXPECT_NE(script.find("advert watched after 0"), std::string::npos) << script;

  std::string error;
  auto steps = app::ParseScript(script, "recorded", error);
  ASSERT_TRUE(steps) << error;
  app::AppOptions options = Options();
  // Must be read before the steps are moved into the runner. The stores are compared as text, so
  // any saved time that depends on the clock's start would show up as a difference.
  options.clockStartMilliseconds = steps->front().milliseconds;
  app::ScriptedGame game(options);
  ASSERT_TRUE(game.Start());
  std::ostringstream out;
  Replay replay(game);
  app::ScriptRunner runner(replay, std::move(*steps), "recorded", kFrame, out);
  ASSERT_TRUE(runner.Run(error)) << error;
  const Outcome replayed = Ending(game.Runtime());
  // Store and position are compared exactly, with no tolerance: the same steps at the same frames
  // should give the same floats.
  EXPECT_EQ(replayed.store, recorded.store);
  EXPECT_EQ(replayed.ship.x, recorded.ship.x);
  EXPECT_EQ(replayed.ship.z, recorded.ship.z);
  EXPECT_EQ(game.Runtime().Prefs().GetInt("test_advert"), 1);
  game::Vorlane::SetKit(nullptr);
  game::Utils::ResetCachedTexts();
}

}  // namespace
}  // namespace desktop
