/*
 * Picks and creates the player's data folder, and reads and appends to files directly inside one
 * folder. ResolveDataFolder stands apart from the class and yields a path that a DataFolder can be
 * rooted at. AppendLine and ReadText both go through PathOf, which gives an empty path for a name
 * that IsPlainName rejects, so neither touches the disk for such a name.
 */
#include "engine/platform/DataFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kFolderName = "seven-isles";

// An empty variable counts as unset; an empty HOME would otherwise give the relative path
// .local/share/seven-isles.
std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

std::filesystem::path ResolveDataFolder(std::optional<std::filesystem::path> override) {
  std::filesystem::path folder;
  if (override && !override->empty()) {
    folder = *override;
  } else if (auto xdg = Environment("XDG_DATA_HOME");
             xdg && std::filesystem::path(*xdg).is_absolute()) {
    // Relative values are to be ignored by the XDG rules.
    folder = std::filesystem::path(*xdg) / kFolderName;
  } else if (auto home = Environment("HOME")) {
    folder = std::filesystem::path(*home) / ".local" / "share" / kFolderName;
  } else {
    std::error_code ec;
    folder = std::filesystem::current_path(ec) / kFolderName;
    Log::Warning(
        Format("DataFolder: neither XDG_DATA_HOME nor HOME is set; using {0}", folder.string()));
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    Log::Error(Format("DataFolder: cannot create {0}", folder.string()));
  }
  return folder;
}

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

bool DataFolder::IsPlainName(std::string_view fileName) {
  // The length 3 is spelled out because the NUL in the set would otherwise end the literal. Names
  // such as "a..b" pass.
  return !fileName.empty() && fileName != "." && fileName != ".." &&
         fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::filesystem::path DataFolder::PathOf(std::string_view fileName) const {
  if (!IsPlainName(fileName)) {
    Log::Error(
        Format("DataFolder: refused file name \"{0}\" (a plain name is required)", fileName));
    return {};
  }
  return root_ / std::filesystem::path(std::string(fileName));
}

bool DataFolder::AppendLine(std::string_view fileName, std::string_view line) {
  const std::filesystem::path path = PathOf(fileName);
  if (path.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);

  std::string text;
  text.reserve(line.size() + 1);
  for (char c : line) text += (c == '\n' || c == '\r') ? ' ' : c;
  text += '\n';

  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) {
    Log::Error(Format("DataFolder: cannot open {0} for appending", path.string()));
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Buffered bytes may leave the process only on close, so a full disk can first show up here.
  // Closing comes before the test so that a failed write does not leak the handle.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    Log::Error(Format("DataFolder: cannot write to {0}", path.string()));
    return false;
  }
  return true;
}

std::optional<std::string> DataFolder::ReadText(std::string_view fileName) const {
  const std::filesystem::path path = PathOf(fileName);
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  // On Linux a directory can be opened as a stream without an error, hence the file type test.
  if (!std::filesystem::is_regular_file(status) || !in) {
    Log::Error(Format("DataFolder: cannot read {0}", path.string()));
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file sets the fail bit on text, but str() still yields an empty string, not nullopt.
  text << in.rdbuf();
  return std::move(text).str();
}

}  // namespace engine
