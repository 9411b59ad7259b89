/*
 * Reads files, tests for them and lists folders below one content root. ReadText, Exists and List
 * first pass their path through Resolve, which applies IsSafePath and joins the result to root_,
 * so a path rule changed there holds for all three.
 */
#include "engine/content/Assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {}

bool Assets::IsSafePath(std::string_view relativePath) {
  if (!relativePath.empty() && relativePath.front() == '/') return false;
  // The explicit length 2 keeps the NUL in the search set; a plain literal would end before it.
  if (relativePath.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
    return false;
  }
  size_t start = 0;
  // With <= the empty piece after a trailing '/' is visited too. Only whole components count:
  // "a/../b" is refused, "a..b" passes.
  while (start <= relativePath.size()) {
    size_t end = relativePath.find('/', start);
    if (end == std::string_view::npos) end = relativePath.size();
    if (relativePath.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> Assets::Resolve(std::string_view relativePath) const {
  if (!IsSafePath(relativePath)) {
    Log::Error(Format("Assets: refused path \"{0}\" (relative, '/'-separated, without \"..\")",
                      relativePath));
    return std::nullopt;
  }
  // Joining an empty path would add a trailing separator to the root.
  if (relativePath.empty()) return root_;
  return root_ / std::filesystem::path(std::string(relativePath));
}

std::optional<std::string> Assets::ReadText(std::string_view relativePath) const {
  const auto path = Resolve(relativePath);
  if (!path) return std::nullopt;
  std::error_code ec;
  const auto status = std::filesystem::status(*path, ec);
  // Tested before opening, so a missing file returns without a log line.
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!std::filesystem::is_regular_file(status) || !in) {
    Log::Error(Format("Assets: cannot read {0}", path->string()));
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

bool Assets::Exists(std::string_view relativePath) const {
  const auto path = Resolve(relativePath);
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

std::vector<std::string> Assets::List(std::string_view relativeDir,
                                      std::string_view extension) const {
  std::vector<std::string> files;
  const auto dir = Resolve(relativeDir);
  if (!dir) return files;
  std::string wanted(extension);
  if (!wanted.empty() && wanted.front() != '.') wanted.insert(wanted.begin(), '.');

  // "scenes" and "scenes//" both become the prefix "scenes/"; the root keeps an empty one.
  std::string prefix(relativeDir);
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  if (!prefix.empty()) prefix += '/';

  std::error_code ec;
  std::filesystem::directory_iterator it(*dir, ec);
  if (ec) return files;  // a missing folder simply has no files
  for (const std::filesystem::directory_iterator end{}; it != end; it.increment(ec)) {
    if (ec) break;
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::filesystem::path& path = it->path();
    if (!wanted.empty() && path.extension().string() != wanted) continue;
    files.push_back(prefix + path.filename().string());
  }
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine
