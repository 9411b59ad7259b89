#pragma once
// Writes a window session as a simulator script (--record FILE): the screen size, the device
// clock's start, every press with its widget's path and point, the joystick as it changes,
// pauses, focus changes and each advert's outcome, with the frames between them. The session
// steps frames evenly and its device clock moves with them, so `seven_sim --script FILE`
// replays it to the same store.
//
// Not recorded: drags of sliders and scroll views (they change no stored progress today).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/common/SimScript.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace desktop {

class SessionRecorder {
 public:
  SessionRecorder(engine::Runtime& runtime, std::filesystem::path file);
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  /// Before the first frame: the screen, the device clock's start and the hooks on presses and
  /// adverts.
  void Begin(int width, int height);
  /// Before each frame: a joystick that changed since the last frame becomes a step.
  void BeforeFrame();
  /// After each frame: the device clock moves on by the frame's seconds.
  void AfterFrame(float frameSeconds);
  void Resized(int width, int height);
  void Paused(bool paused);
  void Focused(bool focused);
  /// Writes the script so far (it is written again on every call); false with `error`.
  bool Write(std::string& error) const;

  /// The script text so far.
  std::string Text() const;

 private:
  struct Entry {
    long long frame;
    app::ScriptStep step;
  };
  void Add(app::ScriptStep step);
  void Add(long long frame, app::ScriptStep step);

  engine::Runtime& runtime_;
  std::filesystem::path file_;
  std::vector<Entry> entries_;
  long long frame_ = 0;
  bool held_ = false;
  engine::Vector2 stick_;
  /// The entry of the advert on show, whose outcome comes when it closes.
  std::optional<size_t> advert_;
  engine::Subscription pressed_;
};

}  // namespace desktop
