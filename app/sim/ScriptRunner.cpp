/*
 * Plays parsed steps in order against the game behind a ScriptHost, ending at the first that
 * fails. Run hands each step to RunStep, which acts at once or lets game time pass; time passes
 * through Frame, which puts a held stick back, runs the engine frame, moves a manual device clock
 * by the same length and settles a waiting advert answer. The held stick and the waiting answer
 * outlive the step that set them, so later steps run under them. A restart replaces the runtime,
 * so it is asked of the host again rather than kept.
 */
#include "app/sim/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <variant>

#include "app/sim/StateSnapshot.h"
#include "app/sim/Steering.h"
#include "engine/camera/Screen.h"
#include "engine/input/Joystick.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameData.h"
#include "game/publisher/LocalKit.h"
#include "game/ship/MovementJoystick.h"

namespace app {
namespace {

// The object at a '/' path from a root, or else from any object of the path's first name (so a
// panel placed at run time can be named from itself); hidden ones included, shown ones first.
// A bare name is looked up anywhere.
engine::GameObject* Resolve(engine::Scene& scene, std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  std::vector<engine::GameObject*> all;
  scene.AllObjects(all);
  engine::GameObject* hidden = nullptr;
  // A hidden match does not end the search: for "Shop/Buy", a hidden root Shop loses to a shown
  // Shop/Buy that the second pass finds under some parent. Roots met again in the second pass
  // change nothing, since a shown one has already returned and the first hidden one is kept.
  for (int pass = 0; pass < 2; ++pass) {  // roots first, then any object
    for (engine::GameObject* object : all) {
      if (object->Name() != first) continue;
      if (pass == 0 && object->transform().Parent()) continue;
      engine::GameObject* found = object;
      if (slash != std::string_view::npos) {
        engine::Transform* t = object->transform().Find(path.substr(slash + 1));
        found = t ? &t->gameObject() : nullptr;
      }
      if (!found) continue;
      if (found->ActiveInHierarchy()) return found;
      if (!hidden) hidden = found;
    }
  }
  return hidden;
}

// Takes the components in order and passes over disabled widgets; null lets Press report that
// there is nothing to press.
engine::Selectable* FirstSelectable(engine::GameObject& object) {
  for (const auto& c : object.Components())
    if (auto* s = dynamic_cast<engine::Selectable*>(c.get()); s && s->IsActiveAndEnabled())
      return s;
  return nullptr;
}

bool Compare(double a, const std::string& op, double b) {
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  return a >= b;
}

// A key not in the store reads as 0 and as empty text, as the game's own reads with defaults
// do; text compares with == and != only, numbers with every comparison.
bool PrefHolds(const engine::Preferences& prefs, const ScriptCondition& c) {
  // Walking the store gives the value with its stored type and tells an absent key from a stored
  // 0; both decide the comparison below.
  std::optional<engine::PrefValue> stored;
  prefs.ForEach([&](std::string_view key, const engine::PrefValue& value) {
    if (key == c.subject) stored = value;
  });
  char* end = nullptr;
  const double wanted = std::strtod(c.value.c_str(), &end);
  // The wanted text counts as a number only if strtod used all of it: "12" does, while "12a" stops
  // after two characters and stays text. Without the empty check an empty text would pass, as
  // nothing is left over there either.
  const bool numeric = !c.value.empty() && end == c.value.c_str() + c.value.size();
  // An absent key takes the type of the wanted value: against "5" it becomes 0, against "abc"
  // empty text.
  if (!stored) stored = numeric ? engine::PrefValue{0} : engine::PrefValue{std::string()};
  if (const auto* text = std::get_if<std::string>(&*stored)) {
    if (c.op == "==") return *text == c.value;
    return c.op == "!=" && *text != c.value;
  }
  // A stored number cannot equal a wanted text, so != is the one comparison that holds.
  if (!numeric) return c.op == "!=";
  const double value =
      std::holds_alternative<int>(*stored) ? std::get<int>(*stored) : std::get<float>(*stored);
  return Compare(value, c.op, wanted);
}

// Words a condition for the failure messages of the wait and expect steps, such as "not pref gold
// >= 5".
std::string Describe(const ScriptCondition& c) {
  std::string text = c.negated ? "not " : "";
  switch (c.kind) {
    case ScriptCondition::Kind::Pref:
      return text + "pref " + c.subject + " " + c.op + " " + c.value;
    case ScriptCondition::Kind::Object:
      return text + "object " + c.subject;
    case ScriptCondition::Kind::Popup:
      return text + "popup " + c.subject;
  }
  return text;
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", seconds);
  return text;
}

// Looked up on each use, because the joystick goes with its scene; null when no such joystick
// exists.
engine::Joystick* Stick() {
  return engine::Joystick::Find(game::MovementJoystick::kName);
}

}  // namespace

// The host and the output stream are kept by reference and must outlive the runner; the steps and
// the label are its own.
ScriptRunner::ScriptRunner(ScriptHost& host, std::vector<ScriptStep> steps, std::string label,
                           float frameSeconds, std::ostream& out)
    : host_(host),
      steps_(std::move(steps)),
      label_(std::move(label)),
      frameSeconds_(frameSeconds),
      out_(out) {}

// Nothing is undone on failure: a held stick or a paused game stays as the last steps left it.
bool ScriptRunner::Run(std::string& error) {
  for (const ScriptStep& step : steps_) {
    std::string problem;
    if (RunStep(step, problem)) continue;
    error = label_ + ":" + std::to_string(step.line) + ": " + problem;
    return false;
  }
  return true;
}

bool ScriptRunner::Holds(engine::Runtime& runtime, const ScriptCondition& c) {
  bool holds = false;
  switch (c.kind) {
    case ScriptCondition::Kind::Pref:
      holds = PrefHolds(runtime.Prefs(), c);
      break;
    case ScriptCondition::Kind::Object:
    case ScriptCondition::Kind::Popup: {
      engine::GameObject* object = Resolve(runtime.GetScene(), c.subject);
      holds = object && object->ActiveInHierarchy();
      break;
    }
  }
  // Negation comes last, so "not object X" holds both when X is hidden and when there is no X at
  // all.
  return holds != c.negated;
}

bool ScriptRunner::RunStep(const ScriptStep& step, std::string& problem) {
  using Kind = ScriptStep::Kind;
  // Good for this step only: after the restart case this reference points at the old game, which
  // is why no code there uses it afterwards.
  engine::Runtime& runtime = host_.Runtime();
  switch (step.kind) {
    case Kind::Frames:
      RunFrames(step.count);
      return true;
    case Kind::Wait:
      // Rounds to the nearest whole frame: 1 s at 0.3 s a frame is 3.33, so 3 frames run. Less
      // than half a frame runs none.
      RunFrames(std::llround(step.seconds / frameSeconds_));
      return true;
    case Kind::WaitUntil: {
      const long long limit = std::llround(step.timeout / frameSeconds_);
      // The condition is tested before the first frame, so one that already holds costs no time,
      // and once more after the last. A timeout of 1 s at 0.25 s a frame gives 4 frames and 5
      // tests.
      for (long long n = 0; !Holds(host_.Runtime(), step.condition); ++n) {
        if (n >= limit) {
          problem =
              "'" + Describe(step.condition) + "' did not hold within " + Seconds(step.timeout);
          return false;
        }
        Frame();
      }
      return true;
    }
    case Kind::Expect:
      if (Holds(runtime, step.condition)) return true;
      problem = "expected '" + Describe(step.condition) + "', which does not hold";
      return false;
    case Kind::Press:
      return Press(step, problem);
    case Kind::Stick:
      // Runs no frame itself; the axes stay in stick_ and act during the frames of later steps.
      stick_ = engine::Vector2{static_cast<float>(step.x), static_cast<float>(step.y)};
      ApplyStick();
      return true;
    case Kind::Hold: {
      // x is a bearing in degrees and y the strength: 0 points along the stick's second axis and
      // 90 along its first, so x = 90 with y = 0.5 gives axes of about (0.5, 0).
      const double radians = step.x * 3.14159265358979323846 / 180.0;
      stick_ = engine::Vector2{static_cast<float>(std::sin(radians) * step.y),
                               static_cast<float>(std::cos(radians) * step.y)};
      ApplyStick();
      RunFrames(std::llround(step.seconds / frameSeconds_));
      // stick_ has to be emptied as well as the joystick centred, or the next Frame would push the
      // old axes again. A stick held before this step is not brought back.
      stick_.reset();
      CentreStick();
      return true;
    }
    case Kind::Release:
      stick_.reset();
      CentreStick();
      return true;
    case Kind::Sail:
      return Sail(step, problem);
    case Kind::Advert:
      if (!host_.Kit()) {
        problem = "this game runs without the local publisher kit, so adverts cannot be answered";
        return false;
      }
      SetAdvert(step);
      return true;
    case Kind::Clock:
    case Kind::ClockSet: {
      // Only a ManualClock can be moved; with any other clock the step fails rather than being
      // skipped.
      auto* clock = dynamic_cast<engine::ManualClock*>(&runtime.Device());
      if (!clock) {
        problem = "the device clock is the machine's own here and cannot be moved";
        return false;
      }
      if (step.kind == Kind::Clock)
        clock->AdvanceSeconds(step.seconds);
      else
        clock->Set(engine::DateTime::FromUnixMilliseconds(step.milliseconds));
      return true;
    }
    case Kind::Screen:
      // The screen service and the UI system each take the size, so both are told, or they could
      // disagree about it.
      runtime.Service<engine::Screen>().SetSize(static_cast<int>(step.x), static_cast<int>(step.y));
      runtime.Service<engine::UiSystem>().SetScreenSize(static_cast<float>(step.x),
                                                        static_cast<float>(step.y));
      return true;
    case Kind::Pause:
      runtime.SetApplicationPaused(true);
      return true;
    case Kind::Resume:
      runtime.SetApplicationPaused(false);
      return true;
    case Kind::Focus:
      runtime.SetApplicationFocused(step.text == "on");
      return true;
    case Kind::Restart:
      // Held input and a waiting advert answer belong to the game that is ending and must not act
      // on the next one. The frame count runs on across the restart.
      stick_.reset();
      pendingAdvert_.reset();
      out_ << "restarting the game over the same store\n";
      return host_.Restart(problem);
    case Kind::Snapshot:
      out_ << "snapshot after " << frames_ << " frames:\n" << StateSnapshot(host_.Runtime());
      return true;
    case Kind::Prefs:
      out_ << runtime.Prefs().ToJson(2) << "\n";
      return true;
    case Kind::SetPref:
      // Each type has its own setter because PrefHolds later compares by the stored type.
      switch (step.pref.type) {
        case PrefOverride::Type::Int:
          runtime.Prefs().SetInt(step.pref.key, step.pref.intValue);
          break;
        case PrefOverride::Type::Float:
          runtime.Prefs().SetFloat(step.pref.key, step.pref.floatValue);
          break;
        case PrefOverride::Type::String:
          runtime.Prefs().SetString(step.pref.key, step.pref.text);
          break;
      }
      return true;
  }
  return true;
}

// A press goes where a player's finger would: the hit test at that point of the widget must reach
// that widget, so one hidden, covered or switched off is reported instead of pressed.
bool ScriptRunner::Press(const ScriptStep& step, std::string& problem) {
  // The checks run from the object to the widget to the hit test, so the message names the first
  // thing in the way. No frame runs here; whatever the click needs frames for happens in later
  // steps.
  const std::string& path = step.text;
  engine::Runtime& runtime = host_.Runtime();
  engine::GameObject* object = Resolve(runtime.GetScene(), path);
  if (!object) {
    problem = "there is no object at '" + path + "'";
    return false;
  }
  if (!object->ActiveInHierarchy()) {
    problem = "'" + path + "' is not shown now";
    return false;
  }
  engine::Selectable* widget = FirstSelectable(*object);
  if (!widget) {
    problem = "'" + path + "' has no button, toggle or other widget to press";
    return false;
  }
  if (!widget->IsInteractableInHierarchy()) {
    problem = "'" + path + "' cannot be pressed now (not interactable)";
    return false;
  }
  auto* rect = object->GetComponent<engine::RectTransform>();
  if (!rect) {
    problem = "'" + path + "' is not laid out on a canvas";
    return false;
  }
  // The step's x and y are fractions of the widget's rectangle, so 0.5 and 0.5 is its middle. With
  // a left edge at 100 and a width of 200, x = 0.25 presses at 150.
  const engine::Rect area = rect->ComputeRect();
  const engine::Vector2 point{area.x + area.width * static_cast<float>(step.x),
                              area.y + area.height * static_cast<float>(step.y)};
  engine::UiSystem& ui = runtime.Service<engine::UiSystem>();
  engine::Selectable* hit = ui.HitTest(point);
  if (hit != widget) {
    // The raycast serves the message alone: it tells a widget covered by another graphic from a
    // point where nothing is hit.
    const engine::Graphic* top = ui.Raycast(point);
    problem = "'" + path + "'" +
              (top ? " is covered there by '" + ScriptPathOf(top->gameObject()) + "'"
                   : std::string(" is off screen or takes no presses there"));
    return false;
  }
  ui.ClickAt(point);
  return true;
}

// Steers afresh before each frame until the ship is within range. The step's y is the world's z,
// and height plays no part in the distance.
bool ScriptRunner::Sail(const ScriptStep& step, std::string& problem) {
  const engine::Vector3 target{static_cast<float>(step.x), 0.0f, static_cast<float>(step.y)};
  const long long limit = std::llround(step.timeout / frameSeconds_);
  // A stick still held would be reapplied by Frame and overwrite the axes SteerShip has just set.
  stick_.reset();
  for (long long n = 0;; ++n) {
    // Fetched on every turn, since frames may load a scene and replace the ship. While there is no
    // ship the frames still count toward the timeout.
    game::GameData* data = game::GameData::Instance();
    engine::GameObject* ship = data ? data->character.Get() : nullptr;
    if (ship) {
      const engine::Vector3 at = ship->transform().Position();
      const double dx = at.x - step.x;
      const double dz = at.z - step.y;
      if (std::sqrt(dx * dx + dz * dz) <= step.within) break;
      SteerShip(host_.Runtime(), *ship, target);
    }
    // Tested after the distance, so a ship that arrives on the very last frame allowed still
    // succeeds.
    if (n >= limit) {
      CentreStick();
      char where[64];
      std::snprintf(where, sizeof where, "(%g, %g)", step.x, step.y);
      problem = std::string("the ship did not reach ") + where + " within " + Seconds(step.timeout);
      return false;
    }
    Frame();
  }
  CentreStick();
  return true;
}

// The kit closes the next advert itself after the given seconds with the given outcome, as it
// does in the window; once that advert is up, its own settings come back for later ones.
void ScriptRunner::SetAdvert(const ScriptStep& step) {
  game::LocalKitSettings& settings = host_.Kit()->Settings();
  // Availability is a lasting setting: it is written straight to the kit and neither uses nor
  // disturbs a waiting answer.
  if (step.text == "unavailable" || step.text == "available") {
    settings.advertsAvailable = step.text == "available";
    return;
  }
  // Saved only when no answer is waiting. If the kit's own delay is 5 s and two steps ask for 2 s
  // and then 8 s, the second must not save 2 s as the kit's own.
  if (!pendingAdvert_)
    savedAdvert_ = PendingAdvert{settings.advertsWatched, settings.advertSeconds};
  pendingAdvert_ = PendingAdvert{step.text == "watched", step.seconds};
  settings.advertsWatched = pendingAdvert_->watched;
  settings.advertSeconds = static_cast<float>(pendingAdvert_->seconds);
}

void ScriptRunner::RunFrames(long long count) {
  for (long long n = 0; n < count; ++n) Frame();
}

// Does nothing when no stick is held, which leaves the axes set by SteerShip alone during a sail.
void ScriptRunner::ApplyStick() {
  if (!stick_) return;
  if (engine::Joystick* stick = Stick()) stick->SetAxes(stick_->x, stick_->y, true);
}

// The order matters: the stick is set before the engine frame that reads it, and the advert check
// follows the frame because an advert may come up during it. The host's hook comes last and sees
// the finished state.
void ScriptRunner::Frame() {
  ApplyStick();  // a new scene brings a new joystick
  engine::Runtime& runtime = host_.Runtime();
  runtime.Frame(frameSeconds_);
  ++frames_;
  if (auto* clock = dynamic_cast<engine::ManualClock*>(&runtime.Device()))
    clock->AdvanceSeconds(frameSeconds_);
  AnswerAdvert();
  host_.AfterFrame();
}

void ScriptRunner::AnswerAdvert() {
  game::LocalKit* kit = host_.Kit();
  // The answer keeps waiting, over any number of frames, until an advert is up. Clearing it then
  // lets the next advert step save the kit's settings anew.
  if (!kit || !pendingAdvert_ || !kit->CurrentAdvert()) return;
  game::LocalKitSettings& settings = kit->Settings();
  settings.advertsWatched = savedAdvert_.watched;
  settings.advertSeconds = static_cast<float>(savedAdvert_.seconds);
  pendingAdvert_.reset();
}

}  // namespace app
