// seven_check [ASSETS_DIR] [--remote-config FILE]: checks a content folder (default: this
// repository's assets/) and a remote configuration file. Prints one line per problem; exits 0
// when the content is clean, 1 when not, 2 on bad arguments.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/contentcheck/ContentCheck.h"

namespace {

// Returns the exit code for bad arguments, so callers can print and leave main in one statement.
// It writes to stderr, which keeps stdout for the list of problems.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "seven_check: %s\nusage: seven_check [ASSETS_DIR] [--remote-config FILE]\n",
               problem.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  contentcheck::CheckOptions options;
  options.assets = SEVEN_ASSETS_DIR;
  bool assetsGiven = false;
  // Arguments are handled from left to right, and the first bad one or a help request ends the
  // run.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::printf("usage: seven_check [ASSETS_DIR] [--remote-config FILE]\n");
      return 0;
    }
    if (arg == "--remote-config") {
      if (i + 1 >= argc) return Usage("--remote-config needs a file");
      // The extra step over the value keeps it from being read as the content folder on the next
      // round. If the option is repeated, the last file wins.
      options.remoteConfig = argv[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage("unknown option " + arg);
    } else if (assetsGiven) {
      return Usage("more than one content folder given");
    } else {
      options.assets = arg;
      assetsGiven = true;
    }
  }
  // With an error code the file system calls report failure as false instead of throwing, so an
  // unreadable path ends in the usage message.
  std::error_code ec;
  if (!std::filesystem::is_directory(options.assets, ec))
    return Usage(options.assets.string() + " is not a folder");
  // Catches a wrong but existing folder before the check starts.
  if (!std::filesystem::is_directory(options.assets / "scenes", ec))
    return Usage(options.assets.string() + " has no scenes/ folder: not a content folder");
  if (options.remoteConfig && !std::filesystem::is_regular_file(*options.remoteConfig, ec))
    return Usage(options.remoteConfig->string() + " is not a file");

  const auto problems = contentcheck::CheckContent(options);
  for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
  if (problems.empty()) {
    std::printf("%s: content is clean\n", options.assets.string().c_str());
    return 0;
  }
  // The total comes after the single problem lines.
  std::printf("%zu content problems in %s\n", problems.size(), options.assets.string().c_str());
  return 1;
}
