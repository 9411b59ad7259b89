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

struct ContentLoader::PendingRef {
  int id;
  std::function<void(GameObject*)> assign;
  std::string where;
};

// One file being built: its objects by file id and the references to resolve at the end.
struct ContentLoader::BuildContext {
  Scene& scene;
  std::string file;
  bool stableIds;  // scene files keep their ids; template copies get fresh ones
  std::unordered_map<int, GameObject*> ids;
  std::vector<PendingRef> refs;
};

class ContentLoader::JsonTemplate : public Template {
 public:
  JsonTemplate(ContentLoader& loader, std::string name, std::string file, json root)
      : Template(std::move(name)),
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
  if (std::find(buildingTemplates_.begin(), buildingTemplates_.end(), tmpl.Name()) !=
      buildingTemplates_.end()) {
    std::string chain;
    for (const std::string& name : buildingTemplates_) chain += name + " > ";
    Report(tmpl.File() + ": the template contains itself (" + chain + tmpl.Name() + ")");
    return nullptr;
  }
  buildingTemplates_.push_back(tmpl.Name());
  BuildContext ctx{scene, tmpl.File(), false, {}, {}};
  GameObject* root = BuildObject(ctx, tmpl.Root(), parent, "(root)");
  ResolveReferences(ctx);
  buildingTemplates_.pop_back();
  return root;
}

void ContentLoader::LoadSceneList() {
  if (sceneListLoaded_) return;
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
  if ((readSceneNumber_ != number || !readScene_) && !ReadScene(number)) return false;
  const std::unique_ptr<json> root = std::move(readScene_);
  readSceneNumber_ = -1;
  BuildContext ctx{scene, "scenes/" + sceneFiles_[static_cast<size_t>(number)], true, {}, {}};
  BuildObjects(ctx, *root, nullptr);
  ResolveReferences(ctx);
  return true;
}

GameObject* ContentLoader::BuildFromText(std::string_view text, std::string_view label,
                                         Scene& scene, Transform* parent) {
  std::string error;
  json root = ParseJsonText(text, &error);
  if (root.is_discarded()) {
    Report(std::string(label) + ": " + error);
    return nullptr;
  }
  Scene::ConstructionScope scope(scene);
  BuildContext ctx{scene, std::string(label), true, {}, {}};
  GameObject* first = BuildObjects(ctx, root, parent);
  ResolveReferences(ctx);
  return first;
}

GameObject* ContentLoader::BuildObjects(BuildContext& ctx, const json& root, Transform* parent) {
  auto objects = root.is_object() ? root.find("objects") : root.end();
  if (objects == root.end() || !objects->is_array()) {
    Report(ctx.file + ": objects: expected an array of objects");
    return nullptr;
  }
  GameObject* first = nullptr;
  for (size_t i = 0; i < objects->size(); ++i) {
    GameObject* built =
        BuildObject(ctx, (*objects)[i], parent, "objects[" + std::to_string(i) + "]");
    if (!first) first = built;
  }
  return first;
}

std::shared_ptr<const Template> ContentLoader::LoadTemplate(std::string_view name) {
  std::string key(name);
  if (auto it = templates_.find(key); it != templates_.end()) return it->second;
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
  ReadJsonFields(*text, file, fields, &reports_);
}

