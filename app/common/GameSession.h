#pragma once
// One run of the game for an app: the engine runtime set up from the command line, the content
// types registered, the publisher kit started and the first scene loaded.

#include <memory>

#include "app/common/AppOptions.h"
#include "engine/scene/Runtime.h"

namespace app {

class GameSession {
 public:
  explicit GameSession(const AppOptions& options);
  ~GameSession();

  engine::Runtime& Runtime() { return *runtime_; }
  const AppOptions& Options() const { return options_; }

  /// Applies the preference overrides, starts the publisher kit and loads the first scene;
  /// false (with a logged reason) when the game cannot start.
  bool Start();

 private:
  AppOptions options_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace app
