/*
 * Collects the names that content uses and the names that exist, and reports those without a
 * match, along with falling prices, impossible mission targets and clashing timer ids.
 * AddComponent and AddTable walk a JSON tree with WalkMembers and judge from a member's name what
 * its value refers to. Price falls and template points without an id are reported at once; the
 * other checks wait for Finish(), because a need may arrive before the thing it names. Finish()
 * therefore belongs after the last Add or Need call, and once only, since it clears nothing. Needs
 * and ids sit in sorted maps, which keeps those lines in a stable order.
 */
#include "tools/contentcheck/ContentRules.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace contentcheck {

using nlohmann::json;

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the subtraction would wrap around for a text shorter than
  // the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Lower(std::string text) {
  // The cast to unsigned char is required: std::tolower is undefined for negative values other
  // than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

/// The prefix the game puts before a text-key field's value, or nothing when the field does not
/// hold a key. Fields are matched by name, as the components look their texts up.
std::optional<std::string> TextKeyPrefix(const std::string& type, const std::string& path,
                                         const std::string& key) {
  // An empty prefix means that the value is the whole key, while nullopt means that the field
  // holds no key. Callers must test the optional and not the string.
  if (key == "key" || EndsWith(key, "Key") || key == "evasoinTxt") return std::string();
  // A value of "open" is looked up as "interactive_obj_open".
  if (key == "buttonTxt") return std::string("interactive_obj_");
  // A sea object's own description is a suffix; its actions' descriptions are whole keys.
  if (type == "FlowingObjectInteraction" && key == "description")
    return std::string(path.find("actions[") == std::string::npos ? "interactive_obj_" : "");
  if (type == "TypeEnemies" && key == "nameEnemy") return std::string("enemy_name_");
  return std::nullopt;
}

bool IsClipField(const std::string& key) {
  // The length test asks for something before "Clip", so "attackClip" matches and a bare "Clip"
  // does not.
  return key == "clip" || key == "clips" || (key.size() > 4 && EndsWith(key, "Clip"));
}

/// Fields that name a sprite ("icon", "iconName", "portraitSprite" ...).
bool IsSpriteField(const std::string& key) {
  const std::string lower = Lower(key);
  return lower.find("sprite") != std::string::npos || lower.find("icon") != std::string::npos;
}

/// Component fields that name a table under assets/tables/.
bool IsTableField(const std::string& type, const std::string& key) {
  return Lower(key).find("config") != std::string::npos || key == "shipSpecialStats" ||
         (type == "MissionsManager" && key == "containers");
}

/// The strings of a value: itself, or the strings of an array.
std::vector<std::string> StringsOf(const json& value) {
  std::vector<std::string> out;
  if (value.is_string()) out.push_back(value.get<std::string>());
  if (value.is_array())
    for (const json& item : value)
      if (item.is_string()) out.push_back(item.get<std::string>());
  // Blank strings are dropped, so a field left empty asks for nothing.
  out.erase(std::remove(out.begin(), out.end(), std::string()), out.end());
  return out;
}

// The fallback covers an absent member and one of the wrong type alike; 2.0 or "2" is not taken as
// an integer.
int IntMember(const json& node, const char* name, int fallback) {
  auto it = node.find(name);
  return it != node.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string StringMember(const json& node, const char* name) {
  auto it = node.find(name);
  return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool IsPriceName(const std::string& name) {
  const std::string lower = Lower(name);
  return lower.find("price") != std::string::npos || lower.find("cost") != std::string::npos;
}

std::string Number(const json& value) {
  return value.is_number_integer() ? std::to_string(value.get<long long>()) : value.dump();
}

}  // namespace

// Visits a member before its contents. Array elements have no name and get no visit of their own,
// but members inside them do: {"levels":[{"price":5}]} visits "levels" and then "levels[0].price"
// with key "price". The top node itself is not visited.
void WalkMembers(const json& node, const std::string& path, const MemberVisit& visit) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      const std::string member = path.empty() ? key : path + "." + key;
      visit(member, key, value);
      WalkMembers(value, member, visit);
    }
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i)
      WalkMembers(node[i], path + "[" + std::to_string(i) + "]", visit);
  }
}

void ContentRules::AddScene(int number, const std::string& tag) {
  sceneTags_[number] = tag;
}

// Compares as text, so input that is not a number needs no special case: "2" finds scene 2, while
// "02" is returned unchanged.
std::string ContentRules::SceneTag(const std::string& number) const {
  for (const auto& [scene, tag] : sceneTags_)
    if (std::to_string(scene) == number) return tag;
  return number;
}

