/*
 * Loads a content folder through the game's own runtime and table readers and returns the problems
 * as lines of text. Names that exist (texts, clips, sprites, table files) are gathered first, then
 * the names that templates, scenes and tables ask for, and rules_.Finish() compares the two sides
 * at the end. The checker and its rules append to one shared problems_ list. A test kit set during
 * the run records text lookups, and TakeAskedTexts charges them to the step that just ran. Scenes
 * must be checked before the remote configuration, whose mission fields are named by scene number.
 */
#include "tools/contentcheck/ContentCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "engine/content/ContentLoader.h"
#include "engine/content/JsonFields.h"
#include "engine/content/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/RegisterComponents.h"
#include "game/core/JsonConvert.h"
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneGameConfig.h"
#include "game/publisher/VorlaneTestKit.h"
#include "tools/contentcheck/CodeTextKeys.h"
#include "tools/contentcheck/ContentRules.h"
#include "tools/contentcheck/TableReaders.h"

namespace contentcheck {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that cannot be opened gives nullopt, while an empty one gives an empty string, so callers
// can tell the two apart.
std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Files under `folder` ending in ".json", as paths relative to it, sorted.
std::vector<std::string> JsonFilesUnder(const fs::path& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  // A folder that does not exist gives an empty list and no problem line.
  if (!fs::is_directory(folder, ec)) return files;
  // With the error_code overloads a failed directory step does not throw: the walk stops and the
  // files found so far are returned.
  for (auto it = fs::recursive_directory_iterator(folder, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json")
      files.push_back(fs::relative(it->path(), folder).generic_string());
  // Directory order is unspecified; sorting keeps the report in the same order from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// Expects a name from JsonFilesUnder, since the last five characters are cut unseen:
// "enemies/warship.json" becomes "enemies/warship".
std::string WithoutJson(const std::string& file) {
  return file.substr(0, file.size() - 5);
}

// Climbs the parents and puts each name in front, so the root comes first, as in "ship/deck/gun".
std::string ObjectPath(const engine::GameObject& object) {
  std::string path = object.Name();
  for (const engine::Transform* t = object.transform().Parent(); t; t = t->Parent())
    path = t->gameObject().Name() + "/" + path;
  return path;
}

/// Members of `given` that `known` (the record as the game wrote it back) lacks: fields the game
/// never reads, most often a misspelt name. "$" members are the reader's own.
void UnreadMembers(const json& given, const json& known, const std::string& path,
                   std::vector<std::string>& out) {
  // For example {"a":{"b":1,"c":2}} written back as {"a":{"b":1}} yields "a.c". A missing member
  // is reported once, without going into its contents, and values of different kinds are not
  // compared.
  if (given.is_object() && known.is_object()) {
    for (const auto& [key, value] : given.items()) {
      if (!key.empty() && key[0] == '$') continue;
      const std::string member = path.empty() ? key : path + "." + key;
      auto it = known.find(key);
      if (it == known.end())
        out.push_back(member);
      else
        UnreadMembers(value, *it, member, out);
    }
  } else if (given.is_array() && known.is_array()) {
    // Elements pair up by index, as far as the shorter array goes.
    for (size_t i = 0; i < given.size() && i < known.size(); ++i)
      UnreadMembers(given[i], known[i], path + "[" + std::to_string(i) + "]", out);
  }
}

// Meant for a single Run: names and problems pile up in the members and are not reset.
class Checker {
 public:
  explicit Checker(const CheckOptions& options) : options_(options), rules_(problems_) {}

  std::vector<std::string> Run() {
    const fs::path& assets = options_.assets;
    LoadTexts(assets / "localization");
    LoadSoundBook(assets / "audio/sounds.json");
    LoadSprites(assets / "sprites");
    for (const std::string& key : CodeTextKeys())
      rules_.NeedText(key, "code: (a text the game asks for by name)");
    // A table file counts as existing from its name alone, so one that fails to read later gives
    // its own line and not another for each component that names it.
    for (const std::string& file : JsonFilesUnder(assets / "tables"))
      rules_.AddTableName(WithoutJson(file));

    // The game's loggers would print every complaint of Awake in bare templates; the loader's
    // reports are what the checker lists.
    engine::LogSink previousSink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    // A kit that notes every text the game asks for while it loads and shows content.
    auto kit = std::make_unique<game::VorlaneTestKit>();
    // SetKit takes the owning pointer, so this raw one is kept to read the recorded calls. It must
    // not be used after SetKit(nullptr) below.
    kit_ = kit.get();
    kit_->SetRecordQueries(true);
    game::Vorlane::SetKit(std::move(kit));
    {
      // The block ends the runtime's life before the log sink is put back, so what it logs while
      // shutting down is swallowed too.
      engine::RuntimeConfig config;
      config.assetsDir = assets;
      engine::Runtime runtime(std::move(config));
      game::RegisterComponents();
      CheckTemplates(runtime);
      CheckScenes(runtime);
      // Read once templates and scenes have both been loaded, and copied because the runtime goes
      // away at the end of the block.
      for (const std::string& report : runtime.Content().Reports()) problems_.push_back(report);
    }
    engine::Log::SetSink(std::move(previousSink));

    for (const std::string& file : JsonFilesUnder(assets / "tables"))
      CheckTableFile("tables/" + file, WithoutJson(file));
    if (options_.remoteConfig) CheckRemoteConfig(*options_.remoteConfig);
    // The kit has to stay until here, because CheckTable still collects asked texts from it.
    game::Vorlane::SetKit(nullptr);
    kit_ = nullptr;
    rules_.Finish();
    return problems_;
  }

 private:
  void LoadTexts(const fs::path& folder) {
    for (const std::string& file : JsonFilesUnder(folder)) {
      // Takes files directly in the folder whose name begins with "en", such as "en.json" or
      // "en_ui.json"; "en/ui.json" is left out.
      if (file.rfind("en", 0) != 0 || file.find('/') != std::string::npos) continue;
      const std::string label = "localization/" + file;
      const auto text = ReadFile(folder / file);
      std::string error;
      // An unreadable file becomes a discarded value, so the object test below catches it too;
      // error is then empty and the bracketed detail is dropped.
      const json root =
          text ? engine::ParseJsonText(*text, &error) : json(json::value_t::discarded);
      if (!root.is_object()) {
        problems_.push_back(label + ": not a JSON object of texts" +
                            (error.empty() ? "" : " (" + error + ")"));
        continue;
      }
      for (const auto& [key, value] : root.items()) {
        // A key whose value is not a string is not registered, so Finish also reports it as
        // missing if content needs it.
        if (value.is_string())
          rules_.AddText(key);
        else
          problems_.push_back(label + ": " + key + ": the text is not a string");
      }
    }
  }

  void LoadSoundBook(const fs::path& file) {
    const auto text = ReadFile(file);
    const json root = text ? engine::ParseJsonText(*text) : json(json::value_t::discarded);
    if (!root.is_object()) {
      problems_.push_back("audio/sounds.json: cannot be read as a JSON object");
      return;
    }
    // Both sections feed one set of clip names, so a clip field may name an entry of either. An
    // absent section is passed over.
    for (const char* section : {"sounds", "music"})
      if (auto it = root.find(section); it != root.end() && it->is_object())
        for (const auto& item : it->items()) rules_.AddClip(item.key());
  }

  void LoadSprites(const fs::path& folder) {
    for (const std::string& file : JsonFilesUnder(folder)) {
      const auto text = ReadFile(folder / file);
      const json root = text ? engine::ParseJsonText(*text) : json(json::value_t::discarded);
      // The contains test must come before root["sprites"]: on a const json, operator[] with an
      // absent key is undefined behaviour.
      if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_object()) {
        problems_.push_back("sprites/" + file + ": sprites: expected an object of sprites");
        continue;
      }
      // The file name becomes the atlas part: "portrait_redbeard" in crew.json is registered as
      // "crew/portrait_redbeard".
      for (const auto& item : root["sprites"].items())
        rules_.AddSprite(WithoutJson(file) + "/" + item.key());
    }
  }

  /// Every component of the subtree as the game wrote it back, handed to the rules.
  void DumpTree(engine::GameObject& object, const std::string& file, int scene) {
    for (const auto& component : object.Components()) {
      engine::Component& c = *component;
      ComponentDump dump;
      dump.file = file;
      dump.where = file + ": " + ObjectPath(object) + " (" + std::string(c.TypeName()) + ")";
      dump.type = std::string(c.TypeName());
      dump.objectId = object.GetInstanceID();
      dump.scene = scene;
      // Parsing does not throw here. A failure leaves a discarded value, which AddComponent
      // ignores because it is not an object.
      dump.fields = json::parse(
          engine::WriteJsonFields([&c](engine::FieldVisitor& v) { c.Fields(v); }), nullptr, false);
      rules_.AddComponent(dump);
    }
    // Children come after the object's own components. AddComponent relies on this order to take
    // the root's enemy as the template's enemy.
    for (engine::Transform* child : object.transform().Children())
      DumpTree(child->gameObject(), file, scene);
  }

  void CheckTemplates(engine::Runtime& runtime) {
    engine::Scene& scene = runtime.GetScene();
    for (const std::string& file : JsonFilesUnder(options_.assets / "templates")) {
      const std::string name = WithoutJson(file);
      auto tmpl = runtime.Content().LoadTemplate(name);
      if (!tmpl) continue;  // reported by the loader
      {
        // Dumped inside the construction scope: the fields as the file set them, before Awake.
        engine::Scene::ConstructionScope scope(scene);
        engine::GameObject* root = tmpl->Build(scene, nullptr);
        if (root) DumpTree(*root, "templates/" + file, -1);
      }
      // Taken after the scope has closed, so that lookups made when it ends are charged to this
      // template and not to the next.
      TakeAskedTexts("templates/" + file + ": (asked for when a copy is made)");
    }
  }

  /// The scene files in list order, as the loader numbers them (entries that are not names are
  /// skipped by both).
  std::vector<std::string> SceneFiles() const {
    // An unreadable or malformed list gives no names, and CheckScenes then checks no scene.
    std::vector<std::string> files;
    const auto list = ReadFile(options_.assets / "scenes/scenes.json");
    const json root = list ? engine::ParseJsonText(*list) : json();
    if (!root.is_object() || !root.contains("scenes") || !root["scenes"].is_array()) return files;
    for (const json& entry : root["scenes"])
      if (entry.is_string()) files.push_back(entry.get<std::string>());
    return files;
  }

  void CheckScenes(engine::Runtime& runtime) {
    const std::vector<std::string> files = SceneFiles();
    // The smaller count keeps the number valid both for the loader and for files.
    const int count = std::min(runtime.Content().SceneCount(), static_cast<int>(files.size()));
    for (int number = 0; number < count; ++number) {
      const std::string& file = files[static_cast<size_t>(number)];
      // The tag is the bare file name: "bone_island.json" gives "bone_island". It is registered
      // before loading, so mission tables still find a scene that fails to load.
      rules_.AddScene(number, fs::path(file).stem().string());
      const bool loaded = runtime.LoadSceneNow(number);
      // Two frames let the objects start and ask for texts. The dump below therefore shows fields
      // as they stand after those frames, unlike the template dumps.
      if (loaded) runtime.RunFrames(2, 1.0f / 60.0f);
      TakeAskedTexts("scenes/" + file + ": (asked for while the scene loads)");
      if (!loaded) continue;  // reported by the loader
      std::vector<engine::GameObject*> objects;
      runtime.GetScene().AllObjects(objects);
      // Starting from the roots alone matters: DumpTree visits children itself, so a child dumped
      // again would seem to share its own id.
      for (engine::GameObject* object : objects)
        if (!object->transform().Parent()) DumpTree(*object, "scenes/" + file, number);
    }
  }

  /// Reads one table text as the game would and hands it to the rules.
  void CheckTable(const std::string& label, const std::string& name, std::string_view text,
                  TableRead read) {
    std::string error;
    const json given = engine::ParseJsonText(text, &error);
    // Other kinds of JSON value pass this test; the reader decides whether the shape is right.
    if (given.is_discarded()) {
      problems_.push_back(label + ": not JSON: " + error);
      return;
    }
    std::vector<std::string> errors;
    std::string written;
    std::vector<std::string> keys;
    // A refused table stops here, so its texts, sprites and prices are not checked. A refusal
    // without errors still gets one line.
    if (!read(text, label, errors, written, keys)) {
      for (const std::string& e : errors) problems_.push_back(e);
      if (errors.empty()) problems_.push_back(label + ": the game refuses this table");
      return;
    }
    std::vector<std::string> unread;
    UnreadMembers(given, json::parse(written, nullptr, false), "", unread);
    for (const std::string& member : unread)
      problems_.push_back(label + ": " + member + ": unknown field (the game never reads it)");
    TakeAskedTexts(label + ": (asked for by its missions' descriptions)");
    for (const std::string& key : keys) rules_.NeedText(key, label + ": (a text its rows name)");
    rules_.AddTable(label, name, given);
  }

  void CheckTableFile(const std::string& label, const std::string& name) {
    const TableRead read = TableReaderFor(name);
    if (!read) {
      problems_.push_back(label + ": no table of the game has this name");
      return;
    }
    // The label "tables/x.json" doubles as the path below the assets folder.
    const auto text = ReadFile(options_.assets / label);
    if (!text) {
      problems_.push_back(label + ": cannot be read");
      return;
    }
    CheckTable(label, name, *text, read);
  }

  void CheckRemoteConfig(const fs::path& file) {
    const std::string label = file.filename().string();
    const auto text = ReadFile(file);
    if (!text) {
      problems_.push_back(file.string() + ": cannot be read");
      return;
    }
    std::string error;
    const json given = engine::ParseJsonText(*text, &error);
    if (!given.is_object()) {
      problems_.push_back(label + ": not a JSON object" + (error.empty() ? "" : ": " + error));
      return;
    }
    game::VorlaneGameConfig config;
    // One field list serves both ways: Populate fills config through it, and WriteJsonFields
    // writes the same config back for the comparison.
    const auto fields = [&config](engine::FieldVisitor& v) { config.Fields(v); };
    std::vector<std::string> errors;
    if (!game::JsonConvert::Populate(*text, label, fields, &errors)) {
      for (const std::string& e : errors) problems_.push_back(e);
      return;
    }
    std::vector<std::string> unread;
    UnreadMembers(given, json::parse(engine::WriteJsonFields(fields), nullptr, false), "", unread);
    for (const std::string& member : unread)
      problems_.push_back(label + ": " + member + ": unknown field (the game never reads it)");
    // A table travels as JSON text inside a string, so CheckTable parses it a second time under a
    // label that adds the field name.
    for (const auto& [field, value] : given.items()) {
      const TableRead read = RemoteTableReaderFor(field);
      if (!read || !value.is_string() || value.get<std::string>().empty()) continue;
      CheckTable(label + ": " + field, RemoteTableName(field), value.get<std::string>(), read);
    }
  }

  /// The asset table a remote field stands in for (the missions of island N are scene N's).
  std::string RemoteTableName(const std::string& field) const {
    // If scene 2 is tagged "bone_island", "MissionsIsland_2" becomes "missions_bone_island".
    // Without a scene 7, "MissionsIsland_7" becomes "missions_7", which Finish reports as having
    // no island scene.
    const std::string prefix = "MissionsIsland_";
    if (field.rfind(prefix, 0) == 0)
      return "missions_" + rules_.SceneTag(field.substr(prefix.size()));
    return field;
  }

  /// The texts the game asked for since the last call, as needed by `where`.
  void TakeAskedTexts(const std::string& where) {
    for (const game::VorlaneCall& call : kit_->CallsOf("getLocalizedString"))
      if (!call.args.empty() && !call.args[0].empty()) rules_.NeedText(call.args[0], where);
    // Clearing keeps a lookup from being charged again to the next step.
    kit_->ClearCalls();
  }

  // Held by reference, so the caller's options must outlive the checker.
  const CheckOptions& options_;
  // Set only between the two SetKit calls in Run; TakeAskedTexts uses it without a null test.
  game::VorlaneTestKit* kit_ = nullptr;
  // Declared before rules_, which holds a reference to it, so it is built first and destroyed
  // last.
  std::vector<std::string> problems_;
  ContentRules rules_;
};

}  // namespace

// The log sink and the publisher kit are replaced through static calls while this runs, so two
// checks must not overlap.
std::vector<std::string> CheckContent(const CheckOptions& options) {
  return Checker(options).Run();
}

}  // namespace contentcheck
