/*
 * Turns JSON scenes, templates and raw text into game objects. ReadScene can parse a scene ahead
 * of BuildScene, which uses that document up. BuildObject recurses through children and passes
 * components to BuildComponent; a "template" member leads through LoadTemplate and BuildTemplate
 * back into BuildObject with a separate context. References are queued in the context while the
 * tree grows, and ResolveReferences assigns them once the document's objects exist. Contexts,
 * readers, the nesting count and the chain of templates being built are loader state shared by
 * nested builds, so contexts must close in reverse order of opening.
 */
#include "engine/content/ContentLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {

using nlohmann::json;

// A reference whose target may not be built yet. The two JSON pointers are borrowed, so the
// document must stay alive and unmoved until ResolveReferences has run.
struct ContentLoader::PendingRef {
  int id;
  std::function<void(GameObject*)> assign;
  const json* component;  // where the reference was written, for a report
  const json* field;
};

// One file being built: its objects by file id and the references to resolve at the end. Kept
// and reused by the loader, so its lists keep their room between builds.
struct ContentLoader::BuildContext {
  Scene* scene = nullptr;
  const std::string* file = nullptr;
  const json* root = nullptr;
  bool stableIds = false;  // scene files keep their ids; template copies get fresh ones
  std::vector<std::pair<int, GameObject*>> ids;  // few per file: a list beats a hash map
  std::vector<PendingRef> refs;

  // The result points into the list, so it is good only until the next id is added.
  GameObject** FindId(int id) {
    for (auto& entry : ids)
      if (entry.first == id) return &entry.second;
    return nullptr;
  }
};

namespace {

// The path of `target` below `at` ("children[0].components[1]"), found by a walk; only reports
// need it, so good content never pays for it.
bool FindJsonPath(const json& at, const json* target, std::string& path) {
  // Nodes are matched by address, not by value, so the target must be a reference into this very
  // document; a copy would never be found.
  if (&at == target) return true;
  const size_t mark = path.size();
  if (at.is_object()) {
    for (auto it = at.begin(); it != at.end(); ++it) {
      if (!path.empty()) path += '.';
      path += it.key();
      if (FindJsonPath(*it, target, path)) return true;
      // Cuts the path back to its length before this member, so a failed branch leaves no text
      // behind for the next one.
      path.resize(mark);
    }
  } else if (at.is_array()) {
    for (size_t i = 0; i < at.size(); ++i) {
      path += "[" + std::to_string(i) + "]";
      if (FindJsonPath(at[i], target, path)) return true;
      path.resize(mark);
    }
  }
  return false;
}

}  // namespace

std::string ContentLoader::Where(const BuildContext& ctx, const json& node) {
  std::string path;
  FindJsonPath(*ctx.root, &node, path);
  // A template file is one object, its own root; a scene file lists objects.
  if (!ctx.stableIds) path = path.empty() ? "(root)" : "(root)." + path;
  return *ctx.file + ": " + path;
}

// Needs a node whose "type" is known to be a string; BuildComponent checks that before anything
// can ask for a label.
std::string ContentLoader::ComponentLabel(const BuildContext& ctx, const json& node) {
  return Where(ctx, node) + " (" + node["type"].get<std::string>() + ")";
}

ContentLoader::BuildContext& ContentLoader::OpenContext(Scene& scene, const std::string& file,
                                                        bool stableIds, const json& root) {
  // Contexts sit behind unique_ptr because a nested template build may grow the list while outer
  // builds still hold references to theirs. With one build open, a nested one takes slot 1 and
  // leaves slot 0 untouched.
  if (openContexts_ == contexts_.size()) contexts_.push_back(std::make_unique<BuildContext>());
  BuildContext& ctx = *contexts_[openContexts_++];
  ctx.scene = &scene;
  ctx.file = &file;
  ctx.root = &root;
  ctx.stableIds = stableIds;
  ctx.ids.clear();
  ctx.refs.clear();
  return ctx;
}

// Closes the most recently opened context. Clearing drops the object pointers and the assign
// functions but keeps the capacity of the lists for the next build.
void ContentLoader::CloseContext() {
  BuildContext& ctx = *contexts_[--openContexts_];
  ctx.ids.clear();
  ctx.refs.clear();
}

// Hands out the first reader not in use and creates one only when all are taken. The report
// callback captures this loader, so a reader must not outlive it.
JsonFieldReader& ContentLoader::OpenReader() {
  if (openReaders_ == readers_.size())
    readers_.push_back(
        std::make_unique<JsonFieldReader>([this](const std::string& line) { Report(line); }));
  return *readers_[openReaders_++];
}

