// Seven Isles in a window.

#include <iostream>

#include "app/common/AppOptions.h"
#include "app/common/GameSession.h"
#include "app/desktop/DesktopApp.h"

int main(int argc, char** argv) {
  std::string error;
  bool wantsHelp = false;
  auto options = app::ParseAppOptions(argc, argv, error, wantsHelp);
  if (wantsHelp) {
    std::cout << app::AppUsage(argv[0]);
    return 0;
  }
  if (!options) {
    std::cerr << "seven_isles: " << error << "\n";
    return 2;
  }
  if (options->screenshot && options->frames < 1) {
    std::cerr << "seven_isles: --screenshot needs --frames N with N >= 1 (the frame to capture)\n";
    return 2;
  }

  app::GameSession session(*options);
  desktop::DesktopApp window(session);
  if (!window.Open()) return 1;
  if (!session.Start()) return 1;
  return window.Run();
}
