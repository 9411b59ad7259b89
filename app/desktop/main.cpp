// Seven Isles in a window.

#include <iostream>

#include "app/common/AppOptions.h"
#include "app/common/GameSession.h"
#include "app/desktop/DesktopApp.h"
#include "app/desktop/StartupClock.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  auto options = app::ParseCommandLine(argc, argv, "seven_isles", exitCode);
  // Without options the run ends here, with the exit code the parser left.
  if (!options) return exitCode;
  if (options->screenshot && options->frames < 1) {
    std::cerr << "seven_isles: --screenshot needs --frames N with N >= 1 (the frame to capture)\n";
    return 2;
  }

  // Declared before the window that is built on it, so the session is destroyed after the window.
  app::GameSession session(*options);
  desktop::StartupClock::Mark("runtime created");
  desktop::DesktopApp window(session);
  if (!window.OpenAndStart()) return 1;
  return window.Run();
}
