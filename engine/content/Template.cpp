#include "engine/content/Template.h"

namespace engine {
namespace {

class CodeTemplate : public Template {
 public:
  CodeTemplate(std::string name, std::function<GameObject*(Scene&, Transform*)> build)
      : Template(std::move(name)), build_(std::move(build)) {}
  GameObject* Build(Scene& scene, Transform* parent) const override {
    return build_(scene, parent);
  }

 private:
  std::function<GameObject*(Scene&, Transform*)> build_;
};

}  // namespace

std::shared_ptr<Template> Template::FromBuilder(
    std::string name, std::function<GameObject*(Scene&, Transform*)> build) {
  return std::make_shared<CodeTemplate>(std::move(name), std::move(build));
}

}  // namespace engine
