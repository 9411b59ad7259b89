/*
 * Gives the fuzz targets one temporary folder and one engine runtime, each made on first request
 * and then shared by every later call in the process. Targets write their input below the folder
 * with WriteFile and point the loading code at it.
 */
#include "fuzz/FuzzSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace fuzz {
namespace {

struct Scratch {
  std::filesystem::path path;
  Scratch() {
    // Memory-backed when there is such a folder: the store target syncs every commit.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string; afterwards it holds the real folder name.
    std::string pattern = (base / "seven-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      abort();
    }
    path = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static Scratch scratch;
  return scratch.path;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  // Parent folders are not created here, so the caller makes them first.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void SilenceLog() {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

std::filesystem::path AssetsFolder() {
  return SEVEN_ASSETS_DIR;
}

engine::Runtime& SharedRuntime(const std::filesystem::path& assets) {
  // Only the first call's `assets` counts; later calls return the same runtime whatever they pass.
  static engine::Runtime* runtime = [&assets] {
    engine::RuntimeConfig config;
    config.assetsDir = assets;
    return new engine::Runtime(std::move(config));
  }();
  return *runtime;
}

}  // namespace fuzz