void ContentRules::NeedText(const std::string& key, const std::string& where) {
  // Places stay in the order of the calls; ReportMissing quotes the first and counts the others.
  neededTexts_[key].push_back(where);
}

void ContentRules::NeedClip(const std::string& clip, const std::string& where) {
  neededClips_[clip].push_back(where);
}

void ContentRules::NeedTable(const std::string& table, const std::string& where) {
  neededTables_[table].push_back(where);
}

void ContentRules::NeedSprite(const std::string& sprite, const std::string& where) {
  // A name without an atlas is looked up in the interface's atlas, "ui".
  neededSprites_[sprite.find('/') == std::string::npos ? "ui/" + sprite : sprite].push_back(where);
}

void ContentRules::AddComponent(const ComponentDump& dump) {
  const json& fields = dump.fields;
  // A dump that could not be parsed back is not an object and adds nothing.
  if (!fields.is_object()) return;
  // The tests are independent, so one member can raise several needs: "iconKey" is both a text key
  // and a sprite.
  WalkMembers(fields, "", [&](const std::string& path, const std::string& key, const json& value) {
    const std::string where = dump.where + ": " + path;
    if (auto prefix = TextKeyPrefix(dump.type, path, key))
      for (const std::string& text : StringsOf(value)) NeedText(*prefix + text, where);
    if (IsClipField(key))
      for (const std::string& clip : StringsOf(value)) NeedClip(clip, where);
    if (IsTableField(dump.type, key))
      for (const std::string& table : StringsOf(value)) NeedTable(table, where);
    if (IsSpriteField(key))
      for (const std::string& sprite : StringsOf(value)) NeedSprite(sprite, where);
  });

  // CheckMissionTargets looks up building types in this set.
  if (dump.scene >= 0) sceneComponents_[dump.scene].insert(dump.type);
  // The substr below cuts 10 characters in front and 5 behind: "templates/enemies/warship.json"
  // has 30, and the 15 left are "enemies/warship", the form a spawn point's Enemy field is matched
  // against.
  if (fields.contains("typeEnemy") && dump.scene < 0 && EndsWith(dump.file, ".json")) {
    // Every kind of enemy carries typeEnemy. The first enemy of a template file is the one at
    // its root (objects are dumped root first).
    const std::string name =
        dump.file.substr(10, dump.file.size() - 15);  // "templates/" ... ".json"
    // emplace keeps the first entry for a name, so an enemy deeper in the same template does not
    // replace the root's. A template without a level counts as level 1.
    enemyTemplates_.emplace(
        name, EnemyKind{StringMember(fields, "typeEnemy"), IntMember(fields, "level", 1)});
  }

  // Stable ids: spawn and chest points keep their own or their object's id, and the ids of
  // timers share one key space in the store.
  struct Point {
    const char* type;
    const char* field;
    const char* kind;
  };
  static const Point kPoints[] = {{"TypeEnemies", "spawnPointId", "spawn point"},
                                  {"ChestPoint", "chestPointId", "chest point"}};
  for (const Point& point : kPoints) {
    if (dump.type != point.type) continue;
    // 0 stands for an id that is not set.
    const int own = IntMember(fields, point.field, 0);
    if (dump.scene < 0 && own == 0)
      problems_.push_back(dump.where + ": " + point.field + ": a " + point.kind +
                          " inside a template needs its own id (copies get fresh ids, so its "
                          "timer would not survive a restart)");
    // In a scene an unset id falls back to the object's own, so the point still takes a place in
    // the shared key space.
    if (dump.scene >= 0)
      AddId(own != 0 ? own : dump.objectId,
            IdUse{point.kind, true, dump.scene, dump.where + ": " + point.field});
  }
  if (dump.scene >= 0 && dump.type == "TypeEnemies") {
    spawns_.push_back(Spawn{dump.scene, StringMember(fields, "Enemy"), dump.where});
    // The kind comes from the enemy template, which may not have been added yet, so the text key
    // is worked out in Finish.
    if (StringMember(fields, "nameEnemy").empty()) spawnsNamedByKind_.push_back(spawns_.back());
  }
  if (dump.scene >= 0 && dump.type == "BuildingBrothel") {
    const int timer = IntMember(fields, "timerId", 0);
    AddId(timer, IdUse{"brothel timer", false, dump.scene, dump.where + ": timerId"});
    // A brothel takes two ids in a row: timerId 40 uses 40 and 41. A second brothel with timerId
    // 41 then clashes even on another island, because the two uses of 41 differ in kind.
    AddId(timer + 1,
          IdUse{"brothel last-seen timer", false, dump.scene, dump.where + ": timerId + 1"});
  }
  if (dump.scene >= 0 && dump.type == "RumAdsOffer")
    AddId(IntMember(fields, "id", 0),
          IdUse{"free rum timer", false, dump.scene, dump.where + ": id"});
}

