// The headless simulator: the same game without a window, for support, balancing and tests.
//
// It starts on the saved island (--island N saves N first), prints the island once the start-up
// is over, and with --sail-on [N] sails on to the next island N times in a row, printing each
// arrival (island, scene, what the voyage reset) and the sea reports sent to analytics. With
// --bot a scripted player (Bot) fights the island's enemies and each kill, sinking and respawn
// is printed as it happens; --play-offers a scripted player (OfferPlayer) takes the gifts, coin
// chests and interactive sea objects; with --build a scripted builder (Builder) builds and
// upgrades every building through its windows and prints the island's state before and after.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/common/AppOptions.h"
#include "app/common/GameSession.h"
#include "app/sim/Bot.h"
#include "app/sim/Builder.h"
#include "app/sim/Captain.h"
#include "app/sim/OfferPlayer.h"
#include "app/sim/ScriptRunner.h"
#include "app/sim/ScriptedGame.h"
#include "app/sim/StateSnapshot.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/islands/MapPopupContent.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/islands/SceneTransition.h"
#include "game/loot/DroppedLootManager.h"
#include "game/publisher/Vorlane.h"

namespace {

constexpr std::string_view kTagEventLine = "event Tag tracked: ";

// Prints the voyage's analytics reports on stdout; every log line still goes to stderr as the
// default sink writes it.
void InstallSeaReportPrinter() {
  engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
    if (level >= engine::Log::MinimumLevel())
      std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(engine::Log::LevelName(level).size()),
                   engine::Log::LevelName(level).data(), static_cast<int>(line.size()),
                   line.data());
    if (!line.starts_with(kTagEventLine)) return;
    // "name tag 0 0 mode context": the context is JSON without blanks.
    std::istringstream words{std::string(line.substr(kTagEventLine.size()))};
    std::string name, tag, p1, p2, mode;
    words >> name >> tag >> p1 >> p2 >> mode;
    if (name == "map_opened" || name == "sea_finished" || name == "sea_started")
      std::printf("  sea report: %s %s %s\n", name.c_str(), tag.c_str(), mode.c_str());
  });
}

// "3 (barrels 7, gold 40)": the loot killed enemies left lying on this island.
std::string DroppedLootSummary(engine::Runtime& runtime) {
  const auto* data = runtime.GetScene().FindObjectOfType<game::GameData>(true);
  if (!data) return "no game state";
  int barrels = 0;
  int gold = 0;
  for (const game::DroppedLoot& loot : data->droppedLootManager->droppedLoots) {
    barrels += loot.barrels;
    gold += loot.coins;
  }
  char text[96];
  std::snprintf(text, sizeof text, "%zu (barrels %d, gold %d)",
                data->droppedLootManager->droppedLoots.size(), barrels, gold);
  return text;
}

void PrintIsland(const char* what, engine::Runtime& runtime) {
  game::SceneTransition* transition = game::SceneTransition::Instance();
  const game::OrderIslandConfig& order = transition->OrderConfig();
  std::printf("%s island %d (%s), scene %d of %d islands\n", what, game::GameData::IslandNumber(),
              order.GetNameIslandIndex().c_str(), runtime.ActiveSceneNumber(),
              order.TotalIslands());
  if (game::Wallet::Instance()) std::printf("  wallet: %s\n", app::WalletBalances().c_str());
  std::printf("  levels: %s\n", app::LevelsLine().c_str());
}

// In manual mode the player taps the move button on the next island's page of the sea map.
bool TapMoveButtonWhenUp(engine::Runtime& runtime) {
  for (game::MapPopupContent* page :
       runtime.GetScene().FindObjectsOfType<game::MapPopupContent>(true)) {
    if (page->IsMoveButtonWanted()) {
      std::printf("  tapping the move button of island %d's page\n", page->index_);
      page->TransitionToNextIsland();
      return true;
    }
  }
  return false;
}

// Sails on `count` times, one voyage after the other, once the start-up is over.
class Voyages {
 public:
  explicit Voyages(int count) : left_(count) {}

