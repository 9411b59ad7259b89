/*
 * Converts simulator scripts between text and ScriptStep values, in both directions. ParseScript
 * cuts the text into lines, SplitWords cuts a line into words, and ParseStep picks a branch by the
 * first word and fills in the step, handing conditions and trailing options to helpers. The
 * helpers report failure by returning false with a message, and ParseScript puts the label and
 * line number in front of it. FormatStep does the reverse and relies on QuoteWord so that names
 * with blanks survive the trip. A change to a step's syntax has to be made on both sides, or
 * recorded sessions stop replaying.
 */
#include "app/common/SimScript.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "engine/scene/GameObject.h"

namespace app {
namespace {

// Splits a line into words: blanks separate, double quotes group, '#' outside quotes ends it.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
  // ParseScript passes the same vector for each line, so the words of the previous line must go
  // first.
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // The carriage return counts as a blank so that files with Windows line ends parse the same.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      // Reached only where a word could begin. Inside an unquoted word '#' is an ordinary
      // character, so "x#1" stays one word.
      break;
    } else if (c == '"') {
      // A quote opens a group only at the start of a word. A setting with blanks in its value is
      // therefore quoted as a whole: "KEY=string:two words".
      std::string word;
      ++i;
      for (; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i];
      }
      if (i >= line.size()) {
        error = "a quote is not closed";
        return false;
      }
      // Steps over the closing quote. An empty pair of quotes still adds an empty word, which lets
      // a condition compare with an empty value.
      ++i;
      words.push_back(std::move(word));
    } else {
      const size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      words.emplace_back(line.substr(start, i - start));
    }
  }
  return true;
}

// Accepts a word only when strtod reads all of it. A leading plus sign is allowed, which "clock
// +3600" depends on. On failure `out` may already have been overwritten.
bool ParseNumber(const std::string& word, double& out) {
  if (word.empty()) return false;
  // strtod sets errno on a range error but does not clear it, so an old error would otherwise make
  // a good number fail.
  errno = 0;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  // "1e999" is refused through errno; "inf" and "nan", which strtod reads without complaint, are
  // refused by the finite check.
  return errno == 0 && end == word.c_str() + word.size() && std::isfinite(out);
}

// "90", "1.5m", "-10d": seconds with an optional unit.
bool ParseDuration(std::string word, double& seconds) {
  // The word is a copy, so its unit letter can be cut off before the number is read: "1.5m"
  // becomes 1.5 times 60, which is 90 seconds. A unit alone leaves an empty word, which
  // ParseNumber refuses. Negative spans pass, so callers that can't use them must check.
  double unit = 1.0;
  if (!word.empty()) {
    switch (word.back()) {
      case 's':
        unit = 1.0;
        word.pop_back();
        break;
      case 'm':
        unit = 60.0;
        word.pop_back();
        break;
      case 'h':
        unit = 3600.0;
        word.pop_back();
        break;
      case 'd':
        unit = 86400.0;
        word.pop_back();
        break;
      default:
        break;
    }
  }
  if (!ParseNumber(word, seconds)) return false;
  seconds *= unit;
  return true;
}