// A parsed template file that can be built many times. It keeps the document alive for the
// references queued during a build, and holds the loader by reference, so the loader must outlive
// each use of Build.
class ContentLoader::JsonTemplate : public Template {
 public:
  JsonTemplate(ContentLoader& loader, std::string name, std::string file, json root)
      : Template(std::move(name), true),
        loader_(loader),
        file_(std::move(file)),
        root_(std::move(root)) {}

  GameObject* Build(Scene& scene, Transform* parent) const override {
    return loader_.BuildTemplate(*this, scene, parent);
  }

  const std::string& File() const { return file_; }
  const json& Root() const { return root_; }

 private:
  ContentLoader& loader_;
  std::string file_;
  json root_;
};

ContentLoader::ContentLoader(Runtime& runtime) : runtime_(runtime) {}
ContentLoader::~ContentLoader() = default;

void ContentLoader::Report(const std::string& line) {
  Log::Error(line);
  reports_.push_back(line);
}

// A missing file and one that ReadText refuses or cannot read get the same report here. Parse
// errors arrive as a discarded value with the text in `error`, not as an exception.
std::optional<json> ContentLoader::ReadJsonFile(const std::string& relativePath) {
  auto text = runtime_.GetAssets().ReadText(relativePath);
  if (!text) {
    Report(relativePath + ": file not found");
    return std::nullopt;
  }
  std::string error;
  json root = ParseJsonText(*text, &error);
  if (root.is_discarded()) {
    Report(relativePath + ": " + error);
    return std::nullopt;
  }
  return root;
}

GameObject* ContentLoader::BuildTemplate(const JsonTemplate& tmpl, Scene& scene,
                                         Transform* parent) {
  // Checked while building, not while loading: a template is loaded once but built inside
  // whatever contains it, and only the chain being built shows a cycle.
  if (std::find(buildingTemplates_.begin(), buildingTemplates_.end(), &tmpl) !=
      buildingTemplates_.end()) {
    // If A holds B and B holds A, the list is A, B when A comes up again, and the report reads "A
    // > B > A". The nullptr makes BuildObject put a plain object in its place, which ends the
    // recursion.
    std::string chain;
    for (const Template* building : buildingTemplates_) chain += building->Name() + " > ";
    Report(tmpl.File() + ": the template contains itself (" + chain + tmpl.Name() + ")");
    return nullptr;
  }
  buildingTemplates_.push_back(&tmpl);
  // The separate context gives the template its own id space: id 1 in the template and id 1 in the
  // surrounding scene do not clash, and references inside the template reach only ids of this
  // copy.
  BuildContext& ctx = OpenContext(scene, tmpl.File(), false, tmpl.Root());
  GameObject* root = BuildObject(ctx, tmpl.Root(), parent);
  ResolveReferences(ctx);
  CloseContext();
  buildingTemplates_.pop_back();
  return root;
}

void ContentLoader::LoadSceneList() {
  if (sceneListLoaded_) return;
  // Set before reading, so a missing or broken list is tried and reported once, not at every
  // SceneCount call.
  sceneListLoaded_ = true;
  const std::string file = "scenes/scenes.json";
  if (!runtime_.GetAssets().Exists(file)) return;  // no content: code-built scenes only
  auto root = ReadJsonFile(file);
  if (!root) return;
  auto it = root->find("scenes");
  if (it == root->end() || !it->is_array()) {
    Report(file + ": scenes: expected an array of scene file names");
    return;
  }
  // Scene numbers are positions among the accepted names: ["a.json", 5, "b.json"] reports the 5
  // and makes "b.json" number 1, not 2.
  for (const json& entry : *it) {
    if (entry.is_string())
      sceneFiles_.push_back(entry.get<std::string>());
    else
      Report(file + ": scenes: expected a file name");
  }
}

int ContentLoader::SceneCount() {
  LoadSceneList();
  return static_cast<int>(sceneFiles_.size());
}

bool ContentLoader::HasScene(int number) {
  return number >= 0 && number < SceneCount();
}

