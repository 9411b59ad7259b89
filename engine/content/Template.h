#pragma once
// A template: an object tree that Scene::Instantiate copies with fresh runtime ids. Content
// templates come from assets/templates/*.json (ContentLoader); code templates from a builder.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Scene;
class Transform;

class Template {
 public:
  explicit Template(std::string name) : name_(std::move(name)) {}
  virtual ~Template() = default;

  const std::string& Name() const { return name_; }
  /// Builds a fresh copy under `parent` inside an open construction scope; nullptr on failure.
  virtual GameObject* Build(Scene& scene, Transform* parent) const = 0;

  /// A template built by code (tests, fixtures, generated content).
  static std::shared_ptr<Template> FromBuilder(
      std::string name, std::function<GameObject*(Scene&, Transform*)> build);

 private:
  std::string name_;
};

}  // namespace engine
