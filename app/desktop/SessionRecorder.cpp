/*
 * Collects script steps, each stamped with the number of frames finished when it happened, and
 * turns them into script text on demand. Begin comes first and hooks the interface's presses and
 * the advert kit, after which BeforeFrame and AfterFrame enclose each frame. Steps arrive both
 * from those hooks and from direct calls such as Paused, and all end up in entries_. Text rebuilds
 * the whole script from there, so it can be asked for at any point.
 */
#include "app/desktop/SessionRecorder.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "engine/input/Joystick.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/publisher/LocalKit.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/MovementJoystick.h"

namespace desktop {
namespace {

using Kind = app::ScriptStep::Kind;

app::ScriptStep Step(Kind kind) {
  app::ScriptStep step;
  step.kind = kind;
  return step;
}

}  // namespace

SessionRecorder::SessionRecorder(engine::Runtime& runtime, std::filesystem::path file)
    : runtime_(runtime), file_(std::move(file)) {}

SessionRecorder::~SessionRecorder() {
  // The observers capture this recorder, so they must be taken off the kit before it goes away.
  if (auto* kit = game::Vorlane::KitAs<game::LocalKit>()) kit->SetAdvertObservers({}, {});
}

void SessionRecorder::Begin(int width, int height) {
  // Only a ManualClock has its start recorded here and is moved on in AfterFrame; with another
  // kind of clock both steps are skipped.
  if (auto* clock = dynamic_cast<engine::ManualClock*>(&runtime_.Device())) {
    app::ScriptStep set = Step(Kind::ClockSet);
    set.milliseconds = clock->UtcNow().ToUnixMilliseconds();
    Add(std::move(set));
  }
  Resized(width, height);
  pressed_ = engine::Subscription(
      runtime_.Service<engine::UiSystem>().Pressed(),
      [this](engine::Selectable& widget, engine::Vector2 point) {
        app::ScriptStep press = Step(Kind::Press);
        press.text = app::ScriptPathOf(widget.gameObject());
        // The centre stands in when the widget has no rectangle or one without area, which also
        // avoids a division by zero.
        press.x = press.y = 0.5;
        if (auto* rect = widget.gameObject().GetComponent<engine::RectTransform>()) {
          const engine::Rect area = rect->ComputeRect();
          if (area.width > 0 && area.height > 0) {
            // Stored as a fraction of the widget, not in pixels: a press at x 150 on a widget from
            // 100 to 300 gives 0.25. Clamping keeps points outside the rectangle on its edge.
            press.x = std::clamp((point.x - area.x) / area.width, 0.0f, 1.0f);
            press.y = std::clamp((point.y - area.y) / area.height, 0.0f, 1.0f);
          }
        }
        Add(std::move(press));
      });
  if (auto* kit = game::Vorlane::KitAs<game::LocalKit>()) {
    kit->SetAdvertObservers(
        [this](const game::LocalKitAdvert& advert) {
          // The answer must stand before the frame that asks for the advert.
          app::ScriptStep answer = Step(Kind::Advert);
          // Provisional: the step is placed now, and the closing observer rewrites its text once
          // the outcome is known.
          answer.text = "watched";
          answer.seconds = advert.remainingSeconds;
          Add(std::move(answer));
          // An index rather than a pointer, because entries_ may reallocate as later steps are
          // added.
          advert_ = entries_.size() - 1;
        },
        [this](const game::LocalKitAdvert&, bool watched) {
          if (advert_) entries_[*advert_].step.text = watched ? "watched" : "skipped";
          advert_.reset();
        });
  }
}

void SessionRecorder::BeforeFrame() {
  const engine::Joystick* stick = engine::Joystick::Find(game::MovementJoystick::kName);
  const bool held = stick && stick->IsHeld();
  const engine::Vector2 value = held ? stick->Direction() : engine::Vector2::Zero();
  // A stick at rest, or held in an unchanged direction, adds nothing. Taking hold of it adds a
  // step even if its direction is still zero.
  if (held == held_ && (!held || value == stick_)) return;
  held_ = held;
  stick_ = value;
  if (!held) {
    Add(Step(Kind::Release));
    return;
  }
  app::ScriptStep step = Step(Kind::Stick);
  step.x = value.x;
  step.y = value.y;
  Add(std::move(step));
}

void SessionRecorder::AfterFrame(float frameSeconds) {
  // Steps added from here on belong to the next frame.
  ++frame_;
  if (auto* clock = dynamic_cast<engine::ManualClock*>(&runtime_.Device()))
    clock->AdvanceSeconds(frameSeconds);
}

void SessionRecorder::Resized(int width, int height) {
  if (width < 1 || height < 1) return;
  app::ScriptStep step = Step(Kind::Screen);
  step.x = width;
  step.y = height;
  Add(std::move(step));
}

void SessionRecorder::Paused(bool paused) {
  Add(Step(paused ? Kind::Pause : Kind::Resume));
}

void SessionRecorder::Focused(bool focused) {
  app::ScriptStep step = Step(Kind::Focus);
  step.text = focused ? "on" : "off";
  Add(std::move(step));
}

void SessionRecorder::Add(app::ScriptStep step) {
  Add(frame_, std::move(step));
}

void SessionRecorder::Add(long long frame, app::ScriptStep step) {
  entries_.push_back(Entry{frame, std::move(step)});
}

std::string SessionRecorder::Text() const {
  std::string text = "# Recorded in the Seven Isles window; replay with seven_sim --script FILE\n";
  // Gaps between stamps become "frames" lines. Steps at 0, 0 and 12 in a session of 30 frames give
  // two steps, "frames 12", the third step, "frames 18" and the snapshot. The stamps never
  // decrease, because frame_ only grows.
  long long at = 0;
  for (const Entry& entry : entries_) {
    if (entry.frame > at) text += "frames " + std::to_string(entry.frame - at) + "\n";
    at = entry.frame;
    text += app::FormatStep(entry.step) + "\n";
  }
  if (frame_ > at) text += "frames " + std::to_string(frame_ - at) + "\n";
  return text + "snapshot\n";
}

bool SessionRecorder::Write(std::string& error) const {
  std::ofstream out(file_, std::ios::binary | std::ios::trunc);
  out << Text();
  // Closing flushes the buffer, so the test below also sees errors that appear only when the data
  // reaches the file.
  out.close();
  if (out) return true;
  error = "could not write the recording to " + file_.string();
  return false;
}

}  // namespace desktop