  void AfterFrame(engine::Runtime& runtime) {
    game::SceneTransition* transition = game::SceneTransition::Instance();
    if (!transition) return;
    const int island = game::GameData::IslandNumber();
    if (sailingTo_ >= 0 && game::Vorlane::gameConfig().isAutoMapTransition == 0 &&
        island < sailingTo_ && !tapped_) {
      tapped_ = TapMoveButtonWhenUp(runtime);
    }
    if (!transition->IsReady()) return;
    if (!startPrinted_) {
      PrintIsland("started on", runtime);
      startPrinted_ = true;
    }
    if (sailingTo_ >= 0) {
      if (island < sailingTo_) return;
      PrintIsland("arrived on", runtime);
      sailingTo_ = -1;
    }
    if (left_ == 0) return;
    --left_;
    if (island + 1 >= transition->OrderConfig().TotalIslands()) {
      std::printf("island %d is the last island: there is no island to sail to\n", island);
      left_ = 0;
      transition->GoingToNextIsland();  // the last island's button still shows the joystick
      return;
    }
    std::printf("sailing on from island %d\n", island);
    sailingTo_ = island + 1;
    tapped_ = false;
    transition->GoingToNextIsland();
  }

  bool Unfinished() const { return left_ > 0 || sailingTo_ >= 0; }

 private:
  int left_;
  int sailingTo_ = -1;
  bool tapped_ = false;
  bool startPrinted_ = false;
};

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// --script: exit 0 when every step ran, 2 when the script cannot be read, 1 when a step failed.
int RunScript(const app::AppOptions& options) {
  const std::string label = options.script->string();
  const std::optional<std::string> text = ReadFile(*options.script);
  if (!text) {
    std::fprintf(stderr, "seven_sim: cannot read the script %s\n", label.c_str());
    return 2;
  }
  std::string error;
  std::optional<std::vector<app::ScriptStep>> steps = app::ParseScript(*text, label, error);
  if (!steps) {
    std::fprintf(stderr, "seven_sim: %s\n", error.c_str());
    return 2;
  }
  app::AppOptions scripted = options;
  // A recording states where its clock started; the game must start there, not only later.
  if (!steps->empty() && steps->front().kind == app::ScriptStep::Kind::ClockSet)
    scripted.clockStartMilliseconds = steps->front().milliseconds;
  app::ScriptedGame game(scripted);
  if (!game.Start()) return 1;
  app::ScriptRunner runner(game, std::move(*steps), label, options.frameSeconds, std::cout);
  const bool ok = runner.Run(error);
  std::cout.flush();
  if (!ok) std::fprintf(stderr, "seven_sim: %s\n", error.c_str());
  std::printf("script %s after %lld frames; wallet at the end: %s\n", ok ? "finished" : "stopped",
              runner.FramesRun(), app::WalletBalances().c_str());
  engine::Runtime& runtime = game.Runtime();
  runtime.SetApplicationPaused(true);
  const bool saved = runtime.Prefs().Flush();
  if (!saved) std::fprintf(stderr, "seven_sim: the store could not be written at the end\n");
  if (options.dumpPrefs) std::cout << runtime.Prefs().ToJson(2) << "\n";
  return ok && saved ? 0 : 1;
}

// The whole-game player's options, which only the simulator knows.
struct PlaythroughOptions {
  int untilIsland = 0;  // 0: the bot plays the loaded island only, as before
  std::optional<std::string> timeline;
  bool acceptAdverts = false;
};

constexpr const char* kPlaythroughUsage =
    "  --until-island N      simulator, with --bot: play from the saved island to the end of\n"
    "                        island N-1 (7: the whole game), building, upgrading and\n"
    "                        following the missions; one line per island\n"
    "  --timeline FILE.csv   simulator, with --until-island: write the economy every 5 s of play\n"
    "                        (plot it with tools/balance/plot.py)\n"
    "  --accept-adverts      simulator, with --bot: watch the revive and chest adverts instead\n"
    "                        of declining them\n";

