#pragma once
// The player's data folder (preferences store, analytics log). Only plain file names are accepted
// inside it, so a name that comes from outside input can never reach another path.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The data folder to use: the override when given, else "$XDG_DATA_HOME/seven-isles" (when that
/// is an absolute path), else "$HOME/.local/share/seven-isles". Creates it if missing (a failure
/// is logged and the path is still returned).
std::filesystem::path ResolveDataFolder(std::optional<std::filesystem::path> override);

/// Files directly inside one folder, addressed by plain names.
class DataFolder {
 public:
  /// A folder rooted at root; nothing is created until a file is written.
  explicit DataFolder(std::filesystem::path root);

  /// The folder itself.
  const std::filesystem::path& Root() const { return root_; }
  /// Appends the line and a newline to the file (created with the folder if missing). Line breaks
  /// inside the line are written as spaces, so one call is always one line. False (logged) on a
  /// refused name or a write error.
  bool AppendLine(std::string_view fileName, std::string_view line);
  /// The whole file; nullopt when it is missing (silently) or unreadable or the name is refused
  /// (logged).
  std::optional<std::string> ReadText(std::string_view fileName) const;
  /// The full path of the file; empty (logged) for a refused name.
  std::filesystem::path PathOf(std::string_view fileName) const;
  /// True for a plain file name: not empty, not "." or "..", no '/', '\\' or NUL.
  static bool IsPlainName(std::string_view fileName);

 private:
  std::filesystem::path root_;
};

}  // namespace engine