void ContentRules::AddTable(const std::string& label, const std::string& name, const json& table) {
  // The type is passed as empty, so the rules tied to a component type do not apply to table
  // members.
  WalkMembers(table, "", [&](const std::string& path, const std::string& key, const json& value) {
    if (auto prefix = TextKeyPrefix("", path, key))
      for (const std::string& text : StringsOf(value))
        NeedText(*prefix + text, label + ": " + path);
    if (IsSpriteField(key))
      for (const std::string& sprite : StringsOf(value)) NeedSprite(sprite, label + ": " + path);
  });
  CheckPrices(label, table);
  const std::string missions = "missions_";
  // "missions_bone_island" gives the tag "bone_island". The table is copied and kept, as its
  // targets can be judged only when scenes and templates are all in.
  if (name.rfind(missions, 0) == 0)
    missionTables_.push_back(MissionTable{label, name.substr(missions.size()), table});
}

void ContentRules::CheckPrices(const std::string& label, const json& table) {
  WalkMembers(table, "", [&](const std::string& path, const std::string& key, const json& value) {
    // With fewer than two entries there is nothing to compare.
    if (!value.is_array() || value.size() < 2) return;
    // A list of prices by level, or a list of level records with price members.
    if (IsPriceName(key) && value[0].is_number()) {
      // [100, 250, 200] reports index 2, a fall from 250 to 200. [100, 250, 0] passes because a
      // final 0 is exempt, while [100, 0, 300] reports index 1.
      for (size_t i = 1; i < value.size(); ++i)
        if (!(i + 1 == value.size() && value[i] == 0) && value[i].is_number() &&
            value[i - 1].is_number() && value[i].get<double>() < value[i - 1].get<double>())
          problems_.push_back(label + ": " + path + "[" + std::to_string(i) +
                              "]: the price falls from " + Number(value[i - 1]) + " to " +
                              Number(value[i]));
      // Leaves the visit of this member only; the walk goes on.
      return;
    }
    // Prices in different currencies (a chest for gold or for black marks) are not levels.
    if (!value[0].is_object() || value[0].contains("currency")) return;
    // The first record decides which price members are followed through the levels.
    for (const auto& [member, first] : value[0].items()) {
      if (!IsPriceName(member) || !first.is_number()) continue;
      for (size_t i = 1; i < value.size(); ++i) {
        // The top level's price of 0 means there is nothing more to buy.
        if (i + 1 == value.size() && value[i].is_object() && value[i].value(member, json()) == 0)
          continue;
        // Both branches make a temporary, which the const reference keeps alive. An absent member
        // gives null, so a pair is compared only when both neighbouring levels hold a number.
        const json& before = value[i - 1].is_object() ? value[i - 1].value(member, json()) : json();
        const json& now = value[i].is_object() ? value[i].value(member, json()) : json();
        if (before.is_number() && now.is_number() && now.get<double>() < before.get<double>())
          problems_.push_back(label + ": " + path + "[" + std::to_string(i) + "]." + member +
                              ": the price falls from " + Number(before) + " to " + Number(now));
      }
    }
  });
}

void ContentRules::CheckMissionTargets(const MissionTable& missions) {
  int scene = -1;
  for (const auto& [number, tag] : sceneTags_)
    if (tag == missions.tag) scene = number;
  // Without a scene there are no spawn points or buildings to compare with, so the table gets this
  // one line and no more.
  if (scene < 0) {
    problems_.push_back(missions.label + ": no island scene \"" + missions.tag +
                        "\" in scenes/scenes.json for these missions");
    return;
  }
  // The field is optional. When it disagrees with the tag, the checks below still go by the tag's
  // scene.
  if (auto it = missions.table.find("locationId");
      it != missions.table.end() && it->is_number_integer() && *it != scene)
    problems_.push_back(missions.label + ": locationId: " + it->dump() + ", but " + missions.tag +
                        " is scene " + std::to_string(scene));
  auto list = missions.table.find("missions");
  if (list == missions.table.end() || !list->is_array()) return;
  for (size_t i = 0; i < list->size(); ++i) {
    // A mission without a condition gets an empty object, whose empty $type matches neither
    // branch.
    const json& condition = (*list)[i].value("condition", json::object());
    if (!condition.is_object()) continue;
    const std::string type = StringMember(condition, "$type");
    const std::string at = missions.label + ": missions[" + std::to_string(i) + "].condition.";
    // Matched as a part of the text, so a longer type name that contains it counts too.
    if (type.find("MissionConditionKill") != std::string::npos) {
      std::string kind = StringMember(condition, "enemyType");
      if (kind.empty()) kind = "Any";
      const int level = IntMember(condition, "level", 0);
      // One fitting spawn point is enough; the number of kills asked for plays no part. The level
      // compared is the enemy template's: a mission for level 3 accepts a template of level 5 but
      // not of level 2. Without a level the mission asks for 0, which the default enemy level of 1
      // satisfies.
      const bool found = std::any_of(spawns_.begin(), spawns_.end(), [&](const Spawn& spawn) {
        auto enemy = enemyTemplates_.find(spawn.enemyTemplate);
        return spawn.scene == scene && enemy != enemyTemplates_.end() &&
               (kind == "Any" || enemy->second.type == kind) && enemy->second.level >= level;
      });
      if (!found)
        problems_.push_back(at + "enemyType: no spawn point on " + missions.tag + " has " +
                            (kind == "Any" ? "an enemy" : "a " + kind) + " of level " +
                            std::to_string(level) + " or more");
    } else if (type.find("MissionConditionBuild") != std::string::npos) {
      const std::string building = StringMember(condition, "buildingType");
      // "Brothel" is looked for as the component type "BuildingBrothel". For a scene with no
      // dumped components, operator[] adds an empty set, so the building counts as absent.
      if (!building.empty() && !sceneComponents_[scene].count("Building" + building))
        problems_.push_back(at + "buildingType: " + missions.tag + " has no " + building);
    }
  }
}

