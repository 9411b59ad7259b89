#pragma once
// Shared by the fuzz targets: a scratch folder, file writing and a quiet log.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace fuzz {

/// The input as text.
inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A fresh empty folder for this process, removed at exit.
const std::filesystem::path& ScratchFolder();

/// Writes the bytes to the file, replacing it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Drops every log line: bad input is logged on purpose and printing it would only slow the run.
void SilenceLog();

/// The content folder of the repository (set by the build).
std::filesystem::path AssetsFolder();

/// One runtime for the whole run, made on first use with its content in `assets` and the
/// store in memory. It is never destroyed: other statics it relies on may already be gone at
/// exit.
engine::Runtime& SharedRuntime(const std::filesystem::path& assets = AssetsFolder());

}  // namespace fuzz
