/*
 * Passes changes of an object's active state, parent and components on to its scene, and trigger
 * notifications to its components. SetActive and OnParentChanged both hand the scene the parent's
 * effective state, while Attach takes ownership of a component before registering it.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root object has no parent to switch it off, so it counts as under an active one.
  const Transform* parent = transform_.Parent();
  scene_.SetActiveRecursive(*this, parent ? parent->gameObject().ActiveInHierarchy() : true);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, std::type_index type,
                              unsigned updateMask, std::string_view typeName) {
  Component& ref = *component;
  ref.owner_ = this;
  ref.updateMask_ = updateMask;
  ref.typeName_ = typeName;
  components_.push_back(std::move(component));
  // A remembered miss would otherwise hide the new component from GetComponent.
  ForgetLookups();
  scene_.RegisterComponent(ref, type);
  if (activeInHierarchy_ && scene_.constructionDepth_ == 0) scene_.EnableComponent(ref);
  return ref;
}

void GameObject::SendTriggerEnter(Collider& other) {
  // By index with the size read anew, since a handler may add components and reallocate the
  // vector.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->IsActiveAndEnabled()) components_[i]->OnTriggerEnter(other);
}

void GameObject::SendTriggerStay(Collider& other) {
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->IsActiveAndEnabled()) components_[i]->OnTriggerStay(other);
}

void GameObject::SendTriggerExit(Collider& other) {
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->IsActiveAndEnabled()) components_[i]->OnTriggerExit(other);
}

// Expects the transform to hold its new parent already, as the state is read from there.
void GameObject::OnParentChanged() {
  const Transform* parent = transform_.Parent();
  scene_.SetActiveRecursive(*this, parent ? parent->gameObject().ActiveInHierarchy() : true);
}

}  // namespace engine
