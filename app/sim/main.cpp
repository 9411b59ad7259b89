// The headless simulator: the same game without a window, for support, balancing and tests.

#include <cstdio>
#include <iostream>

#include "app/common/AppOptions.h"
#include "app/common/GameSession.h"
#include "engine/prefs/Preferences.h"

int main(int argc, char** argv) {
  std::string error;
  bool wantsHelp = false;
  auto options = app::ParseAppOptions(argc, argv, error, wantsHelp);
  if (wantsHelp) {
    std::cout << app::AppUsage(argv[0]);
    return 0;
  }
  if (!options) {
    std::cerr << "seven_sim: " << error << "\n";
    return 2;
  }
  if (options->frames < 0) options->frames = 600;

  app::GameSession session(*options);
  if (!session.Start()) return 1;
  engine::Runtime& runtime = session.Runtime();
  std::printf("Seven Isles simulator: scene %d loaded, %zu objects\n", runtime.ActiveSceneNumber(),
              runtime.GetScene().ObjectCount());

  for (int frame = 1; frame <= options->frames && !runtime.IsQuitRequested(); ++frame) {
    runtime.Frame(options->frameSeconds);
    if (frame % options->printEvery == 0 || frame == options->frames)
      std::printf("frame %d  game time %.2f s  scene %d  objects %zu\n", frame,
                  runtime.Clock().Time(), runtime.ActiveSceneNumber(),
                  runtime.GetScene().ObjectCount());
  }
  runtime.Prefs().Flush();
  if (options->dumpPrefs) std::cout << runtime.Prefs().ToJson(2) << "\n";
  return 0;
}
