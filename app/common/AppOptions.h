#pragma once
// Command-line options shared by the desktop game and the headless simulator.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// A preference value to set before the game starts (--set-pref KEY=int:3).
struct PrefOverride {
  std::string key;
  enum class Type { Int, Float, String } type;
  std::string text;  // the value as written
  int intValue = 0;
  float floatValue = 0;
};

struct AppOptions {
  std::filesystem::path assetsDir;
  std::optional<std::filesystem::path> dataDir;  // none: the player's data folder
  bool inMemory = false;                         // --no-save: keep the store in memory
  std::optional<std::filesystem::path> remoteConfig;
  std::optional<int> island;  // start on this saved island number
  std::string language = "en";
  int frames = -1;  // -1: run until closed (desktop) or the default count (sim)
  float frameSeconds = 1.0f / 60.0f;
  int printEvery = 60;
  bool dumpPrefs = false;
  bool sailOn = false;  // sim: sail on to the next island when the run starts
  int sailThrough = 0;  // sim: sail on this many times in a row
  bool bot = false;     // sim: a scripted player fights the island's enemies
  // sim: a scripted player takes the gifts, coin chests and sea objects
  bool playOffers = false;
  bool build = false;  // sim: a scripted player builds and upgrades the island's buildings
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> tour;  // desktop: the screenshot tour's folder
  int windowWidth = 540;                      // desktop: --window WxH
  int windowHeight = 960;
  bool developerMenu = false;
  bool verbose = false;                         // --verbose: debug log lines too
  std::optional<std::filesystem::path> script;  // sim: play this script (SimScript.h)
  std::optional<std::filesystem::path> record;  // desktop: write the session as a script
  /// The device clock is a manual one that the app moves on by each frame's seconds, so a
  /// scripted or recorded run keeps the same timestamps (set for --script and --record).
  bool steppedClock = false;
  /// Where a stepped clock starts (milliseconds since the Unix epoch); none: the machine's time
  /// now, to the whole millisecond so a recording can state it exactly.
  std::optional<long long> clockStartMilliseconds;
  std::vector<PrefOverride> prefs;
  /// Analytics calls printed on standard output rather than logged to a file (the browser).
  bool analyticsToConsole = false;
};

/// Parses the arguments; on a bad argument returns nullopt and fills `error` with a message that
/// says what was wrong and how to write it. `usage` receives the help text for --help.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error,
                                          bool& wantsHelp);

/// The apps' front door: parses the arguments, prints the help (--help) or the error itself, and
/// returns the options; nullopt with `exitCode` set (0 after the help, 2 after a bad argument)
/// when the app should stop at once.
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, const char* program,
                                           int& exitCode);

/// Help text listing every option.
std::string AppUsage(const char* program);

/// Parses "KEY=int:3", "KEY=float:0.5" or "KEY=string:text"; nullopt with `error` on bad input.
std::optional<PrefOverride> ParsePrefOverride(const std::string& text, std::string& error);

}  // namespace app