namespace {

template <class T>
bool ReadMember(const json& node, const char* name, T& out,
                const std::function<void(std::string)>& bad) {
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

}  // namespace

GameObject* ContentLoader::BuildObject(BuildContext& ctx, const json& node, Transform* parent,
                                       const std::string& path) {
  const std::string where = ctx.file + ": " + path;
  if (!node.is_object()) {
    Report(where + ": expected an object");
    return nullptr;
  }
  if (objectNesting_ >= kMaxObjectNesting) {
    Report(where + ": objects nested deeper than " + std::to_string(kMaxObjectNesting) +
           " levels; skipped");
    return nullptr;
  }
  struct NestingGuard {
    int& depth;
    explicit NestingGuard(int& d) : depth(d) { ++depth; }
    ~NestingGuard() { --depth; }
  } nesting(objectNesting_);
  auto bad = [&](std::string field) { Report(where + "." + field + ": wrong kind of value"); };

  std::string name = "GameObject";
  ReadMember(node, "name", name, bad);
  GameObject* object = nullptr;
  std::string templateName;
  if (ReadMember(node, "template", templateName, bad)) {
    if (auto tmpl = LoadTemplate(templateName)) object = tmpl->Build(ctx.scene, parent);
    if (!object)
      Report(where + ".template: cannot build \"" + templateName + "\"");
    else if (node.contains("name"))
      object->SetName(name);
  }
  if (!object) object = &ctx.scene.CreateObject(name, parent);

  int id = 0;
  if (ReadMember(node, "id", id, bad)) {
    if (ctx.ids.count(id))
      Report(where + ".id: object id " + std::to_string(id) + " is used twice");
    ctx.ids[id] = object;
    if (ctx.stableIds) ctx.scene.AssignFileId(*object, id);
  }
  int layer = 0;
  if (ReadMember(node, "layer", layer, bad)) {
    if (layer < 0 || layer > 31) Report(where + ".layer: must be 0 to 31");
    object->SetLayer(layer);
  }
  std::string tag;
  if (ReadMember(node, "tag", tag, bad)) object->SetTag(tag);
  Transform& t = object->transform();
  Vector3 v;
  if (ReadMember(node, "position", v, bad)) t.SetLocalPosition(v);
  if (ReadMember(node, "rotation", v, bad)) t.SetLocalRotation(Quaternion::Euler(v));
  if (ReadMember(node, "scale", v, bad)) t.SetLocalScale(v);

  if (auto comps = node.find("components"); comps != node.end()) {
    if (!comps->is_array()) {
      Report(where + ".components: expected an array");
    } else {
      for (size_t i = 0; i < comps->size(); ++i)
        BuildComponent(ctx, *object, (*comps)[i], where + ".components[" + std::to_string(i) + "]");
    }
  }
  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) {
      Report(where + ".children: expected an array");
    } else {
      for (size_t i = 0; i < children->size(); ++i)
        BuildObject(ctx, (*children)[i], &t, path + ".children[" + std::to_string(i) + "]");
    }
  }
  bool active = true;
  if (ReadMember(node, "active", active, bad)) object->SetActive(active);

  static const char* const known[] = {"id",       "name",       "active",   "layer",
                                      "tag",      "position",   "rotation", "scale",
                                      "template", "components", "children"};
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (std::none_of(std::begin(known), std::end(known),
                     [&](const char* k) { return it.key() == k; }))
      Report(where + "." + it.key() + ": unknown field");
  }
  return object;
}

void ContentLoader::BuildComponent(BuildContext& ctx, GameObject& object, const json& node,
                                   const std::string& where) {
  if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
    Report(where + ": expected an object with a \"type\"");
    return;
  }
  const std::string typeName = node["type"].get<std::string>();
  const ComponentType* type = ComponentRegistry::Global().Find(typeName);
  if (!type) {
    Report(where + ": unknown component type \"" + typeName + "\"");
    return;
  }
  // A template copy that already has this type takes the listed fields as overrides.
  Component* component = nullptr;
  for (const auto& existing : object.Components()) {
    const Component& candidate = *existing;
    if (std::type_index(typeid(candidate)) == type->type) {
      component = existing.get();
      break;
    }
  }
  if (!component)
    component = &object.Attach(type->create(), type->type, type->updateMask, type->name);

  const std::string label = where + " (" + typeName + ")";
  JsonFieldReader reader(node, label, [this](const std::string& line) { Report(line); });
  reader.IgnoreMembers({"type", "enabled"});
  reader.SetObjectReferenceHandler(
      [&ctx, &label](int id, std::function<void(GameObject*)> assign, const std::string& path) {
        ctx.refs.push_back(PendingRef{id, std::move(assign), label + ": " + path});
      });
  reader.SetTemplateHandler([this, &label](TemplateRef& ref, const std::string& path) {
    ref.value = LoadTemplate(ref.name);
    if (!ref.value) Report(label + ": " + path + ": cannot load template \"" + ref.name + "\"");
  });
  component->Fields(reader);
  reader.ReportUnvisited();
  if (node.contains("enabled")) {
    if (node["enabled"].is_boolean())
      component->SetEnabled(node["enabled"].get<bool>());
    else
      Report(label + ": enabled: expected true or false");
  }
}

void ContentLoader::ResolveReferences(BuildContext& ctx) {
  for (PendingRef& ref : ctx.refs) {
    auto it = ctx.ids.find(ref.id);
    if (it == ctx.ids.end()) {
      Report(ref.where + ": no object with id " + std::to_string(ref.id));
      ref.assign(nullptr);
      continue;
    }
    ref.assign(it->second);
  }
  ctx.refs.clear();
}

}  // namespace engine
