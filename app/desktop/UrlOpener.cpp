#include "app/desktop/UrlOpener.h"

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace desktop {

UrlOpener::~UrlOpener() {
  // A handler that is still busy keeps running on its own; only finished ones are collected.
  Reap();
}

#ifdef __EMSCRIPTEN__
bool UrlOpener::Open(std::string_view url) {
  // In the browser a link opens in a new tab. Web links only: a "javascript:" link from the
  // remote configuration would otherwise run in the game's page.
  const std::string link(url);
  if (!link.starts_with("https://") && !link.starts_with("http://")) return false;
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, link.c_str());
  return true;
}

void UrlOpener::Reap() {}
#else
bool UrlOpener::Open(std::string_view url) {
  Reap();
  std::string program = program_;
  std::string link(url);
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  children_.push_back(pid);
  return true;
}

void UrlOpener::Reap() {
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [](pid_t pid) {
                                   int status = 0;
                                   return waitpid(pid, &status, WNOHANG) != 0;
                                 }),
                  children_.end());
}
#endif

}  // namespace desktop
