// Seven Isles in a browser page: the data folder is read back from the browser's storage, then
// the game starts on the page's canvas and the browser calls its frames.

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "app/common/AppOptions.h"
#include "app/web/CanvasLayer.h"
#include "app/web/StoreSync.h"
#include "app/web/WebGame.h"

namespace {

std::unique_ptr<web::WebGame> g_game;
std::string g_reply;  // the text the last query below returned, kept until the next one

void RunFrame() {
  if (!g_game->Frame()) emscripten_cancel_main_loop();
}

void StartGame() {
  app::AppOptions options;
  options.assetsDir = "/assets";
  options.dataDir = web::StoreSync::kFolder;
  options.analyticsToConsole = true;
  web::CanvasLayer::DevicePixels(options.windowWidth, options.windowHeight);
  const bool testHooks = EM_ASM_INT({ return Module['sevenTestHooks'] ? 1 : 0; }) != 0;
  g_game = std::make_unique<web::WebGame>(options, testHooks);
  if (!g_game->Start()) {
    EM_ASM({
      if (Module['sevenFailed']) Module['sevenFailed']();
    });
    return;
  }
  EM_ASM({
    if (Module['sevenStarted']) Module['sevenStarted']();
  });
  emscripten_set_main_loop(RunFrame, 0, 0);
}

}  // namespace

extern "C" {
/// The game's state as JSON text (WebGame::StateJson), or "null" before it started.
EMSCRIPTEN_KEEPALIVE const char* seven_web_state() {
  g_reply = g_game ? g_game->StateJson() : "null";
  return g_reply.c_str();
}

/// The screen rectangle of the widget at `path` in CSS pixels, or "null".
EMSCRIPTEN_KEEPALIVE const char* seven_web_widget_rect(const char* path) {
  g_reply = g_game && path ? g_game->WidgetRectJson(path) : "null";
  return g_reply.c_str();
}

/// Test pages only: adds gold; what was added, or -1.
EMSCRIPTEN_KEEPALIVE int seven_web_grant_gold(int amount) {
  return g_game ? g_game->GrantGold(amount) : -1;
}
}

int main() {
  web::StoreSync::MountAndLoad(StartGame);
  return 0;  // the runtime stays alive: the browser calls the frames from here on
}