// Parses and checks a scene without building it. The previous document is dropped first, and the
// new one is stored only after all checks, so a failure leaves nothing for BuildScene to pick up
// by mistake.
bool ContentLoader::ReadScene(int number) {
  readScene_.reset();
  readSceneNumber_ = -1;
  if (!HasScene(number)) return false;
  const std::string file = "scenes/" + sceneFiles_[static_cast<size_t>(number)];
  auto root = ReadJsonFile(file);
  if (!root) return false;
  const auto objects = root->is_object() ? root->find("objects") : root->end();
  if (objects == root->end() || !objects->is_array()) {
    Report(file + ": objects: expected an array of objects");
    return false;
  }
  if (objects->empty()) {
    Report(file + ": objects: the scene has no objects");
    return false;
  }
  readScene_ = std::make_unique<json>(std::move(*root));
  readSceneNumber_ = number;
  return true;
}

bool ContentLoader::BuildScene(int number, Scene& scene) {
  // Uses the document from ReadScene when the number matches, otherwise reads it now. Number -1
  // equals the idle marker, but the null readScene_ still sends it to ReadScene, which refuses it.
  if ((readSceneNumber_ != number || !readScene_) && !ReadScene(number)) return false;
  // Taking ownership keeps the document alive until the references are resolved, even if
  // readScene_ is replaced meanwhile. It also means that building the same scene again reads the
  // file again.
  const std::unique_ptr<json> root = std::move(readScene_);
  readSceneNumber_ = -1;
  const std::string file = "scenes/" + sceneFiles_[static_cast<size_t>(number)];
  BuildContext& ctx = OpenContext(scene, file, true, *root);
  BuildObjects(ctx, *root, nullptr);
  ResolveReferences(ctx);
  CloseContext();
  return true;
}

// Builds from text in the scene file format, with the label standing in for the file name in
// reports. Ids are treated as stable, as in a scene file, and the first object built is returned.
GameObject* ContentLoader::BuildFromText(std::string_view text, std::string_view label,
                                         Scene& scene, Transform* parent) {
  std::string error;
  json root = ParseJsonText(text, &error);
  if (root.is_discarded()) {
    Report(std::string(label) + ": " + error);
    return nullptr;
  }
  Scene::ConstructionScope scope(scene);
  // The context stores only a pointer to this string, so it needs a named local that lasts until
  // CloseContext.
  const std::string file(label);
  BuildContext& ctx = OpenContext(scene, file, true, root);
  GameObject* first = BuildObjects(ctx, root, parent);
  ResolveReferences(ctx);
  CloseContext();
  return first;
}

GameObject* ContentLoader::BuildObjects(BuildContext& ctx, const json& root, Transform* parent) {
  auto objects = root.is_object() ? root.find("objects") : root.end();
  if (objects == root.end() || !objects->is_array()) {
    Report(*ctx.file + ": objects: expected an array of objects");
    return nullptr;
  }
  GameObject* first = nullptr;
  for (size_t i = 0; i < objects->size(); ++i) {
    GameObject* built = BuildObject(ctx, (*objects)[i], parent);
    // An entry that could not be built gives nullptr and is passed over, so the result is the
    // first object that exists, or nullptr when there is none.
    if (!first) first = built;
  }
  return first;
}

// Parses each template once and serves it from the cache afterwards; BuildTemplate's cycle check
// compares addresses and relies on this single instance. Failures are not cached, so the next
// request reads and reports again.
std::shared_ptr<const Template> ContentLoader::LoadTemplate(std::string_view name) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second;
  std::string key(name);
  const std::string file = "templates/" + key + ".json";
  auto root = ReadJsonFile(file);
  if (!root) return nullptr;
  if (!root->is_object()) {
    Report(file + ": expected an object at the top");
    return nullptr;
  }
  auto tmpl = std::make_shared<JsonTemplate>(*this, key, file, std::move(*root));
  templates_[key] = tmpl;
  return tmpl;
}

void ContentLoader::ReadTableFile(std::string_view name,
                                  const std::function<void(FieldVisitor&)>& fields) {
  const std::string file = "tables/" + std::string(name) + ".json";
  auto text = runtime_.GetAssets().ReadText(file);
  if (!text) {
    Report(file + ": file not found");
    return;
  }
  // Passing reports_ lets problems found in the fields join the loader's own list.
  ReadJsonFields(*text, file, fields, &reports_);
}

