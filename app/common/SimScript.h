#pragma once
// Simulator scripts: a plain-text list of timed steps that play the game without a window.
// The simulator runs them (--script FILE) and the desktop game writes them (--record FILE), so
// a session seen in the window replays headless.
//
// One step per line; '#' starts a comment; a word with blanks goes in double quotes. Steps run
// one after the other in game frames; the instant ones (press, stick, advert ...) act before the
// next frame. See the README for the whole list; in short:
//   frames N | wait SECONDS | wait until CONDITION [timeout SECONDS] | expect CONDITION
//   press PATH [at U V] | stick X Y | hold HEADING DEFLECTION for SECONDS | release
//   sail X Z [within R] [timeout SECONDS]
//   advert watched|skipped [after SECONDS] | advert unavailable | advert available
//   clock +SECONDS|-SECONDS (units s m h d) | clock set UNIX_MILLISECONDS | screen W H
//   pause | resume | focus on|off | restart | snapshot | prefs | set-pref KEY=int:3
// CONDITION: [not] pref KEY OP VALUE (OP one of == != < <= > >=) | [not] object PATH |
//            [not] popup NAME

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/AppOptions.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace app {

/// A state the script waits for or checks.
struct ScriptCondition {
  enum class Kind { Pref, Object, Popup };
  Kind kind = Kind::Pref;
  bool negated = false;
  /// The stored key, the object's path or the popup's name.
  std::string subject;
  /// Pref only: the comparison and the value compared with (a number, or text for == and !=).
  std::string op;
  std::string value;
};

struct ScriptStep {
  enum class Kind {
    Frames,     // count
    Wait,       // seconds
    WaitUntil,  // condition, timeout
    Expect,     // condition
    Press,      // text = path; x, y = the point on it (fractions of its rectangle)
    Stick,      // x, y
    Hold,       // heading (degrees, 0 north, 90 east), deflection, seconds
    Release,
    Sail,      // x, z, within, timeout
    Advert,    // text = watched | skipped | unavailable | available; seconds = shown for
    Clock,     // seconds to move the device clock by
    ClockSet,  // milliseconds since the Unix epoch
    Screen,    // x = width, y = height
    Pause,
    Resume,
    Focus,  // text = on | off
    Restart,
    Snapshot,
    Prefs,
    SetPref,  // pref
  };

  Kind kind = Kind::Frames;
  /// 1-based line in the script file, for messages.
  int line = 0;
  int count = 0;
  double x = 0.0;
  double y = 0.0;
  double seconds = 0.0;
  double within = 3.0;
  double timeout = 60.0;
  long long milliseconds = 0;
  std::string text;
  ScriptCondition condition;
  PrefOverride pref;
};

/// Parses a whole script; on the first bad line returns nullopt with `error` set to
/// "LABEL:LINE: what is wrong".
std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string_view label,
                                                   std::string& error);

/// The step as a script line (without the newline), in the form ParseScript reads back.
std::string FormatStep(const ScriptStep& step);

/// A word written so the parser reads it back whole (quoted when it holds blanks or quotes).
std::string QuoteWord(std::string_view word);

/// The '/' path from its root object by which a script names the object.
std::string ScriptPathOf(const engine::GameObject& object);

}  // namespace app
