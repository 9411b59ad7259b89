#pragma once
// The checks that need all of the content at once: the checker hands over what it loaded
// (texts, clips, table names, every component as the game wrote it back, every table) and
// Finish() adds one problem line per fault, with its file and field.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace contentcheck {

/// One member of a JSON tree: its dotted path, its own name and its value.
using MemberVisit =
    std::function<void(const std::string& path, const std::string& key, const nlohmann::json&)>;
void WalkMembers(const nlohmann::json& node, const std::string& path, const MemberVisit& visit);

/// A component of a built scene or template, written back through its field list.
struct ComponentDump {
  std::string file;   // "scenes/bone_island.json", "templates/enemies/warship.json"
  std::string where;  // file, object path and component type, for the report
  std::string type;
  int objectId = 0;
  int scene = -1;  // -1 inside a template built on its own
  nlohmann::json fields;
};

class ContentRules {
 public:
  explicit ContentRules(std::vector<std::string>& problems) : problems_(problems) {}

  void AddText(const std::string& key) { texts_.insert(key); }
  void AddClip(const std::string& name) { clips_.insert(name); }
  void AddTableName(const std::string& name) { tables_.insert(name); }
  /// A sprite by its qualified name, "crew/portrait_redbeard".
  void AddSprite(const std::string& name) { sprites_.insert(name); }
  void AddScene(int number, const std::string& tag);
  /// The tag of scene `number` given as text, or the text itself when there is no such scene.
  std::string SceneTag(const std::string& number) const;
  void AddComponent(const ComponentDump& dump);
  /// A table that read cleanly: `name` is its asset name ("missions_bone_island").
  void AddTable(const std::string& label, const std::string& name, const nlohmann::json& table);
  /// A localisation key the game asked for in `where`.
  void NeedText(const std::string& key, const std::string& where);
  void Finish();

 private:
  struct Spawn {
    int scene;
    std::string enemyTemplate;
    std::string where;
  };
  struct EnemyKind {
    std::string type;
    int level = 1;
  };
  struct IdUse {
    std::string kind;
    bool unique;  // spawn and chest points: one place in the whole game
    int scene;
    std::string where;
  };
  struct MissionTable {
    std::string label;
    std::string tag;
    nlohmann::json table;
  };

  void CheckMissionTargets(const MissionTable& missions);
  void CheckPrices(const std::string& label, const nlohmann::json& table);
  void NeedClip(const std::string& clip, const std::string& where);
  void NeedTable(const std::string& table, const std::string& where);
  void NeedSprite(const std::string& sprite, const std::string& where);
  void AddId(int id, IdUse use);
  void ReportSharedIds();
  void ReportMissing(const std::map<std::string, std::vector<std::string>>& needs,
                     const std::set<std::string>& have, const std::string& what);

  std::vector<std::string>& problems_;
  std::set<std::string> texts_;
  std::set<std::string> clips_;
  std::set<std::string> tables_;
  std::set<std::string> sprites_;
  std::map<int, std::string> sceneTags_;
  std::map<std::string, std::vector<std::string>> neededTexts_;
  std::map<std::string, std::vector<std::string>> neededClips_;
  std::map<std::string, std::vector<std::string>> neededTables_;
  std::map<std::string, std::vector<std::string>> neededSprites_;
  std::map<std::string, EnemyKind> enemyTemplates_;
  std::vector<Spawn> spawns_;
  std::vector<Spawn> spawnsNamedByKind_;  // no nameEnemy: the game names them by their kind
  std::map<int, std::set<std::string>> sceneComponents_;
  std::map<int, std::vector<IdUse>> ids_;
  std::vector<MissionTable> missionTables_;
};

}  // namespace contentcheck