void ContentRules::AddId(int id, IdUse use) {
  ids_[id].push_back(std::move(use));
}

void ContentRules::ReportSharedIds() {
  for (const auto& [id, uses] : ids_) {
    // Per-island building timers may repeat from island to island, never within one, and no
    // two kinds of timer may meet.
    bool shared = false;
    // Looks for one clashing pair. Brothel timers with id 40 on scenes 1 and 2 pass: same kind,
    // not unique, different scenes. Two spawn points with id 40 clash on any scenes, being unique.
    // Testing uses[a].unique is enough, since by then both uses are of the same kind.
    for (size_t a = 0; a < uses.size() && !shared; ++a)
      for (size_t b = a + 1; b < uses.size() && !shared; ++b)
        shared = uses[a].kind != uses[b].kind || uses[a].unique || uses[a].scene == uses[b].scene;
    if (!shared) continue;
    std::string places;
    // Lists each use of the id, including any that would not clash by itself.
    for (const IdUse& use : uses) places += (places.empty() ? "" : "; ") + use.where;
    problems_.push_back(uses.front().where + ": timer id " + std::to_string(id) + " is shared by " +
                        std::to_string(uses.size()) + " places: " + places);
  }
}

void ContentRules::ReportMissing(const std::map<std::string, std::vector<std::string>>& needs,
                                 const std::set<std::string>& have, const std::string& what) {
  for (const auto& [name, places] : needs) {
    if (have.count(name)) continue;
    // front() needs a place to exist, and one does: entries are created by the push_back that adds
    // their first place. With three places the line names the first and ends in "(and 2 more
    // places)".
    std::string line = places.front() + ": \"" + name + "\": " + what;
    if (places.size() > 1) line += " (and " + std::to_string(places.size() - 1) + " more places)";
    problems_.push_back(line);
  }
}

void ContentRules::Finish() {
  for (const MissionTable& missions : missionTables_) CheckMissionTargets(missions);
  // Must run before the texts are reported, because it adds needs of its own: an unnamed spawn of
  // kind "Warship" needs "enemy_name_warship". A spawn whose template is unknown is passed over
  // here and reported by the next loop.
  for (const Spawn& spawn : spawnsNamedByKind_) {
    auto enemy = enemyTemplates_.find(spawn.enemyTemplate);
    if (enemy != enemyTemplates_.end() && !enemy->second.type.empty())
      NeedText("enemy_name_" + Lower(enemy->second.type), spawn.where + ": nameEnemy (empty)");
  }
  // A spawn point with an empty Enemy field is not reported.
  for (const Spawn& spawn : spawns_)
    if (!spawn.enemyTemplate.empty() && !enemyTemplates_.count(spawn.enemyTemplate))
      problems_.push_back(spawn.where + ": Enemy: \"" + spawn.enemyTemplate +
                          "\" is not a template with an enemy at its root");
  ReportMissing(neededTexts_, texts_, "no English text in localization/en*.json");
  ReportMissing(neededClips_, clips_, "no such sound in audio/sounds.json");
  ReportMissing(neededTables_, tables_, "no such table in tables/");
  ReportMissing(neededSprites_, sprites_, "no such sprite in sprites/");
  ReportSharedIds();
}

}  // namespace contentcheck
