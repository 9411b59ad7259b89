#pragma once
// Hands links the game opens (the store page of the rating prompt) to the desktop's handler,
// `xdg-open`, as a single argument of a spawned process: no shell ever sees the link. In the
// browser a web link opens in a new tab.

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace desktop {

class UrlOpener {
 public:
  /// Uses `program` (looked up on PATH) to open links.
  explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  /// Reaps the handlers still running.
  ~UrlOpener();
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  /// True for an http or https link (any case), the only links the browser build opens: another
  /// scheme ("javascript:", "data:") would run in or replace the game's page.
  static bool IsWebLink(std::string_view url);
  /// Starts the handler with `url`; false when it could not be started.
  bool Open(std::string_view url);
  /// Collects handlers that have finished (call now and then so none lingers as a zombie).
  void Reap();
  /// Handlers started and not yet collected.
  size_t Running() const { return children_.size(); }

 private:
  std::string program_;
  std::vector<pid_t> children_;
};

}  // namespace desktop