// Takes the playthrough options out of the arguments; false with a message on a bad value.
bool TakePlaythroughOptions(std::vector<char*>& args, PlaythroughOptions& out) {
  std::vector<char*> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--accept-adverts") {
      out.acceptAdverts = true;
    } else if (arg == "--until-island" || arg == "--timeline") {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "seven_sim: %s needs a value\n", args[i]);
        return false;
      }
      const std::string value = args[++i];
      if (arg == "--timeline") {
        out.timeline = value;
        continue;
      }
      char* end = nullptr;
      const long n = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || n < 1 || n > 100) {
        std::fprintf(stderr,
                     "seven_sim: --until-island wants a count of islands from 1, got '%s'\n",
                     value.c_str());
        return false;
      }
      out.untilIsland = static_cast<int>(n);
    } else {
      rest.push_back(args[i]);
    }
  }
  args = std::move(rest);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  std::vector<char*> args(argv, argv + argc);
  PlaythroughOptions playthrough;
  if (!TakePlaythroughOptions(args, playthrough)) return 2;
  const bool wantsHelp = std::find_if(args.begin(), args.end(), [](const char* a) {
                           return std::string_view(a) == "--help";
                         }) != args.end();
  auto options =
      app::ParseCommandLine(static_cast<int>(args.size()), args.data(), "seven_sim", exitCode);
  if (wantsHelp) std::printf("%s", kPlaythroughUsage);
  if (!options) return exitCode;
  if (playthrough.untilIsland > 0 && !options->bot) {
    std::fprintf(stderr, "seven_sim: --until-island is played by the bot: add --bot\n");
    return 2;
  }
  if (options->script && (options->bot || options->sailOn || options->frames >= 0)) {
    std::fprintf(stderr,
                 "seven_sim: --script plays the whole run; leave out --bot, --sail-on and "
                 "--frames (the script's own steps steer, sail and wait)\n");
    return 2;
  }
  InstallSeaReportPrinter();
  if (options->script) {
    const int code = RunScript(*options);
    engine::Log::SetSink({});
    return code;
  }
  // A voyage takes about three seconds of game time; leave room for the ones asked for.
  if (options->frames < 0) options->frames = 600 + 300 * options->sailThrough;
  // A whole game is some hours of play: enough frames for ten hours unless --frames says.
  const bool framesGiven = std::find_if(args.begin(), args.end(), [](const char* a) {
                             return std::string_view(a) == "--frames";
                           }) != args.end();
  if (playthrough.untilIsland > 0 && !framesGiven)
    options->frames = static_cast<int>(36000.0f / options->frameSeconds);

  // Headless play runs many times faster than the wall clock, so the device clock follows the
  // simulated frames: chest respawns, brothel income and other wall-clock waits pass as a
  // player would live them, and a run plays the same whatever the machine's speed.
  options->steppedClock = true;
  app::GameSession session(*options);
  if (!session.Start()) return 1;
  engine::Runtime& runtime = session.Runtime();
  auto* deviceClock = dynamic_cast<engine::ManualClock*>(&runtime.Device());
  std::printf("Seven Isles simulator: scene %d loaded, %zu objects\n", runtime.ActiveSceneNumber(),
              runtime.GetScene().ObjectCount());

  Voyages voyages(options->sailOn ? options->sailThrough : 0);
  std::unique_ptr<app::Bot> bot;
  if (options->bot)
    bot = std::make_unique<app::Bot>(
        runtime, [](const std::string& line) { std::printf("  bot: %s\n", line.c_str()); });
  if (bot) bot->SetAcceptAdverts(playthrough.acceptAdverts);
  std::unique_ptr<app::Captain> captain;
  std::ofstream timeline;
  if (bot && playthrough.untilIsland > 0) {
    captain = std::make_unique<app::Captain>(
        runtime, *bot, playthrough.untilIsland,
        [](const std::string& line) { std::printf("  captain: %s\n", line.c_str()); });
    if (playthrough.timeline) {
      timeline.open(*playthrough.timeline, std::ios::trunc);
      if (!timeline) {
        std::fprintf(stderr, "seven_sim: cannot write the timeline %s\n",
                     playthrough.timeline->c_str());
        return 2;
      }
      captain->WriteTimeline(&timeline);
    }
  }
  bool lootShown = false;
  bool unfinished = false;
  std::unique_ptr<app::OfferPlayer> offers;
  if (options->playOffers)
    offers = std::make_unique<app::OfferPlayer>(
        runtime, [](const std::string& line) { std::printf("  offers: %s\n", line.c_str()); });
  std::unique_ptr<app::Builder> builder;
  if (options->build)
    builder = std::make_unique<app::Builder>(
        runtime, [](const std::string& line) { std::printf("  build: %s\n", line.c_str()); });
  for (int frame = 1; frame <= options->frames && !runtime.IsQuitRequested(); ++frame) {
    runtime.Frame(options->frameSeconds);
    if (deviceClock) deviceClock->AdvanceSeconds(options->frameSeconds);
    voyages.AfterFrame(runtime);
    if (captain)
      captain->AfterFrame();
    else if (bot)
      bot->AfterFrame();
    if (captain && captain->Finished()) break;
    // The start-up may load the island twice; a second in, the loot of the last run lies there.
    if (!lootShown && runtime.Clock().Time() >= 1.0f) {
      lootShown = true;
      std::printf("dropped loot at sea a second in: %s\n", DroppedLootSummary(runtime).c_str());
    }
    if (offers) offers->AfterFrame();
    if (builder) builder->AfterFrame();
    if (frame % options->printEvery == 0 || frame == options->frames)
      std::printf("frame %d  game time %.2f s  scene %d  objects %zu  wallet: %s\n", frame,
                  runtime.Clock().Time(), runtime.ActiveSceneNumber(),
                  runtime.GetScene().ObjectCount(), app::WalletBalances().c_str());
  }
  if (voyages.Unfinished())
    std::printf("the frames ran out before every voyage asked for was made (--frames)\n");
  if (bot)
    std::printf(
        "bot: %d kills, %d sinkings, %d respawns, %d offers declined, %d adverts watched, %d "
        "missions taken, most "
        "barrels on board %d, frames with the hold over its size %d\n",
        bot->Kills(), bot->Sinkings(), bot->Respawns(), bot->DeclinedOffers(),
        bot->AcceptedOffers(), bot->MissionsTaken(), bot->MostBarrels(), bot->OverfullFrames());
  if (captain) {
    std::printf("playthrough: %s\n", captain->Finished() ? "finished" : "the frames ran out");
    if (!captain->Finished()) captain->FillFigures();
    float total = 0.0f;
    for (const app::IslandFigures& figures : captain->Islands()) {
      std::printf("%s\n", app::Captain::Line(figures).c_str());
      total += figures.activeSeconds;
    }
    std::printf("total active play %.1f min\n", static_cast<double>(total) / 60.0);
    if (!captain->Finished()) unfinished = true;
  }
  if (offers)
    std::printf("offers: %d gifts watched, %d coin chests opened, %d sea-object rewards claimed\n",
                offers->GiftsWatched(), offers->ChestsOpened(), offers->ObjectsRewarded());
  if (builder && !builder->Done())
    std::printf("the frames ran out before the builder finished (--frames)\n");
  std::printf("wallet at the end: %s\n", app::WalletBalances().c_str());
  std::printf("dropped loot at sea at the end: %s\n", DroppedLootSummary(runtime).c_str());
  // A save that did not happen, or an island that could not be loaded, is a failed run.
  int status = unfinished ? 3 : 0;
  if (!runtime.Prefs().Flush()) {
    engine::Log::Error("The final save to " + runtime.Prefs().FilePath().string() + " failed");
    status = 1;
  }
  if (runtime.FailedSceneLoads() > 0) {
    engine::Log::Error("A scene could not be loaded during the run (see above)");
    status = 1;
  }
  if (options->dumpPrefs) std::cout << runtime.Prefs().ToJson(2) << "\n";
  engine::Log::SetSink({});
  return status;
}