namespace {

// Reads a member of the wanted kind; `bad(name)` hears of one of another kind.
template <class T, class Bad>
bool ReadMember(const json& node, const char* name, T& out, const Bad& bad) {
  // A missing member is no error: it returns false without a report. In both false cases `out` is
  // untouched, so the caller's default stands. An int member must be written as an integer; 3.0
  // counts as the wrong kind.
  auto it = node.find(name);
  if (it == node.end()) return false;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) return out = it->get<bool>(), true;
  } else if constexpr (std::is_same_v<T, int>) {
    if (it->is_number_integer()) return out = it->get<int>(), true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) return out = it->get<std::string>(), true;
  } else if constexpr (std::is_same_v<T, Vector3>) {
    if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() &&
        (*it)[2].is_number())
      return out = Vector3{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()},
             true;
  }
  bad(name);
  return false;
}

// The text of a string member, or nullptr when it is missing or of another kind (reported).
template <class Bad>
const std::string* StringMember(const json& node, const char* name, const Bad& bad) {
  // The returned pointer leads into the document, so no text is copied and it is valid only while
  // the document lives.
  auto it = node.find(name);
  if (it == node.end()) return nullptr;
  if (it->is_string()) return &it->get_ref<const std::string&>();
  bad(name);
  return nullptr;
}

}  // namespace

// Creates the object, from a template if one is named, then applies the node's own members on top.
// Most faults are reported and the rest of the node is still built; only a non-object node or too
// deep nesting gives nullptr.
GameObject* ContentLoader::BuildObject(BuildContext& ctx, const json& node, Transform* parent) {
  // Report texts are put together only when something is wrong.
  const auto where = [&] { return Where(ctx, node); };
  if (!node.is_object()) {
    Report(where() + ": expected an object");
    return nullptr;
  }
  // The count belongs to the loader, not the context, so it runs on through nested templates: a
  // node naming a template takes one level and the template's root another while it is built.
  if (objectNesting_ >= kMaxObjectNesting) {
    Report(where() + ": objects nested deeper than " + std::to_string(kMaxObjectNesting) +
           " levels; skipped");
    return nullptr;
  }
  // Lowers the count again on every way out of the function.
  struct NestingGuard {
    int& depth;
    explicit NestingGuard(int& d) : depth(d) { ++depth; }
    ~NestingGuard() { --depth; }
  } nesting(objectNesting_);
  const auto bad = [&](const char* field) {
    Report(where() + "." + field + ": wrong kind of value");
  };

  static const std::string kDefaultName = "GameObject";
  const std::string* name = StringMember(node, "name", bad);
  GameObject* object = nullptr;
  // When the template fails, the plain object created below takes its place, so the node's
  // components, children and id are not lost. A copy keeps the template's name unless the node has
  // a "name" member.
  if (const std::string* templateName = StringMember(node, "template", bad)) {
    if (auto tmpl = LoadTemplate(*templateName)) object = tmpl->Build(*ctx.scene, parent);
    if (!object)
      Report(where() + ".template: cannot build \"" + *templateName + "\"");
    else if (node.contains("name"))
      object->SetName(name ? *name : kDefaultName);
  }
  if (!object) object = &ctx.scene->CreateObject(name ? *name : kDefaultName, parent);

  int id = 0;
  if (ReadMember(node, "id", id, bad)) {
    // On a repeated id the later object takes over the entry, so references to that id in this
    // document resolve to the last object using it.
    if (GameObject** known = ctx.FindId(id)) {
      Report(where() + ".id: object id " + std::to_string(id) + " is used twice");
      *known = object;
    } else {
      ctx.ids.emplace_back(id, object);
    }
    // Only stable ids reach the scene; several copies of one template would otherwise all claim
    // the same ones.
    if (ctx.stableIds) ctx.scene->AssignFileId(*object, id);
  }
  int layer = 0;
  if (ReadMember(node, "layer", layer, bad)) {
    if (layer < 0 || layer > 31) Report(where() + ".layer: must be 0 to 31");
    object->SetLayer(layer);
  }
  if (const std::string* tag = StringMember(node, "tag", bad)) object->SetTag(*tag);
  Transform& t = object->transform();
  Vector3 v;
  // Members that are absent leave the transform alone, so a template copy keeps its own values for
  // them.
  if (ReadMember(node, "position", v, bad)) t.SetLocalPosition(v);
  if (ReadMember(node, "rotation", v, bad)) t.SetLocalRotation(Quaternion::Euler(v));
  if (ReadMember(node, "scale", v, bad)) t.SetLocalScale(v);

  if (auto comps = node.find("components"); comps != node.end()) {
    if (!comps->is_array()) {
      Report(where() + ".components: expected an array");
    } else {
      object->ReserveComponents(comps->size());
      for (const json& component : *comps) BuildComponent(ctx, *object, component);
    }
  }
  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) {
      Report(where() + ".children: expected an array");
    } else {
      // A template's own children were built with the copy above; these are built in addition to
      // them.
      for (const json& child : *children) BuildObject(ctx, child, &t);
    }
  }
  // Applied after components and children are in place. Without the member, the object keeps the
  // state it was created with.
  bool active = true;
  if (ReadMember(node, "active", active, bad)) object->SetActive(active);

  // Each member read in this function must be listed here too, or valid content is reported. A
  // misspelt "postion" has no effect beyond its report.
  static const char* const known[] = {"id",       "name",       "active",   "layer",
                                      "tag",      "position",   "rotation", "scale",
                                      "template", "components", "children"};
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (std::none_of(std::begin(known), std::end(known),
                     [&](const char* k) { return it.key() == k; }))
      Report(where() + "." + it.key() + ": unknown field");
  }
  return object;
}

