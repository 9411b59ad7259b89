#pragma once
// A template: an object tree that Scene::Instantiate copies with fresh runtime ids. Content
// templates come from assets/templates/*.json (ContentLoader); code templates from a builder.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Scene;
class Transform;

class Template {
 public:
  /// `reusable`: every copy comes out the same (content templates), so a destroyed copy may be
  /// kept and handed out again by the scene instead of building a new one.
  explicit Template(std::string name, bool reusable = false);
  virtual ~Template() = default;

  const std::string& Name() const { return name_; }
  bool Reusable() const { return reusable_; }
  /// Unique in the process and never reused, so a scene can key its kept copies by it.
  uint64_t Serial() const { return serial_; }
  /// Builds a fresh copy under `parent` inside an open construction scope; nullptr on failure.
  virtual GameObject* Build(Scene& scene, Transform* parent) const = 0;

  /// A template built by code (tests, fixtures, generated content).
  /// A builder may make each copy differently, so its copies are reused only when it says so.
  static std::shared_ptr<Template> FromBuilder(std::string name,
                                               std::function<GameObject*(Scene&, Transform*)> build,
                                               bool reusable = false);

 private:
  std::string name_;
  uint64_t serial_;
  bool reusable_;
};

}  // namespace engine
