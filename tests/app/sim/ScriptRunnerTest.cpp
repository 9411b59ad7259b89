/*
 * Plays short text scripts on a real game and judges them by the returned error, the printed
 * output and the state of the live game. The fixture is also the host the runner works through: it
 * lends out the runtime and the kit, restarts the game and is called after a frame. Play parses a
 * text and runs its steps up to the first failure. A test may call it several times, since the
 * game carries on where the last script left it. Tests that press or sail begin with the shared
 * kLoaded steps, because until those have run the mission window is in the way.
 */
#include "app/sim/ScriptRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "app/sim/ScriptedGame.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/time/DeviceClock.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/publisher/Vorlane.h"

namespace app {
namespace {

// Both prefixes end in a slash, so a widget's name can be appended directly: kBottom + "Settings".
constexpr const char* kBottom = "HUD/Canvas/Screens/BottomCanvas/BottomPanel/";
constexpr const char* kSettings = "HUD/Canvas/Popups/SettingPopup/Panel/";

// The real game over an in-memory store, played by scripts; a hook after every frame stands in
// for the parts of the game a test wants to poke.
class ScriptOnFirstIsland : public ::testing::Test, public ScriptHost {
 protected:
  // The stepped clock makes device time follow the frames played, which lets a test expect exact
  // milliseconds. A failed assertion here keeps the test body from running, so game_ is a started
  // game wherever a test uses it.
  void SetUp() override {
    AppOptions options;
    options.assetsDir = SEVEN_ASSETS_DIR;
    options.inMemory = true;
    options.steppedClock = true;
    game_ = std::make_unique<ScriptedGame>(options);
    ASSERT_TRUE(game_->Start());
  }
  // The game goes first, while the kit and texts it may use are still in place. The kit pointer
  // and the cached texts are static and would otherwise pass from one test to the next.
  void TearDown() override {
    game_.reset();
    game::Vorlane::SetKit(nullptr);
    game::Utils::ResetCachedTexts();
  }

  engine::Runtime& Runtime() override { return game_->Runtime(); }
  game::LocalKit* Kit() override { return game_->Kit(); }
  bool Restart(std::string& error) override { return game_->Restart(error); }
  void AfterFrame() override {
    // Calling an empty std::function throws, and some tests set no hook.
    if (afterFrame) afterFrame();
  }

  /// Runs the script; the error ("t:LINE: ...") when a step failed, nullopt when all ran.
  std::optional<std::string> Play(const std::string& text) {
    // Parse errors get the prefix "parse: ", so a script that never started can be told from one
    // whose step failed. At 1/60 s a frame, "frames 60" is one second.
    std::string error;
    auto steps = ParseScript(text, "t", error);
    if (!steps) return "parse: " + error;
    ScriptRunner runner(*this, std::move(*steps), "t", 1.0f / 60.0f, out);
    if (runner.Run(error)) return std::nullopt;
    return error;
  }

