#pragma once
// The game in a browser page: the desktop window's app (renderers, input routing, frame loop)
// on the page's canvas, its frames driven by the browser, its saves kept in the browser's
// storage, paused while the page is hidden. The page (and the browser test) read the game's
// state through WebGame::StateJson.

#include <memory>
#include <string>

#include "app/common/GameSession.h"
#include "app/desktop/DesktopApp.h"
#include "app/web/CanvasLayer.h"
#include "app/web/StoreSync.h"

namespace web {

class WebGame {
 public:
  /// `testHooks`: the page was opened for a test, which may grant currency.
  WebGame(const app::AppOptions& options, bool testHooks);
  ~WebGame();

  /// Opens the canvas and starts the game; false (logged) when it cannot run.
  bool Start();
  /// One browser frame; false once the game has ended.
  bool Frame();
  /// The page went to the background (false) or came back.
  void Visible(bool visible);

  /// {"island", "gold", "ship": {"x", "z"} or null, "popups": [...], "loading" (the cover is
  ///  up), "paused", "frames",
  ///  "saves": {"started", "finished", "failed"}, "dirty"} as JSON text.
  std::string StateJson();
  /// {"x", "y", "width", "height"} of the widget at `path` in CSS pixels from the page's
  /// top-left, or "null" when it is not shown.
  std::string WidgetRectJson(const std::string& path);
  /// Adds gold through the wallet (test pages only); what was added, or -1 when refused.
  int GrantGold(int amount);

 private:
  /// Flushes the store when it holds changes and writes the folder out.
  void Save();

  app::GameSession session_;
  desktop::DesktopApp app_;
  std::unique_ptr<CanvasLayer> canvas_;
  StoreSync store_;
  bool testHooks_ = false;
  bool ended_ = false;
};

}  // namespace web
