// The headless simulator: the same game without a window, for support, balancing and tests.
//
// It starts on the saved island (--island N saves N first), prints the island once the start-up
// is over, and with --sail-on [N] sails on to the next island N times in a row, printing each
// arrival (island, scene, what the voyage reset) and the sea reports sent to analytics. With
// --bot a scripted player (Bot) fights the island's enemies and each kill, sinking and respawn
// is printed as it happens.

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/AppOptions.h"
#include "app/common/GameSession.h"
#include "app/sim/Bot.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/BuildingType.h"
#include "game/core/Currency.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/islands/MapPopupContent.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/islands/SceneTransition.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/ShipStatsHolder.h"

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

// "gold 10, barrels 2, black marks 1, keys 0, crystals 0, rum 0", or "no wallet".
std::string WalletBalances() {
  game::Wallet* wallet = game::Wallet::Instance();
  if (!wallet) return "no wallet";
  char text[160];
  std::snprintf(text, sizeof text,
                "gold %d, barrels %d, black marks %d, keys %d, crystals %d, rum %d",
                wallet->GetCount(game::Currency::Gold), wallet->GetCount(game::Currency::Barrel),
                wallet->GetCount(game::Currency::BlackMark), wallet->GetCount(game::Currency::Key),
                wallet->GetCount(game::Currency::Crystal), wallet->GetCount(game::Currency::Rum));
  return text;
}

void PrintIsland(const char* what, engine::Runtime& runtime) {
  game::SceneTransition* transition = game::SceneTransition::Instance();
  const game::OrderIslandConfig& order = transition->OrderConfig();
  std::printf("%s island %d (%s), scene %d of %d islands\n", what, game::GameData::IslandNumber(),
              order.GetNameIslandIndex().c_str(), runtime.ActiveSceneNumber(),
              order.TotalIslands());
  if (game::Wallet::Instance()) std::printf("  wallet: %s\n", WalletBalances().c_str());
  using game::BuildingType;
  std::printf(
      "  levels: lighthouse %d, shipyard %d, marketplace %d, brothel %d (income %d, capacity %d),"
      " academy %d, ship %d\n",
      game::GameData::GetBuildingLevel(BuildingType::Lighthouse),
      game::GameData::GetBuildingLevel(BuildingType::Shipyard),
      game::GameData::GetBuildingLevel(BuildingType::Marketplace),
      game::GameData::GetBuildingLevel(BuildingType::Brothel), game::GameData::BrothelIncomeLevel(),
      game::GameData::BrothelCapacityLevel(),
      game::GameData::GetBuildingLevel(BuildingType::Academy),
      game::ShipStatsHolder::ForCurrentRuntime().Level());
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

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  auto options = app::ParseCommandLine(argc, argv, "seven_sim", exitCode);
  if (!options) return exitCode;
  // A voyage takes about three seconds of game time; leave room for the ones asked for.
  if (options->frames < 0) options->frames = 600 + 300 * options->sailThrough;

  InstallSeaReportPrinter();
  app::GameSession session(*options);
  if (!session.Start()) return 1;
  engine::Runtime& runtime = session.Runtime();
  std::printf("Seven Isles simulator: scene %d loaded, %zu objects\n", runtime.ActiveSceneNumber(),
              runtime.GetScene().ObjectCount());

  Voyages voyages(options->sailOn ? options->sailThrough : 0);
  std::unique_ptr<app::Bot> bot;
  if (options->bot)
    bot = std::make_unique<app::Bot>(
        runtime, [](const std::string& line) { std::printf("  bot: %s\n", line.c_str()); });
  for (int frame = 1; frame <= options->frames && !runtime.IsQuitRequested(); ++frame) {
    runtime.Frame(options->frameSeconds);
    voyages.AfterFrame(runtime);
    if (bot) bot->AfterFrame();
    if (frame % options->printEvery == 0 || frame == options->frames)
      std::printf("frame %d  game time %.2f s  scene %d  objects %zu  wallet: %s\n", frame,
                  runtime.Clock().Time(), runtime.ActiveSceneNumber(),
                  runtime.GetScene().ObjectCount(), WalletBalances().c_str());
  }
  if (voyages.Unfinished())
    std::printf("the frames ran out before every voyage asked for was made (--frames)\n");
  if (bot)
    std::printf("bot: %d kills, %d sinkings, %d respawns, %d revive offers declined\n",
                bot->Kills(), bot->Sinkings(), bot->Respawns(), bot->DeclinedOffers());
  std::printf("wallet at the end: %s\n", WalletBalances().c_str());
  // A save that did not happen, or an island that could not be loaded, is a failed run.
  int status = 0;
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
