/*
 * Turns the command line into an AppOptions value, or into an error text and an exit code.
 * ParseCommandLine is the outer layer: it calls ParseAppOptions, then prints the help or the error
 * itself. ParseAppOptions walks the arguments once from left to right and stops at the first bad
 * one, so later arguments are not looked at after an error. Errors travel as text through a
 * reference parameter, paired with an empty optional. ParsePrefOverride can also be called by
 * itself, and script steps use it for their own preference settings.
 */
#include "app/common/AppOptions.h"
#include "engine/core/FloatChars.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>

#ifndef SEVEN_ASSETS_DIR
// Without a definition from the build, the content folder is the relative path "assets", which
// depends on the working directory.
#define SEVEN_ASSETS_DIR "assets"
#endif

namespace app {
namespace {

// Succeeds only when the number uses up the whole text, so "12x" is refused although it begins
// with a number. Callers check ranges themselves.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = engine::FromChars(begin, end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

// Splits at the first '=' and then at the first ':' after it. The key may therefore hold a colon
// and the value may hold both signs: "a:b=string:x=1:2" gives key "a:b", type "string" and value
// "x=1:2". An empty key is refused, an empty string value is not.
std::optional<PrefOverride> ParsePrefOverride(const std::string& text, std::string& error) {
  const size_t eq = text.find('=');
  const size_t colon = eq == std::string::npos ? std::string::npos : text.find(':', eq);
  if (eq == std::string::npos || eq == 0 || colon == std::string::npos) {
    error = "--set-pref expects KEY=int:VALUE, KEY=float:VALUE or KEY=string:VALUE, got \"" + text +
            "\"";
    return std::nullopt;
  }
  PrefOverride pref;
  pref.key = text.substr(0, eq);
  // For "KEY=int:3", eq is 3 and colon is 7, so the type is the 3 characters from position 4.
  const std::string type = text.substr(eq + 1, colon - eq - 1);
  pref.text = text.substr(colon + 1);
  if (type == "int") {
    pref.type = PrefOverride::Type::Int;
    if (!ParseNumber(pref.text, pref.intValue)) {
      error = "--set-pref " + pref.key + ": \"" + pref.text + "\" is not a whole number";
      return std::nullopt;
    }
  } else if (type == "float") {
    pref.type = PrefOverride::Type::Float;
    // The finite check keeps infinity and NaN out of the preferences, even where the number parser
    // accepts them.
    if (!ParseNumber(pref.text, pref.floatValue) || !std::isfinite(pref.floatValue)) {
      error = "--set-pref " + pref.key + ": \"" + pref.text + "\" is not a number";
      return std::nullopt;
    }
  } else if (type == "string") {
    // Any text will do here; pref.text already holds it.
    pref.type = PrefOverride::Type::String;
  } else {
    error = "--set-pref " + pref.key + ": unknown type \"" + type + "\" (use int, float or string)";
    return std::nullopt;
  }
  return pref;
}

// The list is written by hand and is not tied to the parser. A new option needs both a branch in
// ParseAppOptions and a line here.
std::string AppUsage(const char* program) {
  return std::string("Usage: ") + program + R"( [options]
  --data-dir DIR        player data folder (default: $XDG_DATA_HOME/seven-isles)
  --no-save             keep progress in memory only
  --assets DIR          content folder (default: the source tree's assets/)
  --remote-config FILE  remote configuration file (default: assets/config/remote_config.json)
  --island N            start on saved island number N (0 is the first island)
  --lang CODE           language of the texts (default: en)
  --frames N            run N frames, then stop
  --dt SECONDS          length of one simulated frame (default: 1/60)
  --print-every N       simulator: print progress every N frames (default: 60)
  --sail-on [N]         simulator: sail on to the next island (N times, default 1)
  --bot                 simulator: a scripted player sails at the enemies in reach and fights
  --play-offers         simulator: a scripted player takes every gift, coin chest and sea object
  --build               simulator: a scripted player builds and upgrades every building, paying
                        from the wallet (grant it with --set-pref), and reports before and after
  --dump-prefs          print the whole preferences store as JSON at the end
  --set-pref KEY=TYPE:VALUE   set a preference before start (TYPE: int, float, string)
  --screenshot FILE     desktop: write a PNG of the last frame (use with --frames)
  --tour DIR            desktop: open the first screens one by one, writing DIR/NAME.png with
                        DIR/NAME.txt (the widgets drawn) for each, then stop
  --window WxH          desktop: window size in pixels (default 540x960; 960x540 is landscape)
  --dev-menu            desktop: enable the developer menu (F1 or a three-finger touch)
  --script FILE         simulator: play the steps of a script file (see the README)
  --record FILE         desktop: write the session (presses, joystick, adverts) as a script
                        that the simulator replays with --script
  --verbose             also print the debug log lines
  --help                this text
)";
}

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error,
                                          bool& wantsHelp) {
  AppOptions options;
  options.assetsDir = SEVEN_ASSETS_DIR;
  wantsHelp = false;
  // Takes the next argument and moves the loop's own index past it, so the loop doesn't read the
  // value as an option. A value starting with '-' is taken as well, which lets "--frames -5" reach
  // the range check and get its specific message.
  auto needValue = [&](int& i, const char* name) -> const char* {
    if (i + 1 >= argc) {
      error = std::string(name) + " needs a value";
      return nullptr;
    }
    return argv[++i];
  };
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = nullptr;
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so the caller must test wantsHelp before it looks at the
      // result.
      wantsHelp = true;
    } else if (arg == "--data-dir") {
      if (!(value = needValue(i, "--data-dir"))) return std::nullopt;
      options.dataDir = value;
    } else if (arg == "--no-save") {
      options.inMemory = true;
    } else if (arg == "--assets") {
      if (!(value = needValue(i, "--assets"))) return std::nullopt;
      options.assetsDir = value;
    } else if (arg == "--remote-config") {
      if (!(value = needValue(i, "--remote-config"))) return std::nullopt;
      options.remoteConfig = value;
    } else if (arg == "--island") {
      if (!(value = needValue(i, "--island"))) return std::nullopt;
      // Read into a plain int first because options.island is an optional. Left empty it means
      // "not asked for", which differs from island 0.
      int n = 0;
      if (!ParseNumber(std::string(value), n) || n < 0) {
        error = "--island expects a whole number from 0, got \"" + std::string(value) + "\"";
        return std::nullopt;
      }
      options.island = n;
    } else if (arg == "--lang") {
      if (!(value = needValue(i, "--lang"))) return std::nullopt;
      options.language = value;
    } else if (arg == "--frames") {
      if (!(value = needValue(i, "--frames"))) return std::nullopt;
      // Negative counts are refused, so the default of -1 can only mean that the option was not
      // given.
      if (!ParseNumber(std::string(value), options.frames) || options.frames < 0) {
        error = "--frames expects a whole number from 0, got \"" + std::string(value) + "\"";
        return std::nullopt;
      }
    } else if (arg == "--dt") {
      if (!(value = needValue(i, "--dt"))) return std::nullopt;
      // Written as "not above 0" rather than "0 or below" so that NaN fails too: each comparison
      // with NaN is false, and the upper limit alone would let it through.
      if (!ParseNumber(std::string(value), options.frameSeconds) ||
          !(options.frameSeconds > 0.0f) || options.frameSeconds > 1.0f) {
        error = "--dt expects seconds above 0 and at most 1, got \"" + std::string(value) + "\"";
        return std::nullopt;
      }
    } else if (arg == "--print-every") {
      if (!(value = needValue(i, "--print-every"))) return std::nullopt;
      if (!ParseNumber(std::string(value), options.printEvery) || options.printEvery < 1) {
        error = "--print-every expects a whole number from 1";
        return std::nullopt;
      }
    } else if (arg == "--sail-on") {
      // The count is optional. The next argument is taken as the count unless it starts with '-',
      // so "--sail-on --bot" sails once and leaves --bot for the next turn of the loop, while
      // "--sail-on 3" sails three times and skips the 3.
      options.sailOn = true;
      options.sailThrough = 1;
      if (i + 1 < argc && argv[i + 1][0] != '-') {
        int n = 0;
        if (!ParseNumber(std::string(argv[i + 1]), n) || n < 1) {
          error =
              "--sail-on expects a whole number from 1, got \"" + std::string(argv[i + 1]) + "\"";
          return std::nullopt;
        }
        options.sailThrough = n;
        ++i;
      }
    } else if (arg == "--bot") {
      options.bot = true;
    } else if (arg == "--play-offers") {
      options.playOffers = true;
    } else if (arg == "--build") {
      options.build = true;
    } else if (arg == "--dump-prefs") {
      options.dumpPrefs = true;
    } else if (arg == "--set-pref") {
      if (!(value = needValue(i, "--set-pref"))) return std::nullopt;
      auto pref = ParsePrefOverride(value, error);
      if (!pref) return std::nullopt;
      // Repeated settings are all kept, in the order given, and GameSession::Start applies them in
      // that order.
      options.prefs.push_back(*pref);
    } else if (arg == "--screenshot") {
      if (!(value = needValue(i, "--screenshot"))) return std::nullopt;
      options.screenshot = value;
    } else if (arg == "--tour") {
      if (!(value = needValue(i, "--tour"))) return std::nullopt;
      options.tour = value;
    } else if (arg == "--window") {
      if (!(value = needValue(i, "--window"))) return std::nullopt;
      int w = 0, h = 0;
      char x = 0, extra = 0;
      // The fourth conversion is there to catch trailing text. "540x960" fills three fields and
      // passes, "540x960p" fills four and "540x" only two, and both are refused.
      if (std::sscanf(value, "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') ||
          w < 160 || h < 160 || w > 8192 || h > 8192) {
        error = std::string("--window needs WIDTHxHEIGHT in pixels, 160 to 8192 each (got \"") +
                value + "\")";
        return std::nullopt;
      }
      options.windowWidth = w;
      options.windowHeight = h;
    } else if (arg == "--dev-menu") {
      options.developerMenu = true;
    } else if (arg == "--script" || arg == "--record") {
      // Both options store a path and switch to the stepped clock, so a recording and its replay
      // advance time in the same way. Passing arg as the name makes the error mention the option
      // that was typed.
      if (!(value = needValue(i, arg.c_str()))) return std::nullopt;
      (arg == "--script" ? options.script : options.record) = value;
      options.steppedClock = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else {
      error = "unknown option \"" + arg + "\" (see --help)";
      return std::nullopt;
    }
  }
  return options;
}

std::optional<AppOptions> ParseCommandLine(int argc, char** argv, const char* program,
                                           int& exitCode) {
  std::string error;
  bool wantsHelp = false;
  auto options = ParseAppOptions(argc, argv, error, wantsHelp);
  // Help is tested before the error, so "--help --bogus" prints the help and sets exit code 0.
  // With "--bogus --help" parsing stops before the help is seen, and the result is the error with
  // code 2.
  if (wantsHelp) {
    std::cout << AppUsage(argv[0]);
    exitCode = 0;
    return std::nullopt;
  }
  // On success exitCode is left untouched, so callers should read it only when the result is
  // empty.
  if (!options) {
    std::cerr << program << ": " << error << "\n";
    exitCode = 2;
  }
  return options;
}

}  // namespace app
