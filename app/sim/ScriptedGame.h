#pragma once
// The game a simulator script plays: one session at a time, which a restart replaces with a new
// one over the same store and device clock.

#include <memory>
#include <string>

#include "app/common/AppOptions.h"
#include "app/common/GameSession.h"
#include "app/sim/ScriptRunner.h"

namespace app {

class ScriptedGame final : public ScriptHost {
 public:
  explicit ScriptedGame(AppOptions options);
  ~ScriptedGame() override;

  /// Starts the first session; false when the game cannot start.
  bool Start();
  engine::Runtime& Runtime() override { return session_->Runtime(); }
  game::LocalKit* Kit() override;
  /// Closes the game as a player would (pause, flush) and starts it again. The command line's
  /// one-off settings (--set-pref, --island) were for the first start only.
  bool Restart(std::string& error) override;

 private:
  AppOptions options_;
  std::unique_ptr<GameSession> session_;
};

}  // namespace app
