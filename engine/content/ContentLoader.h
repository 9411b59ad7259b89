#pragma once
// Builds scenes and templates from the JSON files under assets/ and caches tables.
//
// Scene list: assets/scenes/scenes.json, {"scenes": ["tutorial_island.json", ...]}; the index in
// the list is the scene number. An object in a scene or template file:
//   {"id": 1201, "name": "SpawnPoint", "active": true, "layer": 0, "tag": "",
//    "position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z],
//    "template": "enemies/warship",          // optional: start from a copy of this template
//    "components": [{"type": "TypeEnemies", "enabled": true, "respawnMinutes": 5, ...}],
//    "children": [ ...objects... ]}
// With "template", listed components of a type the copy already has override its fields; others
// are added. Object ids in scene files are stable (offline timers are keyed by them); ids inside
// templates only link objects of that template and become fresh runtime ids in each copy.
// Every problem inside a file is reported with its file and field and never stops the load; a
// scene file that cannot be read at all (missing, empty, not JSON, no "objects") is not built.
// A template that contains itself, directly or through others, is refused, and objects nest at
// most kMaxObjectNesting levels deep (templates included), so no content can exhaust the stack.

#include <map>
#include <optional>

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/JsonFields.h"
#include "engine/content/Template.h"

namespace engine {

class GameObject;
class JsonFieldReader;
class Runtime;
class Scene;
class Transform;

class ContentLoader {
 public:
  explicit ContentLoader(Runtime& runtime);
  ~ContentLoader();

  /// Number of scenes in the scene list.
  int SceneCount();
  bool HasScene(int number);
  /// Reads and checks scene `number`'s file, so a caller can keep the current scene when the
  /// next one cannot be built; false (reported with the file) when it cannot.
  bool ReadScene(int number);
  /// Builds scene `number` into `scene` (the caller holds a construction scope), from what
  /// ReadScene read or reading it now; false (reported) when the file cannot be read.
  bool BuildScene(int number, Scene& scene);
  /// The template with this name (assets/templates/<name>.json), loaded once; nullptr (reported)
  /// when missing or broken.
  std::shared_ptr<const Template> LoadTemplate(std::string_view name);
  /// Builds the objects of a scene-shaped JSON text ({"objects": [...]}) under `parent`; returns
  /// the first root built. For tests and tools.
  GameObject* BuildFromText(std::string_view text, std::string_view label, Scene& scene,
                            Transform* parent = nullptr);

  /// A table record read from assets/tables/<name>.json once and shared afterwards.
  template <HasFields T>
  std::shared_ptr<T> LoadTable(std::string_view name) {
    auto key = std::make_pair(std::string(name), std::type_index(typeid(T)));
    if (auto it = tables_.find(key); it != tables_.end())
      return std::static_pointer_cast<T>(it->second);
    auto table = std::make_shared<T>();
    ReadTableFile(name, [&table](FieldVisitor& v) { table->Fields(v); });
    tables_[key] = table;
    return table;
  }

  /// Every content problem reported so far, "file: path: message".
  const std::vector<std::string>& Reports() const { return reports_; }
  void ClearReports() { reports_.clear(); }

  /// Deepest nesting of objects ("children" and template copies inside template copies).
  static constexpr int kMaxObjectNesting = 48;

 private:
  class JsonTemplate;
  struct BuildContext;
  struct PendingRef;

  void Report(const std::string& line);
  std::optional<nlohmann::json> ReadJsonFile(const std::string& relativePath);
  GameObject* BuildTemplate(const JsonTemplate& tmpl, Scene& scene, Transform* parent);
  GameObject* BuildObjects(BuildContext& ctx, const nlohmann::json& root, Transform* parent);
  GameObject* BuildObject(BuildContext& ctx, const nlohmann::json& node, Transform* parent);
  void BuildComponent(BuildContext& ctx, GameObject& object, const nlohmann::json& node);
  void ResolveReferences(BuildContext& ctx);
  // Where a node of the file being built lies ("file: (root).children[0]"), for reports only.
  static std::string Where(const BuildContext& ctx, const nlohmann::json& node);
  static std::string ComponentLabel(const BuildContext& ctx, const nlohmann::json& node);
  BuildContext& OpenContext(Scene& scene, const std::string& file, bool stableIds,
                            const nlohmann::json& root);
  void CloseContext();
  JsonFieldReader& OpenReader();
  void CloseReader() { --openReaders_; }
  void ReadTableFile(std::string_view name, const std::function<void(FieldVisitor&)>& fields);
  void LoadSceneList();

  Runtime& runtime_;
  std::vector<std::string> sceneFiles_;
  bool sceneListLoaded_ = false;
  // Ordered with a transparent compare, so a lookup by view copies no text.
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
  std::vector<const Template*> buildingTemplates_;  // to refuse templates that include themselves
  // Build contexts and field readers kept for reuse (one per nesting level), so building a
  // template copy reuses their buffers instead of allocating them again.
  std::vector<std::unique_ptr<BuildContext>> contexts_;
  size_t openContexts_ = 0;
  std::vector<std::unique_ptr<JsonFieldReader>> readers_;
  size_t openReaders_ = 0;
  int objectNesting_ = 0;
  int readSceneNumber_ = -1;
  std::unique_ptr<nlohmann::json> readScene_;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> tables_;
  std::vector<std::string> reports_;
};

}  // namespace engine