  std::unique_ptr<ScriptedGame> game_;
  std::function<void()> afterFrame;
  // Collects what the steps print over all Play calls of a test; nothing clears it in between.
  std::ostringstream out;
};

// The loading cover hides after five seconds, and on the first island the mission window opens
// with the first mission; everything below waits that out and closes the window first.
constexpr const char* kLoaded =
    "wait 6\nwait until popup RewardMain timeout 5\n"
    "press MissionsLayer/MissionsCanvas/RewardMain/Window/Close\n";

// The opening steps run twice because the restart brings back the cover and the mission window.
// The preference is read only after the restart, so its value must have come from the store and
// not from the toggle. The final snapshot finds no popup since kLoaded has just closed the mission
// window.
TEST_F(ScriptOnFirstIsland, PressesWidgetsAsAPlayerWouldAndTheSwitchSticksAcrossARestart) {
  const auto error = Play(std::string(kLoaded) + "press " + kBottom + "Settings\n" +
                          "expect popup SettingPopup\n" + "press " + kSettings + "Sounds/Toggle\n" +
                          "press " + kSettings + "Close\n" + "expect not popup SettingPopup\n" +
                          "restart\n" + kLoaded + "expect pref is_sounds_on == 0\n" + "snapshot\n");
  EXPECT_FALSE(error) << *error;
  EXPECT_NE(out.str().find("popups open: none"), std::string::npos) << out.str();
}

// A press that a finger could not make is refused with the line and the reason.
TEST_F(ScriptOnFirstIsland, PressesThatCannotHappenAreNamed) {
  struct Case {
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {"press HUD/Canvas/Nowhere", "t:4: there is no object at 'HUD/Canvas/Nowhere'"},
      {std::string("press ") + kSettings + "Close", "is not shown now"},
      {"press HUD/Canvas/Screens/BottomCanvas/BottomPanel", "has no button, toggle"},
      {std::string("press ") + kBottom + "Settings\nframes 1\npress " + kBottom + "Bank",
       "t:6: 'HUD/Canvas/Screens/BottomCanvas/BottomPanel/Bank' is covered there by"},
  };
  // A new game for each case keeps one case's leftovers, such as an open popup, out of the next.
  for (const Case& c : cases) {
    SetUp();
    const auto error = Play(kLoaded + c.script);
    ASSERT_TRUE(error) << c.script;
    EXPECT_NE(error->find(c.message), std::string::npos) << *error;
  }
}

// The message quotes the condition as written. The snapshot after it would print something if it
// ran, so the empty output shows that it did not.
TEST_F(ScriptOnFirstIsland, AConditionThatNeverHoldsTimesOutWithItsLine) {
  const auto error = Play("frames 1\nwait until pref island == 5 timeout 0.5\nsnapshot\n");
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, "t:2: 'pref island == 5' did not hold within 0.5 s");
  EXPECT_EQ(out.str(), "") << "the script stops at the failing step";
}

TEST_F(ScriptOnFirstIsland, HoldingAHeadingSailsThatWayAndStops) {
  ASSERT_FALSE(Play(kLoaded));
  // The pointer stays good across the Play calls because none of these scripts restarts the game.
  engine::GameObject* ship = game::GameData::Instance()->character.Get();
  const engine::Vector3 start = ship->transform().Position();
  ASSERT_FALSE(Play("hold 90 1 for 2\nwait 1"));  // east at full speed, then let go
  // Taken a second after the release, so the check further down measures only drift while nobody
  // steers.
  const engine::Vector3 after = ship->transform().Position();
  EXPECT_GT(after.x - start.x, 5.0f);
  EXPECT_NEAR(after.z, start.z, 2.0f);
  ASSERT_FALSE(Play("wait 1"));
  EXPECT_NEAR(ship->transform().Position().x, after.x, 0.5f) << "released, the ship stops";
}

TEST_F(ScriptOnFirstIsland, SailsToAPointAndGivesUpAtItsTimeout) {
  // The check allows half a unit more than the script's 4, for movement after the step has ended.
  // The second trip is about 136 units long (40 across, 130 down), too far for its one second.
  ASSERT_FALSE(Play(std::string(kLoaded) + "sail 40 -70 within 4 timeout 60\n"));
  const engine::Vector3 at = game::GameData::Instance()->character.Get()->transform().Position();
  EXPECT_LT(std::hypot(at.x - 40.0f, at.z + 70.0f), 4.5f);
  const auto error = Play("sail 0 -200 timeout 1\n");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("t:1: the ship did not reach (0, -200) within 1 s"), std::string::npos)
      << *error;
}

// The script answers the next advert; later ones get the kit's own answer again.
TEST_F(ScriptOnFirstIsland, TheNextAdvertGetsTheScriptsAnswerAfterItsSeconds) {
  std::vector<std::pair<bool, double>> closed;
  int frames = 0;
  // The opening wait alone is 360 frames, so the request at frame 365 comes once the advert step
  // has been read, and the one at 560 still falls within the 300 frames that follow. They are 195
  // frames or 3.25 s apart. If the first closes after 1 s, at least 2.25 s pass before the second
  // closes, which is why the limit below is 2.
  afterFrame = [&] {
    ++frames;
    if (frames == 365 || frames == 560)
      game::Vorlane::showRewarded("test_place", [&](bool watched) {
        closed.emplace_back(watched, Runtime().Clock().UnscaledTime());
      });
  };
  ASSERT_FALSE(Play(std::string(kLoaded) + "advert skipped after 1\nframes 300\n"));
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_FALSE(closed[0].first);
  EXPECT_TRUE(closed[1].first) << "the kit's own answer for the advert after";
  EXPECT_GT(closed[1].second - closed[0].second, 2.0) << "the skipped one stayed up a second";
}

// One frame is about 16.7 ms and the tolerance is 1 ms, so the clock steps must change the time
// without playing a frame. One hour forward and 30 minutes back leave 1,800,000 ms on top of the
// first second. The restart has to keep the time to the millisecond.
TEST_F(ScriptOnFirstIsland, TheDeviceClockMovesWithTheFramesAndOnRequestAndSurvivesARestart) {
  auto now = [&] { return Runtime().Device().UtcNow().ToUnixMilliseconds(); };
  const long long start = now();
  ASSERT_FALSE(Play("frames 60\n"));
  EXPECT_NEAR(static_cast<double>(now() - start), 1000.0, 1.0);
  ASSERT_FALSE(Play("clock +1h\nclock -30m\n"));
  EXPECT_NEAR(static_cast<double>(now() - start), 1000.0 + 1800000.0, 1.0);
  const long long before = now();
  ASSERT_FALSE(Play("restart\n"));
  EXPECT_EQ(now(), before);
  ASSERT_FALSE(Play("clock set 1798099200000\n"));
  EXPECT_EQ(now(), 1798099200000LL);
}

}  // namespace
}  // namespace app
