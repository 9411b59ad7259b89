#pragma once
// Plays a simulator script (app/common/SimScript.h) against a running game: presses widgets
// through the same hit test the window uses, holds the joystick, sails, waits on conditions,
// answers adverts, moves the device clock, pauses, restarts and prints snapshots.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/common/SimScript.h"
#include "engine/math/Vector2.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace game {
class LocalKit;
}  // namespace game

namespace app {

/// What the runner needs from the app that runs the game.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  /// The running game.
  virtual engine::Runtime& Runtime() = 0;
  /// The publisher kit in use, or nullptr.
  virtual game::LocalKit* Kit() = 0;
  /// Ends the game and starts it again over the same store and device clock; false with
  /// `error` when the new game cannot start.
  virtual bool Restart(std::string& error) = 0;
  /// Called after every frame the runner runs (voyage printing and the like).
  virtual void AfterFrame() {}
};

class ScriptRunner {
 public:
  /// `label` names the script in messages; `frameSeconds` is one frame's length.
  ScriptRunner(ScriptHost& host, std::vector<ScriptStep> steps, std::string label,
               float frameSeconds, std::ostream& out);

  /// Runs every step in order; false with `error` ("LABEL:LINE: what went wrong") at the first
  /// step that fails.
  bool Run(std::string& error);

  /// Frames run so far.
  long long FramesRun() const { return frames_; }

  /// Whether the condition holds in the game now.
  static bool Holds(engine::Runtime& runtime, const ScriptCondition& condition);

 private:
  bool RunStep(const ScriptStep& step, std::string& problem);
  bool Press(const ScriptStep& step, std::string& problem);
  bool Sail(const ScriptStep& step, std::string& problem);
  void SetAdvert(const ScriptStep& step);
  /// One frame: the held inputs, the frame, the device clock, the advert answer.
  void Frame();
  void RunFrames(long long count);
  void ApplyStick();
  void AnswerAdvert();

  ScriptHost& host_;
  std::vector<ScriptStep> steps_;
  std::string label_;
  float frameSeconds_;
  std::ostream& out_;
  long long frames_ = 0;
  /// Axes held by a `stick` step until `release`.
  std::optional<engine::Vector2> stick_;
  /// The answer waiting for the next advert: watched or not, and after how many seconds.
  struct PendingAdvert {
    bool watched = true;
    double seconds = 0.0;
  };
  std::optional<PendingAdvert> pendingAdvert_;
  /// The kit's own advert settings while a pending answer stands in for them.
  PendingAdvert savedAdvert_;
};

}  // namespace app