bool IsComparison(const std::string& op) {
  return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

// Reads "[not] pref KEY OP VALUE | [not] object PATH | [not] popup NAME" from words[at...];
// `at` ends past the condition.
bool ParseCondition(const std::vector<std::string>& words, size_t& at, ScriptCondition& out,
                    std::string& error) {
  // Clears whatever the caller's condition held, including an earlier negation.
  out = ScriptCondition{};
  if (at < words.size() && words[at] == "not") {
    out.negated = true;
    ++at;
  }
  if (at >= words.size()) {
    error = "a condition is missing (pref, object or popup)";
    return false;
  }
  const std::string& kind = words[at++];
  if (kind == "pref") {
    // `at` now points at the key, and three words must remain. For "expect pref gold >= 10" it is
    // 2 out of 5 words, which just fits. The length test comes first so that words[at + 1] is read
    // only when it exists.
    if (at + 3 > words.size() || !IsComparison(words[at + 1])) {
      error = "write the condition as: pref KEY OP VALUE, with OP one of == != < <= > >=";
      return false;
    }
    out.kind = ScriptCondition::Kind::Pref;
    out.subject = words[at];
    out.op = words[at + 1];
    out.value = words[at + 2];
    double number = 0.0;
    // Only the ordering operators insist on a number; == and != also take text. The parsed number
    // is dropped, since the condition keeps the value as written.
    if (out.op != "==" && out.op != "!=" && !ParseNumber(out.value, number)) {
      error = "'" + out.op + "' compares numbers, and '" + out.value + "' is not one";
      return false;
    }
    at += 3;
    return true;
  }
  if (kind == "object" || kind == "popup") {
    if (at >= words.size()) {
      error = kind == "object" ? "the object's path is missing" : "the popup's name is missing";
      return false;
    }
    out.kind = kind == "object" ? ScriptCondition::Kind::Object : ScriptCondition::Kind::Popup;
    out.subject = words[at++];
    return true;
  }
  error = "unknown condition '" + kind + "' (pref, object or popup)";
  return false;
}

// Reads optional "NAME VALUE" pairs (within, timeout, after) at the end of a step.
bool ParseOptions(const std::vector<std::string>& words, size_t at, ScriptStep& step,
                  std::initializer_list<std::string_view> allowed, std::string& error) {
  // Pairs may come in any order, and a repeated name overwrites the earlier value. Options that
  // are left out keep the defaults from ScriptStep: 3 for within and 60 for timeout.
  while (at < words.size()) {
    const std::string& name = words[at];
    bool known = false;
    // An option that exists but doesn't belong to this step is reported as unexpected, for example
    // "after" on a sail step.
    for (std::string_view a : allowed) known = known || name == a;
    if (!known || at + 1 >= words.size()) {
      error = known ? "'" + name + "' needs a value" : "unexpected '" + name + "'";
      return false;
    }
    double value = 0.0;
    if (!ParseDuration(words[at + 1], value) || value < 0.0) {
      error = "'" + name + "' needs a number of 0 or more, not '" + words[at + 1] + "'";
      return false;
    }
    if (name == "within") step.within = value;
    if (name == "timeout") step.timeout = value;
    // The advert's "after" shares the general seconds field; FormatStep reads it back from there.
    if (name == "after") step.seconds = value;
    at += 2;
  }
  return true;
}

// The count includes the verb itself, so "stick X Y" wants 3.
bool WantWords(const std::vector<std::string>& words, size_t count, const char* form,
               std::string& error) {
  if (words.size() == count) return true;
  error = std::string("write it as: ") + form;
  return false;
}

// Does not check that words[at] exists. Callers must test the number of words first, as the && and
// || chains in ParseStep do.
bool NumberAt(const std::vector<std::string>& words, size_t at, double& out, std::string& error) {
  if (ParseNumber(words[at], out)) return true;
  error = "'" + words[at] + "' is not a number";
  return false;
}

// Needs at least one word and a freshly constructed step, because branches set only the fields
// they use. After a failure the step may be partly filled and must be dropped, as ParseScript
// does.
bool ParseStep(const std::vector<std::string>& w, ScriptStep& step, std::string& error) {
  using Kind = ScriptStep::Kind;
  const std::string& verb = w[0];
  if (verb == "frames") {
    double n = 0.0;
    if (!WantWords(w, 2, "frames N", error) || !NumberAt(w, 1, n, error)) return false;
    // The upper limit keeps the cast to int in range, and the floor comparison refuses fractions
    // such as 2.5.
    if (n < 0 || n > 1e8 || n != std::floor(n)) {
      error = "frames takes a whole number from 0 to 100000000";
      return false;
    }
    step.kind = Kind::Frames;
    step.count = static_cast<int>(n);
    return true;
  }
  if (verb == "wait") {
    // Tested before the plain wait, whose word count would refuse this form. In "wait until not
    // popup Shop timeout 10", ParseCondition moves `at` from 2 to 5, where ParseOptions finds
    // "timeout".
    if (w.size() >= 2 && w[1] == "until") {
      step.kind = Kind::WaitUntil;
      size_t at = 2;
      return ParseCondition(w, at, step.condition, error) &&
             ParseOptions(w, at, step, {"timeout"}, error);
    }
    step.kind = Kind::Wait;
    if (!WantWords(w, 2, "wait SECONDS, or wait until CONDITION [timeout SECONDS]", error))
      return false;
    if (!ParseDuration(w[1], step.seconds) || step.seconds < 0) {
      error = "wait takes seconds of 0 or more, not '" + w[1] + "'";
      return false;
    }
    return true;
  }
  if (verb == "expect") {
    step.kind = Kind::Expect;
    size_t at = 1;
    if (!ParseCondition(w, at, step.condition, error)) return false;
    // ParseCondition stops after the condition and ignores what follows, so leftover words have to
    // be caught here.
    if (at != w.size()) {
      error = "unexpected '" + w[at] + "' after the condition";
      return false;
    }
    return true;
  }
  if (verb == "press") {
    step.kind = Kind::Press;
    // The middle of the widget stands in when no point is given. It must be set here because the
    // fields themselves default to 0, the lower left corner.
    step.x = step.y = 0.5;
    if (w.size() == 5 && w[2] == "at") {
      if (!NumberAt(w, 3, step.x, error) || !NumberAt(w, 4, step.y, error)) return false;
      if (step.x < 0 || step.x > 1 || step.y < 0 || step.y > 1) {
        error = "the point on the widget is two fractions from 0 to 1 (0 0 its lower left)";
        return false;
      }
    } else if (!WantWords(w, 2, "press PATH [at U V] (quote a path with blanks)", error)) {
      return false;
    }
    step.text = w[1];
    return true;
  }
  if (verb == "stick") {
    step.kind = Kind::Stick;
    return WantWords(w, 3, "stick X Y", error) && NumberAt(w, 1, step.x, error) &&
           NumberAt(w, 2, step.y, error);
  }
  if (verb == "hold") {
    step.kind = Kind::Hold;
    // WantWords leaves the message alone when the count is right, so the message is written again
    // for the case where only "for" is wrong.
    if (!WantWords(w, 5, "hold HEADING DEFLECTION for SECONDS", error) || w[3] != "for") {
      error = "write it as: hold HEADING DEFLECTION for SECONDS";
      return false;
    }
    if (!NumberAt(w, 1, step.x, error) || !NumberAt(w, 2, step.y, error)) return false;
    if (!ParseDuration(w[4], step.seconds) || step.seconds < 0) {
      error = "hold lasts seconds of 0 or more, not '" + w[4] + "'";
      return false;
    }
    return true;
  }
  if (verb == "sail") {
    step.kind = Kind::Sail;
    if (w.size() < 3) {
      error = "write it as: sail X Z [within R] [timeout SECONDS]";
      return false;
    }
    // The Z coordinate goes into step.y, as the step has no field of its own for it.
    return NumberAt(w, 1, step.x, error) && NumberAt(w, 2, step.y, error) &&
           ParseOptions(w, 3, step, {"within", "timeout"}, error);
  }
  if (verb == "advert") {
    step.kind = Kind::Advert;
    if (w.size() < 2 ||
        (w[1] != "watched" && w[1] != "skipped" && w[1] != "unavailable" && w[1] != "available")) {
      error =
          "write it as: advert watched|skipped [after SECONDS], or advert unavailable|available";
      return false;
    }
    step.text = w[1];
    // Only an advert that is shown has a duration, so "after" is refused for the two availability
    // words.
    const bool shown = w[1] == "watched" || w[1] == "skipped";
    return shown ? ParseOptions(w, 2, step, {"after"}, error)
                 : WantWords(w, 2, "advert unavailable|available", error);
  }
  if (verb == "clock") {
    // Needs its own test before the relative form, which takes exactly two words.
    if (w.size() == 3 && w[1] == "set") {
      step.kind = Kind::ClockSet;
      double ms = 0.0;
      if (!NumberAt(w, 2, ms, error)) return false;
      // The value passes through a double, which holds whole numbers exactly up to 2^53.
      // Present-day times, around 1.7e12, are far below that. A fraction is cut off.
      step.milliseconds = static_cast<long long>(ms);
      return true;
    }
    step.kind = Kind::Clock;
    if (!WantWords(w, 2, "clock +SECONDS (units s m h d), or clock set UNIX_MILLISECONDS", error))
      return false;
    // Unlike wait and hold, a negative span is allowed here and moves the clock back.
    if (!ParseDuration(w[1], step.seconds)) {
      error = "'" + w[1] + "' is not a time span such as +3600, -1d or +90m";
      return false;
    }
    return true;
  }
  if (verb == "screen") {
    step.kind = Kind::Screen;
    if (!WantWords(w, 3, "screen WIDTH HEIGHT", error) || !NumberAt(w, 1, step.x, error) ||
        !NumberAt(w, 2, step.y, error))
      return false;
    if (step.x < 1 || step.y < 1) {
      error = "the screen needs at least 1 x 1 pixels";
      return false;
    }
    return true;
  }
  if (verb == "focus") {
    step.kind = Kind::Focus;
    if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) {
      error = "write it as: focus on, or focus off";
      return false;
    }
    step.text = w[1];
    return true;
  }
  if (verb == "set-pref") {
    step.kind = Kind::SetPref;
    if (!WantWords(w, 2, "set-pref KEY=int:3 (or float:, string:)", error)) return false;
    // Uses the command line's own parser, so types and checks are the same in both places.
    std::optional<PrefOverride> pref = ParsePrefOverride(w[1], error);
    if (!pref) return false;
    step.pref = *pref;
    return true;
  }
  // Steps that take no arguments. A new one needs a row here, a case in FormatStep and its name in
  // the message below.
  static constexpr struct {
    const char* verb;
    ScriptStep::Kind kind;
  } kBare[] = {{"release", Kind::Release}, {"pause", Kind::Pause},       {"resume", Kind::Resume},
               {"restart", Kind::Restart}, {"snapshot", Kind::Snapshot}, {"prefs", Kind::Prefs}};
  for (const auto& bare : kBare) {
    if (verb != bare.verb) continue;
    step.kind = bare.kind;
    return WantWords(w, 1, bare.verb, error);
  }
  error = "unknown step '" + verb +
          "' (frames, wait, expect, press, stick, hold, release, sail, advert, clock, screen, "
          "pause, resume, focus, restart, snapshot, prefs, set-pref)";
  return false;
}