void ContentLoader::BuildComponent(BuildContext& ctx, GameObject& object, const json& node) {
  // The order matters: indexing a const node requires the key to be present, so contains() has to
  // come before node["type"].
  if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
    Report(Where(ctx, node) + ": expected an object with a \"type\"");
    return;
  }
  const std::string& typeName = node["type"].get_ref<const std::string&>();
  const ComponentType* type = ComponentRegistry::Global().Find(typeName);
  if (!type) {
    Report(Where(ctx, node) + ": unknown component type \"" + typeName + "\"");
    return;
  }
  // A template copy that already has this type takes the listed fields as overrides.
  Component* component = nullptr;
  for (const auto& existing : object.Components()) {
    const Component& candidate = *existing;
    // Compares the exact dynamic type, so a derived component does not match. Two entries of one
    // type on the same object therefore share one component, with the later fields written over
    // the earlier.
    if (std::type_index(typeid(candidate)) == type->type) {
      component = existing.get();
      break;
    }
  }
  if (!component)
    component = &object.Attach(type->create(), type->type, type->updateMask, type->name);

  // The handlers capture one pointer each, so they fit inside std::function without the heap.
  struct Source {
    ContentLoader* loader;
    BuildContext* ctx;
    // `source` lives in this stack frame and the handlers refer to it, so they must not be called
    // after this function returns; the next use of the reader sets its own.
    const json* node;
  } source{this, &ctx, &node};
  JsonFieldReader& reader = OpenReader();
  reader.Reset(node, [&source] { return ComponentLabel(*source.ctx, *source.node); });
  // These two members are handled here, not by Fields, and would otherwise count as unvisited.
  reader.IgnoreMembers({"type", "enabled"});
  reader.SetObjectReferenceHandler(
      [&source](int id, std::function<void(GameObject*)> assign, const json& field) {
        source.ctx->refs.push_back(PendingRef{id, std::move(assign), source.node, &field});
      });
  reader.SetTemplateHandler([&source](TemplateRef& ref) {
    // This only parses the file and builds nothing, so a component may name the very template it
    // is part of without recursion.
    ref.value = source.loader->LoadTemplate(ref.name);
    return ref.value != nullptr;
  });
  component->Fields(reader);
  reader.ReportUnvisited();
  CloseReader();
  // Comes after Fields, so the component has its values before its enabled state changes. Without
  // the member that state is left as it is.
  if (node.contains("enabled")) {
    if (node["enabled"].is_boolean())
      component->SetEnabled(node["enabled"].get<bool>());
    else
      Report(ComponentLabel(ctx, node) + ": enabled: expected true or false");
  }
}

// Runs once the whole document is built, so a component can refer to an object written further
// down. It must come before CloseContext, which clears the ids.
void ContentLoader::ResolveReferences(BuildContext& ctx) {
  for (PendingRef& ref : ctx.refs) {
    GameObject** target = ctx.FindId(ref.id);
    if (!target) {
      std::string field;
      // Searching from the component instead of the root gives a short path, placed after the
      // component's own label.
      FindJsonPath(*ref.component, ref.field, field);
      Report(ComponentLabel(ctx, *ref.component) + ": " + field + ": no object with id " +
             std::to_string(ref.id));
      // Assigns null explicitly, so the field does not keep a target it had before, such as one
      // from a template.
      ref.assign(nullptr);
      continue;
    }
    ref.assign(*target);
  }
  ctx.refs.clear();
}

}  // namespace engine
