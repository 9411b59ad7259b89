#pragma once
// The application as game code sees it: opening links, quitting, which platform it runs on and
// the frame rate it asks for. Headless runs record links instead of opening them.
//
// Links are checked before they leave the game: a scheme ("https:", "market:" ...) followed by
// printable characters without spaces, at most kMaxUrlLength long. A handler must pass the link
// to the system as one argument (never through a shell command line).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Runtime.h"

namespace engine {

class Application : public RuntimeService {
 public:
  /// Longest link handed on.
  static constexpr size_t kMaxUrlLength = 2048;

  explicit Application(Runtime& runtime) : runtime_(runtime) {}

  /// The application of the current runtime (created on first use).
  static Application& Current();

  /// Opens a link in the system's handler (browser, store); recorded. False (and a warning)
  /// when the link is malformed, or when the installed handler refuses it.
  bool OpenURL(std::string_view url);
  /// Installs how links reach the system; it returns false when it could not open one.
  void SetUrlHandler(std::function<bool(std::string_view)> handler) {
    urlHandler_ = std::move(handler);
  }
  /// Every well-formed link asked for, oldest first.
  const std::vector<std::string>& OpenedUrls() const { return urls_; }
  void ClearOpenedUrls() { urls_.clear(); }
  /// True for a link that OpenURL would hand on.
  static bool IsValidUrl(std::string_view url);

  /// Asks the app to close at the end of the frame.
  void Quit() { runtime_.Quit(); }
  bool IsQuitRequested() const { return runtime_.IsQuitRequested(); }

  /// Name of the platform: "Headless" unless the app sets another ("Desktop" ...).
  const std::string& Platform() const { return platform_; }
  void SetPlatform(std::string name) { platform_ = std::move(name); }

  /// Frames per second the app should aim for; 0 or less means as fast as the display allows.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  Runtime& runtime_;
  std::function<bool(std::string_view)> urlHandler_;
  std::vector<std::string> urls_;
  std::string platform_ = "Headless";
  int targetFrameRate_ = 60;
};

}  // namespace engine
