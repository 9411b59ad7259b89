/*
 * Runs the desktop app inside a page, one browser frame per call. Start must succeed before the
 * first Frame, which steps the app and lets the store write out changed files. Hiding the page
 * pauses the app and saves: preferences go to the folder first, then the folder goes to the
 * browser's storage. The JSON methods report the running game's state and widget positions as
 * text.
 */
#include "app/web/WebGame.h"

#include <emscripten/html5.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/desktop/DevMenuModel.h"
#include "app/desktop/ScreenTour.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/islands/LoadingWindow.h"

namespace web {
namespace {

// How long a phone's buzz lasts for each pulse, in milliseconds: browsers offer only on and off.
int VibrationMillis(engine::HapticPattern pattern) {
  switch (pattern) {
    case engine::HapticPattern::Selection:
      return 8;
    case engine::HapticPattern::LightImpact:
      return 15;
    case engine::HapticPattern::MediumImpact:
    case engine::HapticPattern::Success:
      return 25;
    case engine::HapticPattern::HeavyImpact:
    case engine::HapticPattern::Warning:
      return 40;
    case engine::HapticPattern::Failure:
      return 60;
  }
  // A value without a case gives no buzz.
  return 0;
}

}  // namespace

// The app is built on the session, so the session must be declared first. The canvas layer is
// declared after both and destroyed before them, which removes its callbacks while the window
// still exists.
WebGame::WebGame(const app::AppOptions& options, bool testHooks)
    : session_(options), app_(session_), testHooks_(testHooks) {}

WebGame::~WebGame() = default;

bool WebGame::Start() {
  if (!app_.Open()) return false;
  // Needs the opened window, as its constructor resizes it at once; the session therefore starts
  // with the page's real size.
  canvas_ =
      std::make_unique<CanvasLayer>(app_.GetWindow(), [this](bool visible) { Visible(visible); });
  // Where the browser can vibrate (phones); elsewhere the call does nothing.
  session_.Runtime().Service<engine::Haptics>().SetHandler(
      [](engine::HapticPattern pattern) { emscripten_vibrate(VibrationMillis(pattern)); });
  if (!session_.Start()) return false;
  app_.Begin();
  return true;
}

bool WebGame::Frame() {
  if (ended_) return false;
  if (!app_.Step()) {
    ended_ = true;
    // Finish comes before the write, so files it changes are included. The write is unconditional,
    // and the ended flag keeps later calls from repeating any of this.
    app_.Finish();
    store_.Sync();
    return false;
  }
  store_.SyncIfChanged();  // the store flushes on its own now and then
  return true;
}

void WebGame::Visible(bool visible) {
  if (ended_) return;
  app_.Pause(!visible);
  if (!visible) Save();  // a hidden page may never come back
}

void WebGame::Save() {
  engine::Preferences& prefs = session_.Runtime().Prefs();
  if (prefs.IsDirty() && !prefs.Flush())
    engine::Log::Error("The game could not be saved; the progress since the last save is lost");
  // Must follow the flush: in the other order the browser would receive the files as they were
  // before it. It runs even when the flush failed, as other files may have changed.
  store_.SyncIfChanged();
}

std::string WebGame::StateJson() {
  engine::Runtime& runtime = session_.Runtime();
  nlohmann::json state;
  state["island"] = game::GameData::IslandNumber();
  state["gold"] = desktop::DevMenuModel(runtime).Balance(game::Currency::Gold);
  game::GameData* data = game::GameData::Instance();
  const engine::GameObject* ship = data ? data->character.Get() : nullptr;
  if (ship) {
    const engine::Vector3 at = ship->transform().Position();
    state["ship"] = {{"x", at.x}, {"z", at.z}};
  } else {
    state["ship"] = nullptr;
  }
  nlohmann::json popups = nlohmann::json::array();
  std::istringstream lines(desktop::ScreenTour::DescribeOpenPopups());
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("open ")) popups.push_back(line.substr(5));
  state["popups"] = popups;
  const auto* cover = runtime.GetScene().FindObjectOfType<game::LoadingWindow>();
  state["loading"] = cover && cover->IsShown();
  state["paused"] = app_.IsPaused();
  state["frames"] = app_.FramesRun();
  state["dirty"] = runtime.Prefs().IsDirty();
  state["saves"] = {{"started", store_.Started()},
                    {"finished", store_.Finished()},
                    {"failed", store_.LastFailed()}};
  // One line of text. Invalid UTF-8, for instance in a popup's name, is replaced instead of making
  // dump throw.
  return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string WebGame::WidgetRectJson(const std::string& path) {
  const engine::GameObject* object = session_.Runtime().GetScene().Find(path);
  // The text "null" is itself valid JSON, so the caller can parse each answer the same way.
  if (!object || !object->ActiveInHierarchy()) return "null";
  const auto* rect = object->GetComponent<engine::RectTransform>();
  if (!rect) return "null";
  const engine::Rect area = rect->ComputeRect();
  double cssWidth = 1, cssHeight = 1;
  emscripten_get_element_css_size(CanvasLayer::kCanvas, &cssWidth, &cssHeight);
  const desktop::Window& window = app_.GetWindow();
  // Device pixels per CSS pixel, taken from the width and used for both axes.
  const double scale = cssWidth > 0 ? window.FramebufferWidth() / cssWidth : 1.0;
  nlohmann::json out = {{"x", area.x / scale},
                        {"y", (window.FramebufferHeight() - area.y - area.height) / scale},
                        {"width", area.width / scale},
                        {"height", area.height / scale}};
  return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int WebGame::GrantGold(int amount) {
  // Refused before the wallet is touched.
  if (!testHooks_) return -1;
  return desktop::DevMenuModel(session_.Runtime()).Grant(game::Currency::Gold, amount);
}

}  // namespace web
