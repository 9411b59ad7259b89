/*
 * Hands out template serials from one shared counter and wraps a builder function as a template.
 */
#include "engine/content/Template.h"

namespace engine {
namespace {

// Starts at 1 and only grows, so 0 is not handed out.
uint64_t nextSerial = 1;

class CodeTemplate : public Template {
 public:
  CodeTemplate(std::string name, std::function<GameObject*(Scene&, Transform*)> build,
               bool reusable)
      : Template(std::move(name), reusable), build_(std::move(build)) {}
  // Runs the stored builder anew for each copy; its result, null included, goes to the caller
  // unchanged.
  GameObject* Build(Scene& scene, Transform* parent) const override {
    return build_(scene, parent);
  }

 private:
  std::function<GameObject*(Scene&, Transform*)> build_;
};

}  // namespace

Template::Template(std::string name, bool reusable)
    : name_(std::move(name)), serial_(nextSerial++), reusable_(reusable) {}

std::shared_ptr<Template> Template::FromBuilder(
    std::string name, std::function<GameObject*(Scene&, Transform*)> build, bool reusable) {
  return std::make_shared<CodeTemplate>(std::move(name), std::move(build), reusable);
}

}  // namespace engine
