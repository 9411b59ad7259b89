#pragma once
// Read-only access to the game's content folder (scenes, templates, tables, texts).
// Paths are relative to the root and use '/'. Absolute paths, '\\', NUL and ".." components are
// refused with a logged error, so content never reads outside its folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The content folder.
class Assets {
 public:
  /// Content rooted at root.
  explicit Assets(std::filesystem::path root);

  /// The content folder itself.
  const std::filesystem::path& Root() const { return root_; }
  /// The whole file; nullopt for a missing file (not logged: callers decide), an unreadable one
  /// or a refused path (both logged).
  std::optional<std::string> ReadText(std::string_view relativePath) const;
  /// True when a regular file exists at the path; false (logged) for a refused path.
  bool Exists(std::string_view relativePath) const;
  /// The regular files directly in the folder whose extension matches (".json" or "json"; empty
  /// matches every file), as sorted root-relative paths ready for ReadText ("scenes/a.json").
  /// An empty relativeDir is the root. A missing folder gives an empty list.
  std::vector<std::string> List(std::string_view relativeDir, std::string_view extension) const;
  /// True for a relative path that may be used here (the empty path counts as the root).
  static bool IsSafePath(std::string_view relativePath);

 private:
  std::optional<std::filesystem::path> Resolve(std::string_view relativePath) const;

  std::filesystem::path root_;
};

}  // namespace engine
