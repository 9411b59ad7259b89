#include "app/desktop/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace desktop {

UrlOpener::~UrlOpener() {
  // A handler that is still busy keeps running on its own; only finished ones are collected.
  Reap();
}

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

}  // namespace desktop