// Nine significant digits are enough to restore any float exactly, and %g drops trailing zeros, so
// 0.5 is written as "0.5". Large values may come out with an exponent, which ParseNumber reads as
// well.
std::string Number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// The subject and value are quoted where needed; the operator never is, since the parser accepts
// only the six comparison signs.
std::string FormatCondition(const ScriptCondition& c) {
  std::string out = c.negated ? "not " : "";
  switch (c.kind) {
    case ScriptCondition::Kind::Pref:
      return out + "pref " + QuoteWord(c.subject) + " " + c.op + " " + QuoteWord(c.value);
    case ScriptCondition::Kind::Object:
      return out + "object " + QuoteWord(c.subject);
    case ScriptCondition::Kind::Popup:
      return out + "popup " + QuoteWord(c.subject);
  }
  return out;
}

}  // namespace

// An empty script, or one with only comments, gives an empty list rather than a failure.
std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string_view label,
                                                   std::string& error) {
  std::vector<ScriptStep> steps;
  std::vector<std::string> words;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // The last line may lack a newline: `end` is then npos, the line takes all the remaining text,
    // and emptying `text` ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    std::string problem;
    // Blank and comment lines are skipped but have already been counted, so messages match the
    // line numbers in an editor.
    if (SplitWords(line, words, problem) && words.empty()) continue;
    ScriptStep step;
    step.line = lineNumber;
    // A problem from SplitWords skips ParseStep, which would otherwise work on an incomplete list
    // of words.
    if (problem.empty() && ParseStep(words, step, problem)) {
      steps.push_back(std::move(step));
      continue;
    }
    error = std::string(label) + ":" + std::to_string(lineNumber) + ": " + problem;
    return std::nullopt;
  }
  return steps;
}

