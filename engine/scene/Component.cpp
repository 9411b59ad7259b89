/*
 * Forwards a component's requests through its owning object to the scene and the runtime's routine
 * scheduler. SetEnabled records the switch and lets the scene act on it; routines are started with
 * the component as their owner, which is how StopAllRoutines finds them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {

Component::~Component() = default;

// `owner_` is set by GameObject::Attach, so these three accessors cannot be used in a component's
// constructor.
Transform& Component::transform() const {
  return owner_->transform();
}
Scene& Component::scene() const {
  return owner_->scene();
}
Runtime& Component::runtime() const {
  return owner_->scene().runtime();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || destroyed_) return;
  if (enabled) {
    // While the scene's construction depth is above 0, only the flag is recorded here.
    if (owner_->ActiveInHierarchy() && owner_->scene().constructionDepth_ == 0)
      owner_->scene().EnableComponent(*this);
  } else {
    owner_->scene().DisableComponent(*this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !pendingDestroy_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsActiveAndEnabled()) {
    Log::Warning("A routine cannot start on a component that is not active and enabled");
    return {};
  }
  return runtime().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
  runtime().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  runtime().Routines().StopAll(this);
}

}  // namespace engine
