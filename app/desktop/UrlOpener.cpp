#include "app/desktop/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <string>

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

bool UrlOpener::IsWebLink(std::string_view url) {
  const auto startsWith = [url](std::string_view scheme) {
    return url.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  return startsWith("https://") || startsWith("http://");
}

#ifdef __EMSCRIPTEN__
bool UrlOpener::Open(std::string_view url) {
  // In the browser a link opens in a new tab; web links only (IsWebLink).
  if (!IsWebLink(url)) return false;
  const std::string link(url);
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