std::string QuoteWord(std::string_view word) {
  // An empty word has to be quoted, or it would vanish when the line is split again.
  bool plain = !word.empty();
  for (char c : word) plain = plain && c != ' ' && c != '\t' && c != '"' && c != '#' && c != '\\';
  if (plain) return std::string(word);
  std::string out = "\"";
  for (char c : word) {
    // Escapes the two characters SplitWords treats specially inside quotes: say "hi" is written as
    // "say \"hi\"".
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Walks up the parents and puts each name in front, so Deck under Ship gives "Ship/Deck". Siblings
// with the same name get the same path.
std::string ScriptPathOf(const engine::GameObject& object) {
  std::string path = object.Name();
  for (const engine::Transform* t = object.transform().Parent(); t; t = t->Parent())
    path = t->gameObject().Name() + "/" + path;
  return path;
}

// Writes values in full rather than as they were typed: "wait 1.5m" comes back as "wait 90", and
// sail and wait until state their timeout even when it is the default.
std::string FormatStep(const ScriptStep& s) {
  using Kind = ScriptStep::Kind;
  switch (s.kind) {
    case Kind::Frames:
      return "frames " + std::to_string(s.count);
    case Kind::Wait:
      return "wait " + Number(s.seconds);
    case Kind::WaitUntil:
      return "wait until " + FormatCondition(s.condition) + " timeout " + Number(s.timeout);
    case Kind::Expect:
      return "expect " + FormatCondition(s.condition);
    case Kind::Press:
      // Leaves the point out when it is the middle, matching the default in ParseStep. The exact
      // comparison works because 0.5 has an exact binary form.
      return s.x == 0.5 && s.y == 0.5
                 ? "press " + QuoteWord(s.text)
                 : "press " + QuoteWord(s.text) + " at " + Number(s.x) + " " + Number(s.y);
    case Kind::Stick:
      return "stick " + Number(s.x) + " " + Number(s.y);
    case Kind::Hold:
      return "hold " + Number(s.x) + " " + Number(s.y) + " for " + Number(s.seconds);
    case Kind::Release:
      return "release";
    case Kind::Sail:
      return "sail " + Number(s.x) + " " + Number(s.y) + " within " + Number(s.within) +
             " timeout " + Number(s.timeout);
    case Kind::Advert:
      return s.text == "watched" || s.text == "skipped"
                 ? "advert " + s.text + " after " + Number(s.seconds)
                 : "advert " + s.text;
    case Kind::Clock:
      // Negative numbers bring their own sign, so only the others get a plus: "clock +3600" but
      // "clock -86400".
      return "clock " + std::string(s.seconds >= 0 ? "+" : "") + Number(s.seconds);
    case Kind::ClockSet:
      // Does not go through Number, whose nine digits would round a 13-digit time.
      return "clock set " + std::to_string(s.milliseconds);
    case Kind::Screen:
      return "screen " + Number(s.x) + " " + Number(s.y);
    case Kind::Pause:
      return "pause";
    case Kind::Resume:
      return "resume";
    case Kind::Focus:
      return "focus " + s.text;
    case Kind::Restart:
      return "restart";
    case Kind::Snapshot:
      return "snapshot";
    case Kind::Prefs:
      return "prefs";
    case Kind::SetPref: {
      const char* type = s.pref.type == PrefOverride::Type::Int     ? "int"
                         : s.pref.type == PrefOverride::Type::Float ? "float"
                                                                    : "string";
      // Quotes the whole setting as one word, because the parser expects exactly one after the
      // verb. The text as first written is used, so float values are not rounded.
      return "set-pref " + QuoteWord(s.pref.key + "=" + type + ":" + s.pref.text);
    }
  }
  return "";
}

}  // namespace app
