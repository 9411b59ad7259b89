/*
 * Owns the game session a script plays and gives the runner its runtime and kit. Start has to come
 * first, because Runtime and Restart use the session without a check. Restart copies the clock and
 * the preferences out of the old session, closes it, and builds a new one around them.
 */
#include "app/sim/ScriptedGame.h"

#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/time/DeviceClock.h"
#include "game/publisher/LocalKit.h"
#include "game/publisher/Vorlane.h"

namespace app {

ScriptedGame::ScriptedGame(AppOptions options) : options_(std::move(options)) {}

ScriptedGame::~ScriptedGame() = default;

bool ScriptedGame::Start() {
  session_ = std::make_unique<GameSession>(options_);
  return session_->Start();
}

game::LocalKit* ScriptedGame::Kit() {
  return game::Vorlane::KitAs<game::LocalKit>();
}

bool ScriptedGame::Restart(std::string& error) {
  engine::Runtime& old = session_->Runtime();
  const engine::DateTime now = old.Device().UtcNow();
  std::vector<std::pair<std::string, engine::PrefValue>> kept;
  old.Prefs().ForEach([&kept](std::string_view key, const engine::PrefValue& value) {
    kept.emplace_back(std::string(key), value);
  });
  old.SetApplicationPaused(true);  // what a player closing the game does first
  if (!old.Prefs().Flush()) {
    error = "the store could not be written before the restart";
    return false;
  }
  // The old session is gone before the new one is built, and `old` dangles from here on; the time
  // and the values were copied above for that reason.
  session_.reset();
  AppOptions again = options_;
  again.prefs.clear();
  again.island.reset();
  session_ = std::make_unique<GameSession>(again);
  // The clock and any carried values go in before Start, so the new game's start-up already sees
  // them.
  if (auto* clock = dynamic_cast<engine::ManualClock*>(&session_->Runtime().Device()))
    clock->Set(now);
  if (options_.inMemory) {  // nothing on disk: carry the values over by hand
    engine::Preferences& prefs = session_->Runtime().Prefs();
    for (const auto& [key, value] : kept) {
      if (const int* i = std::get_if<int>(&value)) prefs.SetInt(key, *i);
      if (const float* f = std::get_if<float>(&value)) prefs.SetFloat(key, *f);
      if (const auto* text = std::get_if<std::string>(&value)) prefs.SetString(key, *text);
    }
  }
  if (session_->Start()) return true;
  error = "the game did not start again";
  return false;
}

}  // namespace app
